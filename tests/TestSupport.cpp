#include "TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace testsupport {
namespace {

// Removed, with everything the tests left in it, when the process ends.
std::unique_ptr<QTemporaryDir> home;

} // namespace

void isolateEnvironment()
{
    home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/formwren-test-XXXXXX"));
    const QString root = home->path();
    const auto set = [&root](const char *name, const QString &sub) {
        const QString path = root + sub;
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    };
    set("HOME", QStringLiteral("/home"));
    set("XDG_CONFIG_HOME", QStringLiteral("/home/.config"));
    set("XDG_DATA_HOME", QStringLiteral("/home/.local/share"));
    set("XDG_CACHE_HOME", QStringLiteral("/home/.cache"));
    set("XDG_STATE_HOME", QStringLiteral("/home/.local/state"));
    set("XDG_RUNTIME_DIR", QStringLiteral("/run"));
    set("FORMWREN_REGISTRY_DIR", QStringLiteral("/registry"));
    QFile::setPermissions(root + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner);
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString homeFolder() { return home ? home->path() + QStringLiteral("/home") : QString(); }

ModalAnswer::ModalAnswer(Handler handler, const char *className, int timeoutMs)
    : m_handler(std::move(handler))
    , m_className(className)
    , m_remaining(timeoutMs / 20)
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
    m_timer.start();
}

ModalAnswer::~ModalAnswer() { m_timer.stop(); }

void ModalAnswer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && (!m_className || modal->inherits(m_className)) && modal->isVisible()) {
        m_timer.stop();
        m_answered = true;
        m_title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_text = box->text();
        m_handler(modal);
        return;
    }
    if (--m_remaining <= 0) {
        m_timer.stop();
        // Close whatever is open so that the test does not hang.
        if (modal)
            modal->close();
    }
}

void typeAndAccept(QWidget *fileDialog, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(fileDialog);
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    nameBox->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

QString answerInStartFolder(const std::function<void()> &command, const QString &name)
{
    QString startFolder;
    ModalAnswer answer(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            startFolder = dialog->directory().absolutePath();
            typeAndAccept(dialog, startFolder + QLatin1Char('/') + name);
        },
        "QFileDialog");
    command();
    return answer.answered() ? startFolder : QStringLiteral("<no dialog>");
}

int runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

ImmutableFolder::ImmutableFolder(QString path)
    : m_path(std::move(path))
{
    m_ok = runProgram(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
}

ImmutableFolder::~ImmutableFolder()
{
    if (m_ok)
        runProgram(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
}

SmallDisk::SmallDisk(int kibibytes)
{
    m_ok = m_dir.isValid()
        && runProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"),
                                                m_dir.path()})
            == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_ok)
        runProgram(QStringLiteral("umount"), {m_dir.path()});
}

void SmallDisk::fill()
{
    QFile filler(m_dir.path() + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1) {
    }
}

} // namespace testsupport
