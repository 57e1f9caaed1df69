#pragma once

// Shared by every test program: a private home for the run, and a way to
// answer the modal dialogs that the code under test opens.

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testsupport {

// Points HOME, the XDG folders and the registry at a fresh temporary folder,
// so that no test ever reads or writes the real home folder. Called before
// the application object exists; the folder lives until the process ends.
void isolateEnvironment();

// The temporary home made by isolateEnvironment().
QString homeFolder();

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

// Makes a folder immutable (chattr +i) for its lifetime, so that even root
// cannot create, replace or remove files in it. `ok()` is false where the
// file system or the user's rights do not allow it; the test then skips.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(QString path);
    ~ImmutableFolder();
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

// A small tmpfs mounted on a fresh folder for the object's lifetime, to see
// what a writer does on a full disk. `ok()` is false where mounting is not
// allowed; the test then skips.
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes);
    ~SmallDisk();
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.path(); }
    // Fills the disk until nothing more fits.
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Runs a program and returns its exit code, or -1 when it could not be run.
int runProgram(const QString &program, const QStringList &arguments);

} // namespace testsupport

// Like QTEST_MAIN, with the environment isolated and the offscreen platform
// chosen before the application object is made.
#define FORMWREN_TEST_MAIN(TestObject) FORMWREN_TEST_MAIN_WITH_APP(TestObject, QApplication)

// The same with the program's own application object, whose event dispatch
// shows the standard error box for a failing command.
#define FORMWREN_TEST_MAIN_WITH_APP(TestObject, ApplicationClass)                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        testsupport::isolateEnvironment();                                                         \
        ApplicationClass app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
