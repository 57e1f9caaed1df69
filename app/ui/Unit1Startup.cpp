#include "Unit1.h"

#include "Application.h"
#include "CommandGuard.h"
#include "FirstRunAssociation.h"
#include "Globals.h"
#include "IniFile.h"
#include "JustOne.h"
#include "MILAssociate.h"
#include "MRegistry.h"
#include "NativePath.h"
#include "StatusLine.h"

#include <QDir>

#include <cstdio>

// The main window's start-of-work jobs: once, when it is first on the
// screen.

namespace {

QString shown(const QString &path) { return nativepath::display(QDir::toNativeSeparators(path)); }

// Said where a terminal's user reads too; the status line shows it for a
// while only.
void warn(const QString &text)
{
    std::fprintf(stderr, "formwren: warning: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void TForm1::scheduleStartupWork()
{
    // The jobs belong to the window's first appearance on the screen, not to
    // the desktop's focus: some desktops never focus a new window, and
    // returning from a dialog or another program must not repeat them. They
    // run from the message loop, after the window has been shown.
    if (m_startup != StartupWork::Waiting || isMinimized())
        return;
    m_startup = StartupWork::Scheduled;
    QMetaObject::invokeMethod(this, &TForm1::runStartupWork, Qt::QueuedConnection);
}

void TForm1::runStartupWork()
{
    // Without its mark or its channel, this start cannot tell whether
    // another runs, or later starts cannot reach it: each then opens a
    // window of its own. Said once, in the status line rather than a box
    // that would stop every start for as long as the cause lasts.
    if (const std::optional<Failure> &mark = XJustOne1->markError()) {
        const QString notice = tr("This start runs alone: %1 cannot be used (%2)").arg(shown(mark->path), mark->reason);
        warn(notice);
        StatusLine1->sayInTurn(notice);
    }
    {
        // The start-of-work jobs run as a command: files handed over
        // meanwhile wait until they and the file they open are done.
        const DocumentCommand running(*m_document, DocumentState::Needs::NoOtherCommand);
        commandguard::run([this] { FormActivate(); });
        m_startup = StartupWork::Done;
    }
    takePendingOpens();
}

void TForm1::FormActivate()
{
    bool firstRun = false;
    {
        TIniFile settings(QStringLiteral("formwren.ini"));
        const Result<std::optional<QString>> flag = settings.Read(QStringLiteral("PROGRAM"),
                                                                  QStringLiteral("first run"));
        if (!flag) {
            // A settings file that is there but cannot be read (a huge one,
            // say) is kept as it is, and the start goes on without it: no
            // flag is written, and no association made, which only the flag
            // keeps from being made again at every start.
            const QString notice =
                tr("The settings file %1 is not used (%2)").arg(shown(flag.error().path), flag.error().reason);
            warn(notice);
            StatusLine1->sayInTurn(notice);
        } else if (flag->value_or(QString()) != QLatin1String("0")) {
            settings.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("0"));
            firstRun = true;
        }
    }

    // The association settings are made on every start, so the Setup dialog
    // finds them in place.
    const QString program = QCoreApplication::applicationFilePath();
    MILAssociate1->KeyName = kApplicationTitle;
    MILAssociate1->PathToApp = program;
    MILAssociate1->IconPath = program;
    MILAssociate1->Icon = 0;
    MILAssociate1->ShellCmd = QStringLiteral("Open");
    MILAssociate1->Shell = QLatin1Char('"') + program + QStringLiteral("\" %1");
    MILAssociate1->TypeName = kApplicationTitle + QStringLiteral(" document");
    MILAssociate1->ShowInNew = false;
    MILAssociate1->QuickView = true;
    if (firstRun) {
        // The desktop's tools take a second or more: they run on a thread of
        // their own while the window answers. A failure is shown once it is
        // known; an "autoexit" run only warns, and ends once they are done.
        delete m_firstRunAssociation;
        m_firstRunAssociation = new FirstRunAssociation(*MILAssociate1, QStringLiteral(".ATT"), this);
        connect(m_firstRunAssociation, &FirstRunAssociation::finished, this, [](const QString &failure) {
            if (AutoExit == 1)
                TApplication::Terminate();
            else if (!failure.isEmpty())
                showErrorBox(failure);
        });
    }

    if (AutoExit == 1) {
        if (!firstRun)
            TApplication::Terminate();
        return;
    }

    MRegistry1->Root = MRegistryRoot::HKEYLOCALMACHINE;
    MRegistry1->Fonction = MRegistryFonction::Read;
    MRegistry1->Key = QStringLiteral("Software\\Brenholt\\Tovalen");
    MRegistry1->ValueName = QStringLiteral("path");
    // A registry that cannot be read is reported, and the start goes on:
    // the file named on the command line still opens.
    commandguard::run([this] {
        MRegistry1->Execute();
        InstallPath = MRegistry1->vString;
    });

    if (!StartupTable.isEmpty()) {
        openSubmissions(StartupTable);
        return;
    }
    if (StartupArgument.size() < 2)
        return;
    openAndDecode(StartupArgument);
}

bool TForm1::firstRunAssociationRunning() const { return m_firstRunAssociation && m_firstRunAssociation->isRunning(); }

void TForm1::waitForFirstRunAssociation()
{
    if (m_firstRunAssociation)
        m_firstRunAssociation->wait();
}
