#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <cstdlib>

namespace testsupport {
namespace {

QTemporaryDir *home = nullptr;

} // namespace

void isolateEnvironment()
{
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/formwren-test-XXXXXX"));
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

} // namespace testsupport
