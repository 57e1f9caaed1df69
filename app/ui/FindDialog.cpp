/*
 * Lays out a fixed-size search window and registers three actions, then sends buttons and keys
 * alike into find(). No search position is kept here: each search starts from the editor's own
 * text cursor, so moving that cursor between searches changes where the next one begins. A plain
 * hit only clears the status label, while wrapping round and failure are reported through say().
 */
#include "FindDialog.h"

#include "ByteTextEdit.h"
#include "FormBuilder.h"
#include "StatusLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

using formbuilder::standardShortcuts;

FindDialog::FindDialog(ByteTextEdit *editor, QWidget *window)
    : QDialog(window)
    , m_editor(editor)
{
    FormBuilder build(this, "FindDialog", tr("Find"),
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Children are placed by absolute coordinates, so the size must match them: the buttons end at
    // 238 + 75 = 313 of 321 across, and the lowest at 68 + 25 = 93 of 97 down.
    setFixedSize(321, 97);

    Label1 = build.add<QLabel>({"Label1", tr("Fi&nd:"), {8, 12, 0, 0}});
    FindText = build.add<QLineEdit>({"FindText", {}, {48, 8, 177, 21}, tr("Text to find")});
    Label1->setBuddy(FindText);
    MatchCase = build.add<QCheckBox>({"MatchCase", {}, {48, 38, 0, 0}});
    MatchCase->setText(tr("Match &case"));
    MatchCase->adjustSize();
    // Enter in the text box finds the next place.
    FindNextButton = build.addButton({"FindNextButton", tr("&Next"), {238, 8, 75, 25}}, &FindDialog::findNext,
                                     ButtonKind::Default);
    FindPreviousButton = build.addButton({"FindPreviousButton", tr("&Previous"), {238, 38, 75, 25}},
                                         &FindDialog::findPrevious);
    // Rejecting only hides the dialog, so its text and case choice still serve the next F3.
    CloseButton = build.addButton({"CloseButton", tr("Close"), {238, 68, 75, 25}}, &QDialog::reject);
    FindStatus = build.add<StatusLabel>({"FindStatus", {}, {48, 72, 0, 0}, tr("Find status")});
    formbuilder::setTabOrder({FindText, MatchCase, FindNextButton, FindPreviousButton, CloseButton});

    FindAction = new QAction(tr("Find"), window);
    FindAction->setShortcuts(standardShortcuts(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
    FindNextAction = new QAction(tr("Find next"), window);
    FindNextAction->setShortcuts(standardShortcuts(QKeySequence::FindNext, QKeySequence(Qt::Key_F3)));
    FindPreviousAction = new QAction(tr("Find previous"), window);
    FindPreviousAction->setShortcuts(
        standardShortcuts(QKeySequence::FindPrevious, QKeySequence(Qt::SHIFT | Qt::Key_F3)));
    build.connect(FindAction, &QAction::triggered, &FindDialog::openFind);
    build.connect(FindNextAction, &QAction::triggered, &FindDialog::findNext);
    build.connect(FindPreviousAction, &QAction::triggered, &FindDialog::findPrevious);
    // The keys work in the main window and in this one.
    for (QWidget *target : {window, static_cast<QWidget *>(this)})
        target->addActions({FindAction, FindNextAction, FindPreviousAction});
}

// Also serves when the dialog is already open behind another window. Selecting the old text lets
// typing replace it.
void FindDialog::openFind()
{
    show();
    raise();
    activateWindow();
    FindText->setFocus();
    FindText->selectAll();
}

void FindDialog::findNext() { find(Direction::Forward); }

void FindDialog::findPrevious() { find(Direction::Backward); }

void FindDialog::find(Direction direction)
{
    const QString text = FindText->text();
    // With nothing to search for, F3 asks for a text instead of reporting a failure.
    if (text.isEmpty()) {
        openFind();
        return;
    }
    QTextDocument::FindFlags flags;
    if (MatchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (direction == Direction::Backward)
        flags |= QTextDocument::FindBackward;
    if (m_editor->find(text, flags)) {
        // Clears what an earlier search left, such as "Not found".
        FindStatus->showStatus(QString());
        return;
    }
    // Not found up to the end: go on from the other end of the text.
    const QTextCursor before = m_editor->textCursor();
    // In "cat dog cat" with the cursor after the last "cat", the forward search fails, the cursor
    // goes to 0 and the retry finds the first. A sole match is found again the same way.
    m_editor->moveCursor(direction == Direction::Forward ? QTextCursor::Start : QTextCursor::End);
    if (m_editor->find(text, flags)) {
        const bool top = direction == Direction::Forward;
        say(top ? tr("Continued from the top") : tr("Continued from the bottom"),
            (top ? tr("“%1” found again from the top") : tr("“%1” found again from the bottom")).arg(text));
        return;
    }
    // The retry moved the cursor to one end, so a failed search must put back the user's place and
    // selection.
    m_editor->setTextCursor(before);
    say(tr("Not found"), tr("“%1” not found").arg(text));
    QApplication::beep();
}

// `whileClosed` quotes the searched text because the text box is then out of sight.
void FindDialog::say(const QString &status, const QString &whileClosed)
{
    FindStatus->showStatus(status);
    if (!isVisible())
        Q_EMIT said(whileClosed);
}
