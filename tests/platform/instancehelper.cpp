// A small program for the single-instance tests: it plays one starting
// instance of the program in a process of its own, or a raw client.
//
//   instancehelper start TITLE [--file F] [--token T] [--send-nothing] [--at MS]
//       Takes the instance lock (at the wall-clock time MS since the epoch
//       when given, so that several helpers race for it), then becomes the
//       first instance or hands its request over. Prints one line: "first",
//       "handed-over", "nothing-sent" or "not-handed-over REASON". The first
//       instance then prints "serving" and one line "request FILE|TOKEN" per
//       request it receives (FILE being "table PATH,PATH..." for a table),
//       until it is terminated. With --take-without-answer it plays a first
//       instance that is held up after it took a request: it takes the first
//       request's ticket, prints "took FILE" and never answers.
//   instancehelper raw SOCKET
//       Connects to SOCKET without any checks, sends a valid request and
//       prints "answered", "no-answer" or "cannot-connect REASON".

#include "InstanceChannel.h"
#include "InstanceLock.h"
#include "InstancePlatform.h"
#include "InstanceProtocol.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString option(const QStringList &arguments, const QString &name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// What a request asks to open: its file, or "table " and its paths.
QString asked(const instanceprotocol::ActivationRequest &request)
{
    return request.tablePaths.isEmpty() ? request.file
                                        : QStringLiteral("table ") + request.tablePaths.join(QLatin1Char(','));
}

int takeWithoutAnswer(const InstanceLock &lock)
{
    Result<instanceplatform::SocketAddress> address = instanceplatform::SocketAddress::make(lock.socketPath());
    QLocalServer server;
    if (!address || !server.listen(address->address())) {
        say(QStringLiteral("error cannot serve"));
        return 2;
    }
    say(QStringLiteral("serving"));
    server.waitForNewConnection(-1);
    QLocalSocket *socket = server.nextPendingConnection();
    instanceprotocol::FrameReader reader;
    while (socket && reader.status() == instanceprotocol::FrameReader::Status::NeedMore
           && socket->waitForReadyRead(30000))
        reader.append(socket->readAll());
    const instanceprotocol::DecodedRequest decoded = instanceprotocol::decodeRequest(reader.takePayload());
    if (!decoded.request) {
        say(QStringLiteral("error ") + decoded.problem);
        return 2;
    }
    const Result<bool> taken = instanceplatform::takeTicket(QFileInfo(lock.socketPath()).absolutePath(),
                                                            decoded.request->ticket);
    say((taken && *taken ? QStringLiteral("took ") : QStringLiteral("missed ")) + asked(*decoded.request));
    return QCoreApplication::exec();
}

int start(const QStringList &arguments)
{
    const QString title = arguments.value(2);
    const QString at = option(arguments, QStringLiteral("--at"));
    if (!at.isEmpty()) {
        const qint64 wait = at.toLongLong() - QDateTime::currentMSecsSinceEpoch();
        if (wait > 0)
            QThread::msleep(static_cast<unsigned long>(wait));
    }
    InstanceLock lock(title);
    if (const Result<void> acquired = lock.acquire(); !acquired) {
        say(QStringLiteral("error ") + acquired.error().path + QStringLiteral(": ") + acquired.error().reason);
        return 2;
    }
    std::optional<instanceprotocol::ActivationRequest> request;
    if (!arguments.contains(QStringLiteral("--send-nothing")))
        request = instanceprotocol::ActivationRequest{
            option(arguments, QStringLiteral("--file")), option(arguments, QStringLiteral("--token")).toUtf8(), {}, {}};
    const Arrival arrival = claimOrHandOver(lock, request, std::chrono::seconds(20));
    switch (arrival.outcome) {
    case Arrival::Outcome::HandedOver:
        say(QStringLiteral("handed-over"));
        return 0;
    case Arrival::Outcome::NothingSent:
        say(QStringLiteral("nothing-sent"));
        return 0;
    case Arrival::Outcome::NotHandedOver:
        say(QStringLiteral("not-handed-over ") + arrival.handOver.reason);
        return 1;
    case Arrival::Outcome::First:
        break;
    }
    say(QStringLiteral("first"));
    if (arguments.contains(QStringLiteral("--take-without-answer")))
        return takeWithoutAnswer(lock);
    InstanceServer server;
    QObject::connect(&server, &InstanceServer::activationRequested, &server,
                     [](const instanceprotocol::ActivationRequest &received) {
                         say(QStringLiteral("request ") + asked(received) + QLatin1Char('|')
                             + QString::fromUtf8(received.activationToken));
                     });
    if (const Result<void> listening = server.listen(lock); !listening) {
        say(QStringLiteral("error ") + listening.error().reason);
        return 2;
    }
    say(QStringLiteral("serving"));
    return QCoreApplication::exec();
}

int raw(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(arguments.value(2));
    if (!socket.waitForConnected(5000)) {
        say(QStringLiteral("cannot-connect ") + socket.errorString());
        return 0;
    }
    socket.write(instanceprotocol::frame(instanceprotocol::encodeRequest({QStringLiteral("/other/user"), {}, {}, {}})));
    socket.waitForBytesWritten(5000);
    const QDeadlineTimer deadline(10000);
    while (socket.state() == QLocalSocket::ConnectedState && socket.bytesAvailable() == 0 && !deadline.hasExpired())
        socket.waitForReadyRead(int(deadline.remainingTime()));
    say(socket.bytesAvailable() > 0 ? QStringLiteral("answered") : QStringLiteral("no-answer"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("start"))
        return start(arguments);
    if (arguments.value(1) == QLatin1String("raw"))
        return raw(arguments);
    say(QStringLiteral("usage: instancehelper start TITLE [options] | raw SOCKET"));
    return 64;
}
