#pragma once

// How a later start of the program reaches the first instance.
//
// The first instance serves a local socket named after the title, in the
// folder only the user may enter that also holds InstanceLock's files.
// InstanceServer accepts a connection only from a process of the same user
// (it asks the system who is at the other end), reads one framed request of
// bounded size, answers it and closes the connection. A client that sends
// nothing, too much or garbage is dropped after a short time or at once;
// every connection is served from the event loop, so none of them can hold
// up the others. Only the holder of the first instance's lock may serve, and
// so only it replaces a socket file that a crashed instance left behind.
//
// sendActivation() is the client: it sends one request and waits for the
// answer. claimOrHandOver() is what a starting instance does with both: it
// becomes the first instance, or hands its request to the first one, and
// copes with the first instance ending or not listening yet while it tries.
// A request with a file or a table carries a ticket (see InstanceProtocol.h),
// so that a first instance that was held up past the later start's patience
// never acts on what the later start has opened itself. A request too long
// for one frame is not sent at all.
// What the first instance does with a request (open the file or table, raise
// its window) is left to whoever listens to activationRequested.

#include "InstanceLock.h"
#include "InstancePlatform.h"
#include "InstanceProtocol.h"
#include "Result.h"

#include <QLocalServer>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

class InstanceServer : public QObject
{
    Q_OBJECT

public:
    // How long a client may take to send its whole request.
    static constexpr std::chrono::milliseconds kDefaultPatience{2000};
    // Connections served at the same time; more are closed at once.
    static constexpr int kMaxConnections = 16;

    explicit InstanceServer(QObject *parent = nullptr);
    ~InstanceServer() override;

    // Serves on `lock`'s socket. Refused unless `lock` holds the first
    // instance's role; a socket file already there is replaced. A failure
    // names the socket (or its folder) and the reason.
    [[nodiscard]] Result<void> listen(const InstanceLock &lock);
    void close();
    bool isListening() const { return m_server.isListening(); }

    void setPatience(std::chrono::milliseconds patience) { m_patience = patience; }

Q_SIGNALS:
    // A client of this user asked to come forward (and to open a file or a
    // table).
    void activationRequested(const instanceprotocol::ActivationRequest &request);

private:
    void acceptPending();
    // Takes the request's ticket; false when its sender has taken it back.
    bool takeTicket(const instanceprotocol::ActivationRequest &request) const;

    // Declared before the server, whose sockets count themselves out as the
    // server is destroyed.
    std::chrono::milliseconds m_patience = kDefaultPatience;
    int m_connections = 0;
    // The address the server listens on; it outlives the server, which
    // removes its socket file through it when it closes.
    std::optional<instanceplatform::SocketAddress> m_address;
    // The private folder of the socket, which holds the requests' tickets.
    QString m_folder;
    QLocalServer m_server;
};

// What became of one request sent to the first instance. Not a Result: a
// refusal or a missing server is an answer the caller acts on, not a failure.
struct HandOverResult
{
    enum class Status {
        Accepted, // the first instance took the request
        Refused,  // it answered, but would not take the request
        NoServer, // nobody serves the socket (yet, or any more)
        NoAnswer, // connected, but no answer came in time
        Failed,   // the folder or the socket is not safe to use, or I/O failed
    };
    Status status = Status::NoServer;
    QString reason;
};

HandOverResult sendActivation(const QString &socketPath, const instanceprotocol::ActivationRequest &request,
                              std::chrono::milliseconds timeout);

struct Arrival
{
    enum class Outcome {
        First,         // this is the first instance now
        HandedOver,    // the first instance took the request
        NotHandedOver, // the first instance could not be reached in time, or refused
        NothingSent,   // a later instance that was asked to send nothing
    };
    Outcome outcome = Outcome::First;
    HandOverResult handOver;
};

// After `lock.acquire()` succeeded: the first instance stays first; a later
// one sends `request` (nothing when it is empty), retrying within `patience`
// while nobody serves, and becomes the first itself if the first instance
// ends meanwhile.
Arrival claimOrHandOver(InstanceLock &lock, const std::optional<instanceprotocol::ActivationRequest> &request,
                        std::chrono::milliseconds patience);
