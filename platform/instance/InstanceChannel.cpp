#include "InstanceChannel.h"

#include "InstancePlatform.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

using namespace instanceprotocol;

namespace {

constexpr std::chrono::milliseconds kRetryPause{20};

// Reads from `socket` only as much as the frame being read can still hold.
FrameReader::Status readAvailable(QLocalSocket &socket, FrameReader &reader)
{
    while (reader.status() == FrameReader::Status::NeedMore && socket.bytesAvailable() > 0) {
        const QByteArray chunk = socket.read(std::min(reader.wanted(), socket.bytesAvailable()));
        if (chunk.isEmpty())
            break;
        reader.append(chunk);
    }
    return reader.status();
}

} // namespace

InstanceServer::InstanceServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::acceptPending);
}

InstanceServer::~InstanceServer() { close(); }

Result<void> InstanceServer::listen(const InstanceLock &lock)
{
    const QString path = lock.socketPath();
    if (lock.role() != InstanceLock::Role::First)
        return Failure{path, QStringLiteral("only the first instance may serve")};
    close();
    Result<instanceplatform::SocketAddress> address = instanceplatform::SocketAddress::make(path);
    if (!address)
        return address.error();
    m_address = std::move(address).value();
    m_folder = QFileInfo(path).absolutePath();
    // Holding the first instance's lock, this instance is the only one that
    // may serve, so a socket file here is a crashed instance's leftover.
    QLocalServer::removeServer(m_address->address());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_address->address()))
        return Failure{path, m_server.errorString()};
    return {};
}

void InstanceServer::close() { m_server.close(); }

bool InstanceServer::takeTicket(const ActivationRequest &request) const
{
    const Result<bool> taken = instanceplatform::takeTicket(m_folder, request.ticket);
    return taken && *taken;
}

void InstanceServer::acceptPending()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        const std::optional<unsigned> peer = instanceplatform::peerUserId(socket->socketDescriptor());
        if (m_connections >= kMaxConnections || !peer || *peer != instanceplatform::currentUserId()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        auto reader = std::make_shared<FrameReader>();
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        const QPointer<InstanceServer> self(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
        const auto handle = [this, self, socket, reader, timer] {
            const FrameReader::Status status = readAvailable(*socket, *reader);
            if (status == FrameReader::Status::NeedMore)
                return;
            timer->stop();
            disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
            if (status == FrameReader::Status::Refused) {
                socket->abort();
                return;
            }
            const DecodedRequest decoded = decodeRequest(reader->takePayload());
            // The ticket is taken before anything is done: a sender that
            // stopped waiting has taken it back, and its request is void.
            const bool owned = decoded.request && (decoded.request->ticket.isEmpty() || takeTicket(*decoded.request));
            const AnswerStatus answer = owned ? AnswerStatus::Accepted : AnswerStatus::Refused;
            socket->write(frame(encodeAnswer(answer)));
            // Answered first, and the answer handed to the system now rather
            // than when the event loop next runs: what the program does with
            // the request may take a while or open a dialog of its own, and
            // the later start must not wait for that.
            socket->flush();
            socket->disconnectFromServer();
            if (owned && self)
                Q_EMIT activationRequested(*decoded.request);
        };
        connect(socket, &QLocalSocket::readyRead, socket, handle);
        timer->start(m_patience);
        if (socket->bytesAvailable() > 0)
            handle();
    }
}

