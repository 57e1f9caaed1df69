#pragma once

// Shared by the test programs that drive widgets: a way to answer the modal
// dialogs that the code under test opens. The test's own folders and the
// main functions come from the fixtures (TestFolders.h, TestMain.h).

#include "TestFolders.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testsupport {

// Runs `answer` on the next modal dialog of class T (or any modal widget when
// T is QWidget) as soon as it is shown. Fails the test when none appears
// within the timeout.
class ModalAnswer
{
public:
    using Handler = std::function<void(QWidget *)>;
    explicit ModalAnswer(Handler handler, const char *className = nullptr, int timeoutMs = 5000);
    ~ModalAnswer();
    bool answered() const { return m_answered; }
    QString seenText() const { return m_text; }
    QString seenTitle() const { return m_title; }

private:
    void poll();
    Handler m_handler;
    const char *m_className;
    QTimer m_timer;
    int m_remaining;
    bool m_answered = false;
    QString m_text;
    QString m_title;
};

// Types `path` into a file dialog's name box and accepts it, as a user
// would. (selectFile() alone selects asynchronously, so an immediate accept
// would see no file.)
void typeAndAccept(QWidget *fileDialog, const QString &path);

// Runs `command`, which opens a file dialog, and answers that dialog with the
// file `name` in the folder the dialog starts in. Gives back that folder, or
// "<no dialog>" when none was shown.
QString answerInStartFolder(const std::function<void()> &command, const QString &name);

// Drops `mime` on `target` as a file manager would: the drag enters, moves
// and drops at one point. Gives back whether the target took the drag in.
bool dropOn(QWidget *target, const QMimeData &mime);

// Says how `box`, shown, cuts its text, or gives an empty string when it
// shows the whole text: one visible label holds it, inside the box, as wide
// and as tall as the text needs wrapped in the label's width (at word
// boundaries, and inside a word only where the label can break one).
QString cutMessageText(const QMessageBox *box);

} // namespace testsupport

// Like QTEST_MAIN, with the test's folders in use and the offscreen platform
// chosen before the application object is made.
#define FORMWREN_TEST_MAIN(TestObject) FORMWREN_TEST_MAIN_WITH_APP(TestObject, QApplication)
