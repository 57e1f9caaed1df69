/*
 * Starts and supervises child processes for tests, and prepares the surroundings they run in. The
 * constructor launches the child without waiting for it; the other methods then drive the same
 * QProcess with time limits, and the destructor kills a child that still runs. The free functions
 * work without the class: they build an environment or a PATH folder, look for tools, and kill
 * processes by their program file.
 */
#include "HelperProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>

namespace testsupport {

HelperProcess::HelperProcess(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment, const QStringList &runAs,
                             const QString &workingDirectory)
{
    // An empty environment is not passed on, so the child inherits this process's own.
    if (!environment.isEmpty())
        m_process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    // The wrapping command takes the program as its argument: {"setpriv", "--reuid=65534"} with
    // program p and argument a runs "setpriv --reuid=65534 p a".
    if (runAs.isEmpty())
        m_process.start(program, arguments);
    else
        m_process.start(runAs.first(), runAs.mid(1) + QStringList{program} + arguments);
}

HelperProcess::~HelperProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString HelperProcess::line(int timeoutMs)
{
    // One deadline covers the whole loop, so output arriving in pieces cannot stretch the wait.
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        // A failed wait ends the loop early only if the child is gone, since no further line can
        // come then.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())) && m_process.state() == QProcess::NotRunning)
            break;
    }
    // Text without a line break is not yet a line and gives "". Trimming also strips leading
    // spaces, and makes a blank line look like none.
    return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed() : QString();
}

void HelperProcess::killHard()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGKILL);
    m_process.waitForFinished(10000);
}

bool HelperProcess::finishedCleanly(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Short turns of event handling and waiting alternate, so timers and sockets of this thread
    // keep working meanwhile. On timeout the child is left running and the result is false.
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_process.waitForFinished(10);
    }
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
        && m_process.exitCode() == 0;
}

QProcessEnvironment genericDesktopEnvironment()
{
    // This is a copy; the test's own environment stays unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DESKTOP",
                             "DBUS_SESSION_BUS_ADDRESS", "BROWSER", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    return environment;
}

QByteArray pathWithout(const QStringList &tools, const QString &folder)
{
    QDir().mkpath(folder);
    for (const QByteArray &entry : qgetenv("PATH").split(':')) {
        const QDir directory(QFile::decodeName(entry));
        if (entry.isEmpty() || !directory.exists())
            continue;
        for (const QFileInfo &program : directory.entryInfoList(QDir::Files | QDir::Executable)) {
            // With foo in both /usr/local/bin and /usr/bin, in that PATH order, the link made for
            // the former stays and the latter is passed over.
            const QString link = folder + QLatin1Char('/') + program.fileName();
            // The first folder on PATH that has a program wins, as in a shell.
            if (!tools.contains(program.fileName()) && !QFileInfo(link).isSymLink())
                QFile::link(program.absoluteFilePath(), link);
        }
    }
    return QFile::encodeName(folder);
}

QString missingTool(const QStringList &tools, const QStringList &alsoIn)
{
    for (const QString &tool : tools) {
        // With an empty folder list findExecutable would merely search PATH a second time.
        if (QStandardPaths::findExecutable(tool).isEmpty()
            && (alsoIn.isEmpty() || QStandardPaths::findExecutable(tool, alsoIn).isEmpty()))
            return tool;
    }
    return QString();
}

int killProgramsRunningFrom(const QString &executable)
{
    // The exe links under /proc hold resolved paths, so symbolic links in the given path must be
    // resolved before comparing.
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    int killed = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        // Entries such as /proc/sys are no processes, and the test must not kill itself.
        if (!isNumber || pid == QCoreApplication::applicationPid())
            continue;
        // Only signals that were delivered count; nothing here waits for the processes to end.
        if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == wanted && ::kill(pid_t(pid), SIGKILL) == 0)
            ++killed;
    }
    return killed;
}

} // namespace testsupport
