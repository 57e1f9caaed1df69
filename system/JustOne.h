#pragma once

// TXJustOne, the single-instance guard held by the main window as
// XJustOne1.
//
// Its after-loading hook, Loaded(), takes the program's mark (InstanceLock,
// named after the application title). The first instance keeps the mark and
// serves the channel through which later starts reach it, and reports each
// later start through activationRequested (or tableRequested). A later start
// reports itself through AlreadyExist, hands its file or table (made absolute
// against its own working folder) to the first instance when
// SwitchToPrevious and Terminate are both true, only asks it to come forward
// when Terminate is false, sends nothing when SwitchToPrevious is false, and
// with Terminate asks its own run to end, unless its file or table could not
// be handed over: then it runs on and opens that itself.
// It never renames, hides or otherwise touches anything of the earlier
// instance.
//
// Opening the handed-over file or table and raising the main window are the
// owner's business: it connects to activationRequested and tableRequested,
// and may use bringForward().
// Ending the later run before its window is shown is start-up's business: it
// asks endRequested() after the main window has been made.

#include "InstanceChannel.h"
#include "InstanceLock.h"
#include "Result.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

class TXJustOne : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SwitchToPrevious MEMBER SwitchToPrevious)
    Q_PROPERTY(bool Terminate MEMBER Terminate)

public:
    // How long a later start tries to reach the first instance, which may
    // still be starting up itself.
    static constexpr std::chrono::milliseconds kPatience{10000};

    // `title` names the mark that every start of the program shares.
    TXJustOne(QObject *AOwner, const QString &title);
    ~TXJustOne() override;

    // True: a later start asks its own run to end.
    bool Terminate = true;
    // True: a later start asks the first instance to come forward.
    bool SwitchToPrevious = true;
    // The mark; empty until Loaded() has taken it or when it could not be.
    std::unique_ptr<InstanceLock> MutexHandle;
    // True once Loaded() has run to its end.
    bool CheckDone = false;

    // The file named on this start's command line, set by the owner before
    // Loaded(); empty when there is none. A relative name is taken against
    // the current folder.
    QString HandOverFile;
    // The same for a `--table` start's paths, which are handed over instead
    // of a file when there are any.
    QStringList HandOverTable;

    // The after-loading hook: runs the check once.
    void Loaded();

    // What the check found.
    bool isFirstInstance() const { return m_first; }
    bool endRequested() const { return m_endRequested; }
    // What became of the request sent to the first instance.
    const std::optional<Arrival> &arrival() const { return m_arrival; }
    // Why the mark or the channel could not be made, when that happened.
    const std::optional<Failure> &markError() const { return m_markError; }

    // Restores `window` when it is minimised, shows, raises and activates
    // it, passing the desktop's activation token on when there is one.
    static void bringForward(QWidget *window, const QByteArray &activationToken);

Q_SIGNALS:
    // A later start found this instance.
    void AlreadyExist(TXJustOne *Sender);
    // In the first instance: a later start asks it to come forward and, when
    // `file` is not empty, to open and decode that file.
    void activationRequested(const QString &file, const QByteArray &activationToken);
    // In the first instance: a later start asks it to come forward and to
    // open the submissions at `paths` as one table.
    void tableRequested(const QStringList &paths, const QByteArray &activationToken);

private:
    void serve();
    std::optional<instanceprotocol::ActivationRequest> requestToSend() const;

    QString m_title;
    InstanceServer *m_server = nullptr;
    bool m_first = false;
    bool m_endRequested = false;
    std::optional<Arrival> m_arrival;
    std::optional<Failure> m_markError;
};
