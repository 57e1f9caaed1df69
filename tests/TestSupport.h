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

} // namespace testsupport

// Like QTEST_MAIN, with the environment isolated and the offscreen platform
// chosen before the application object is made.
#define FORMWREN_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        testsupport::isolateEnvironment();                                                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
