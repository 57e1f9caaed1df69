#include "Application.h"

#include "CommandGuard.h"
#include "Error.h"
#include "Globals.h"
#include "ShellNotify.h"
#include "Translations.h"
#include "WindowConventions.h"

#include <QFont>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The desktop's own style, except that pressing and releasing Alt puts the
// menu bar in keyboard mode on every desktop, so that Alt, then a menu's
// letter, opens that menu even where Alt plus the letter belongs to a button.
class MenuKeysStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setStyle(new MenuKeysStyle);
    setApplicationName(QStringLiteral("formwren"));
    setApplicationVersion(QStringLiteral(FORMWREN_VERSION));
    setOrganizationName(QStringLiteral("Formwren"));
    setDesktopFileName(QStringLiteral("org.formwren.Formwren"));
    // The desktop names this program by its title and shows the installed
    // themed icon wherever a file type names this program's own file.
    shellnotify::setProgramIdentity(applicationFilePath(), kApplicationTitle, desktopFileName());
    commandguard::setReporter(&showErrorBox);
    // The interface in the user's language, before any window or message.
    translations::install(*this);
    // Every form asks for "MS Sans Serif" at 11 pixels, which Linux systems
    // do not have; the usual fallback, DejaVu Sans, is about 15 % wider and
    // no longer fits the forms' fixed places. Of the fonts Debian packages,
    // FreeSans (fonts-freefont-ttf, which the set-up installs) comes closest
    // at that size, within a pixel or two on every caption; Liberation Sans
    // is the next best.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans")});
    // Every window, Qt's message boxes and dialogs too, in the forms' font
    // and with the keys and title bars desktop users expect.
    windowconventions::install(this);
}

TApplication::~TApplication() { commandguard::setReporter({}); }

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        showErrorBox(error.message());
    } catch (const std::bad_alloc &) {
        showErrorBox(QCoreApplication::translate("TApplication", "Out of memory"));
    }
    return false;
}

void TApplication::Terminate()
{
    // Queued, so that a handler asking to end still finishes its own steps
    // and the loop stops only when it next reads its queue.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, errorBoxText(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}
