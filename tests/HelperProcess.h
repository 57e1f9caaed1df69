#pragma once

// A helper program started by a test, read line by line. The process is
// killed when the object goes, so no test leaves one behind.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class HelperProcess
{
public:
    // Starts `program` with `arguments`; when `runAs` is given (such as
    // {"setpriv", "--reuid=65534", ...}) the program runs under that command.
    HelperProcess(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment(), const QStringList &runAs = {},
                  const QString &workingDirectory = QString());
    ~HelperProcess();
    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;

    // The next line printed, without its line break; "" when none comes in
    // `timeoutMs` or the program ends first.
    QString line(int timeoutMs = 20000);

    // Ends the program with SIGKILL, as a crash would, and waits for it.
    void killHard();

    // Waits for the program to end while this thread's events are handled;
    // true when it ended normally with exit code 0.
    bool finishedCleanly(int timeoutMs = 20000);

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

// This process's environment as on a desktop that xdg-open handles
// generically (as with openbox or i3): no desktop named anywhere, no session
// bus, and a display.
QProcessEnvironment genericDesktopEnvironment();

// A PATH on which every program of this process's PATH is found except
// `tools`, as on a desktop where those are not installed: a folder of links,
// made at `folder` (which should not exist yet).
QByteArray pathWithout(const QStringList &tools, const QString &folder);

// The first of `tools` that is installed neither on PATH nor in one of the
// folders `alsoIn`, or "" when all are there.
QString missingTool(const QStringList &tools, const QStringList &alsoIn = {});

// Kills, by process id, every process still running the program file at
// `executable` (a copy made for one test), such as one that a desktop tool
// started on the test's behalf; returns how many there were.
int killProgramsRunningFrom(const QString &executable);

} // namespace testsupport

// Skips the test function when one of the tools it names (a QStringList) is
// not installed, and says which.
#define FORMWREN_SKIP_WITHOUT(...)                                                                                     \
    do {                                                                                                               \
        const QString formwrenMissingTool = testsupport::missingTool(__VA_ARGS__);                                     \
        if (!formwrenMissingTool.isEmpty())                                                                            \
            QSKIP(qPrintable(formwrenMissingTool + QStringLiteral(" is not installed")));                              \
    } while (false)