HandOverResult sendActivation(const QString &socketPath, const ActivationRequest &request,
                              std::chrono::milliseconds timeout)
{
    using Status = HandOverResult::Status;
    const QByteArray payload = encodeRequest(request);
    if (payload.size() > kMaxPayload)
        return {Status::Failed, QStringLiteral("the request is too long to hand over")};
    const QString folder = QFileInfo(socketPath).absolutePath();
    if (const Result<void> safe = instanceplatform::ensurePrivateFolder(folder); !safe)
        return {Status::Failed, safe.error().text()};
    if (!QFileInfo::exists(socketPath))
        return {Status::NoServer, QStringLiteral("no socket")};

    const Result<instanceplatform::SocketAddress> address = instanceplatform::SocketAddress::make(socketPath);
    if (!address)
        return {Status::Failed, address.error().text()};
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(address->address());
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError;
        return {nobody ? Status::NoServer : Status::NoAnswer, socket.errorString()};
    }
    const std::optional<unsigned> peer = instanceplatform::peerUserId(socket.socketDescriptor());
    if (!peer || *peer != instanceplatform::currentUserId())
        return {Status::Failed, QStringLiteral("the socket is served by another user")};

    const QByteArray message = frame(payload);
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return {Status::NoAnswer, socket.errorString()};
    }
    FrameReader reader;
    while (readAvailable(socket, reader) == FrameReader::Status::NeedMore) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            // The answer may have come together with the end of the
            // connection.
            if (readAvailable(socket, reader) != FrameReader::Status::NeedMore)
                break;
            return {Status::NoAnswer, QStringLiteral("no answer")};
        }
    }
    const std::optional<AnswerStatus> answer = reader.status() == FrameReader::Status::Complete
        ? decodeAnswer(reader.takePayload())
        : std::nullopt;
    if (!answer)
        return {Status::Failed, QStringLiteral("the answer cannot be read")};
    if (*answer == AnswerStatus::Refused)
        return {Status::Refused, QStringLiteral("the first instance refused the request")};
    return {Status::Accepted, QString()};
}

namespace {

// The ticket of a request with a file or a table, held by the later start
// until it knows who owns the request.
class Ticket
{
public:
    Ticket(const QString &folder, QByteArray name)
        : m_folder(folder)
        , m_name(std::move(name))
    {}
    ~Ticket()
    {
        if (!m_name.isEmpty())
            (void)instanceplatform::takeTicket(m_folder, m_name);
    }
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;

    // After an answer other than Accepted: true when the request is this
    // start's again, false when the first instance took it after all.
    bool takeBack()
    {
        const Result<bool> taken = instanceplatform::takeTicket(m_folder, m_name);
        m_name.clear();
        // A ticket that cannot be removed cannot be taken by the first
        // instance either.
        return !taken || *taken;
    }

private:
    QString m_folder;
    QByteArray m_name;
};

} // namespace

Arrival claimOrHandOver(InstanceLock &lock, const std::optional<ActivationRequest> &request,
                        std::chrono::milliseconds patience)
{
    using Status = HandOverResult::Status;
    if (lock.role() == InstanceLock::Role::First)
        return {Arrival::Outcome::First, {}};
    if (!request)
        return {Arrival::Outcome::NothingSent, {}};
    ActivationRequest sent = *request;
    std::optional<Ticket> ticket;
    if (sent.asksToOpen()) {
        const QString folder = QFileInfo(lock.socketPath()).absolutePath();
        sent.ticket = newTicketName();
        if (const Result<void> made = instanceplatform::makeTicket(folder, sent.ticket); !made)
            return {Arrival::Outcome::NotHandedOver, {Status::Failed, made.error().text()}};
        ticket.emplace(folder, sent.ticket);
    }
    // A request that was not answered Accepted may still have been taken:
    // the first instance may have been held up until the answer came too
    // late. The ticket tells.
    const auto notHandedOver = [&ticket](const HandOverResult &result) -> Arrival {
        if (ticket && !ticket->takeBack())
            return {Arrival::Outcome::HandedOver,
                    {Status::Accepted, QStringLiteral("taken by the first instance after this start stopped waiting")}};
        return {Arrival::Outcome::NotHandedOver, result};
    };
    const QDeadlineTimer deadline(patience);
    for (;;) {
        const HandOverResult result = sendActivation(lock.socketPath(), sent,
                                                     std::chrono::milliseconds(deadline.remainingTime()));
        switch (result.status) {
        case Status::Accepted:
            return {Arrival::Outcome::HandedOver, result};
        case Status::Refused:
        case Status::Failed:
            return notHandedOver(result);
        case Status::NoServer:
        case Status::NoAnswer:
            break;
        }
        // The first instance may have ended, or not be listening yet. One
        // that ended cannot act on anything any more, so this start opens
        // the file or table itself whatever became of the ticket.
        if (lock.tryBecomeFirst())
            return {Arrival::Outcome::First, {}};
        if (deadline.hasExpired())
            return notHandedOver(result);
        QThread::msleep(static_cast<unsigned long>(kRetryPause.count()));
    }
}
