#pragma once

// FindDialog, the main window's Find: a small window beside it that finds a
// text in the editor, forwards or backwards, with or without regard to case
// (without by default). Ctrl+F opens it with the text box ready; F3 and
// Shift+F3 find the next and the previous place, in the main window and in
// the dialog alike. A search that reaches the end of the text goes on from
// the other end and says so; a text found nowhere is said to be not found,
// with a beep. While the window is closed (F3 in the main window) it says
// so through said(), for the main window's status line.

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class ByteTextEdit;
class QPushButton;
class StatusLabel;

class FindDialog : public QDialog
{
    Q_OBJECT

public:
    // Finds in `editor`; the keys go on `window`, which owns the dialog.
    FindDialog(ByteTextEdit *editor, QWidget *window);

    QLabel *Label1 = nullptr;
    QLineEdit *FindText = nullptr;
    QCheckBox *MatchCase = nullptr;
    QPushButton *FindNextButton = nullptr;
    QPushButton *FindPreviousButton = nullptr;
    QPushButton *CloseButton = nullptr;
    StatusLabel *FindStatus = nullptr;

    QAction *FindAction = nullptr;
    QAction *FindNextAction = nullptr;
    QAction *FindPreviousAction = nullptr;

Q_SIGNALS:
    // What a search had to say while the window was closed.
    void said(const QString &message);

public Q_SLOTS:
    // Shows the dialog, raised, with the text to find selected.
    void openFind();
    void findNext();
    void findPrevious();

private:
    enum class Direction { Forward, Backward };
    void find(Direction direction);
    void say(const QString &status, const QString &whileClosed);

    ByteTextEdit *m_editor;
};
