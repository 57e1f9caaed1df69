#include "JustOne.h"

#include "NativePath.h"

#include <QWidget>

#include <vector>

using instanceprotocol::ActivationRequest;

namespace {

// Marks whose check stopped half way (an AlreadyExist handler threw). They
// are not given up by the guard; the system frees them when the process ends.
std::vector<std::unique_ptr<InstanceLock>> &abandonedMarks()
{
    static std::vector<std::unique_ptr<InstanceLock>> marks;
    return marks;
}

QByteArray activationTokenOfThisStart()
{
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(name);
        if (instanceprotocol::isValidActivationToken(token))
            return token;
    }
    return {};
}

} // namespace

TXJustOne::TXJustOne(QObject *AOwner, const QString &title)
    : QObject(AOwner)
    , m_title(title)
{}

TXJustOne::~TXJustOne()
{
    if (!CheckDone && MutexHandle)
        abandonedMarks().push_back(std::move(MutexHandle));
}

void TXJustOne::Loaded()
{
    CheckDone = false;
    m_first = false;
    m_endRequested = false;
    m_arrival.reset();
    m_markError.reset();
    delete m_server;
    m_server = nullptr;

    MutexHandle = std::make_unique<InstanceLock>(m_title);
    if (const Result<void> acquired = MutexHandle->acquire(); !acquired) {
        // Without a mark this start cannot tell whether another instance
        // runs. Ending unseen would leave the user without any window, so
        // it runs on as a first instance that nobody can reach.
        m_markError = acquired.error();
        m_first = true;
        CheckDone = true;
        return;
    }
    if (MutexHandle->role() == InstanceLock::Role::First) {
        serve();
        CheckDone = true;
        return;
    }

    Q_EMIT AlreadyExist(this);
    const std::optional<ActivationRequest> request = requestToSend();
    if (request) {
        m_arrival = claimOrHandOver(*MutexHandle, request, kPatience);
        if (m_arrival->outcome == Arrival::Outcome::First) {
            // The earlier instance ended while this one tried to reach it.
            serve();
            CheckDone = true;
            return;
        }
    }
    // A file or table that could not be handed over is not given up: this
    // run goes on and shows it itself.
    const bool workLost = request && request->asksToOpen() && m_arrival->outcome == Arrival::Outcome::NotHandedOver;
    m_endRequested = Terminate && !workLost;
    CheckDone = true;
}

std::optional<ActivationRequest> TXJustOne::requestToSend() const
{
    if (!SwitchToPrevious)
        return std::nullopt;
    ActivationRequest request;
    // A later start that keeps running keeps its file or table too.
    if (Terminate && !HandOverTable.isEmpty()) {
        for (const QString &path : HandOverTable)
            request.tablePaths.append(nativepath::absolute(path));
    } else if (Terminate && !HandOverFile.isEmpty()) {
        request.file = nativepath::absolute(HandOverFile);
    }
    request.activationToken = activationTokenOfThisStart();
    return request;
}

void TXJustOne::serve()
{
    m_first = true;
    m_server = new InstanceServer(this);
    connect(m_server, &InstanceServer::activationRequested, this, [this](const ActivationRequest &request) {
        if (!request.tablePaths.isEmpty())
            Q_EMIT tableRequested(request.tablePaths, request.activationToken);
        else
            Q_EMIT activationRequested(request.file, request.activationToken);
    });
    if (const Result<void> listening = m_server->listen(*MutexHandle); !listening)
        m_markError = listening.error();
}

void TXJustOne::bringForward(QWidget *window, const QByteArray &activationToken)
{
    // Qt's Wayland integration presents the token found here when it
    // activates a window, which lets the compositor grant the focus.
    if (instanceprotocol::isValidActivationToken(activationToken))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
