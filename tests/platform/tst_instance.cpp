/*
 * Exercises the rule that one running instance serves and later starts hand their requests to it.
 * A lock decides who is first, the first listens on a local socket, and a later start sends a
 * file, a table or a bare call to come forward, with the result checked on both the sending and
 * the receiving side. The other side is either a second lock in this process or a Helper process
 * whose printed lines tell what it did. When server and sender share this process, the send runs
 * on a worker thread, because the server answers from the test thread's event loop. A lock has to
 * be acquired before its server can listen, and init() clears the private folder so that no test
 * sees another's files.
 */
#include "InstanceChannel.h"
#include "InstanceLock.h"
#include "InstancePlatform.h"
#include "HelperProcess.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>

#include <csignal>

#include <future>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using instanceprotocol::ActivationRequest;

namespace {

// Locks in this process and the helpers' command lines must use the same title, or they would not
// meet. Some tests also spell out the socket name Formwren.socket, so look at those when changing
// this.
const QString kTitle = QStringLiteral("Formwren");
// The same id is written as text in the setpriv arguments and in the folder name formwren-65534,
// so these have to change together.
constexpr unsigned kNobody = 65534;

// A helper process playing a starting instance of the program.
class Helper : public testsupport::HelperProcess
{
public:
    // FORMWREN_INSTANCE_HELPER must be defined by the build as a string literal, since
    // QStringLiteral accepts nothing else. asNobody() gives the value meant for runAs.
    explicit Helper(const QStringList &arguments, const QProcessEnvironment &environment = {},
                    const QStringList &runAs = {})
        : HelperProcess(QStringLiteral(FORMWREN_INSTANCE_HELPER), arguments, environment, runAs)
    {}
};

// Builds the command line shared by most helpers; callers append further options to the result. A
// file "/a.att" gives start, Formwren, --file, /a.att.
QStringList startArguments(const QString &file = {})
{
    QStringList arguments{QStringLiteral("start"), kTitle};
    // Without a file the option is left out altogether, so the helper is never given an empty
    // path.
    if (!file.isEmpty())
        arguments << QStringLiteral("--file") << file;
    return arguments;
}

// Sends `request` from a worker thread while this thread's event loop serves.
// A request with a file or a table carries a ticket of its own, as a later
// start's does.
std::future<HandOverResult> sendInBackground(const QString &socketPath, ActivationRequest request)
{
    // A ticket the caller already set is kept, so that a test can compare it with what arrives. A
    // new one is made in the folder of the socket, and before the worker starts, so it is on disk
    // when the request goes out.
    if (request.asksToOpen() && request.ticket.isEmpty()) {
        request.ticket = instanceprotocol::newTicketName();
        if (!instanceplatform::makeTicket(QFileInfo(socketPath).absolutePath(), request.ticket))
            qFatal("cannot make a ticket beside %s", qPrintable(socketPath));
    }
    // The async policy is needed: a deferred future would never report ready in isReady(). The
    // lambda copies its captures because the parameters are gone once this function returns. The
    // returned future waits for its thread when destroyed, so a test that fails early still
    // lingers until the send ends.
    return std::async(std::launch::async,
                      [socketPath, request] { return sendActivation(socketPath, request, std::chrono::seconds(10)); });
}

// Polls without waiting, so that a QTRY macro can run the event loop between two calls. Calling
// get() straight away would block the thread the server needs for its answer.
bool isReady(const std::future<HandOverResult> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The error, readably, or "" when there is none.
QString describe(const Result<void> &result)
{
    // Comparing this text with an empty string makes a failed check print the path and the reason,
    // where a plain QVERIFY would print only the expression. The error is read only when there is
    // one.
    return !result ? result.error().path + QStringLiteral(": ") + result.error().reason : QString();
}

// Takes both locks; the first becomes the first instance, the other a later
// one, and the folder that holds them is the user's alone.
void acquireFirstAndLater(InstanceLock &first, InstanceLock &later)
{
    // The order of these two calls decides the roles: whoever acquires while nobody holds the lock
    // becomes first.
    QCOMPARE(describe(first.acquire()), QString());
    QCOMPARE(describe(later.acquire()), QString());
    QCOMPARE(first.role(), InstanceLock::Role::First);
    QCOMPARE(later.role(), InstanceLock::Role::Later);
    // Looked at only after acquiring, because init() removed the folder and taking the lock
    // creates it again.
    const QFileInfo folder(QFileInfo(first.socketPath()).path());
    QCOMPARE(folder.ownerId(), ::getuid());
    // The mask holds all six group and other bits, so mode 0700 gives 0, while 0750 would leave
    // ReadGroup and ExeGroup set and fail.
    QCOMPARE(int(folder.permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther
                    | QFileDevice::WriteGroup | QFileDevice::WriteOther)),
             0);
}

// Tells whether helpers can be run under another user id. The id is tested first, so an ordinary
// user starts no process at all. Running "true" through setpriv proves that the tool exists and
// that the switch is permitted here; QProcess::execute gives a negative number when the program
// cannot start or crashes, which also counts as no.
bool canRunAsNobody()
{
    return ::getuid() == 0
        && QProcess::execute(QStringLiteral("setpriv"),
                             {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), QStringLiteral("true")})
        == 0;
}

// The command prefix for a helper run as the other user. It repeats the options tried in
// canRunAsNobody(), so that the trial speaks for the real run. Clearing the groups matters because
// the process would otherwise keep root's supplementary groups.
QStringList asNobody()
{
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

} // namespace

// Qt Test runs the slots in the order declared here, not in the order of their definitions. A slot
// ending in _data supplies the rows for the test of the same name.
class TestInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void theFirstLockHolderIsTheFirstInstance();
    void theMarkLastsWhileAnyInstanceRuns();
    void aRuntimeFolderOthersCouldUseGivesWayToOneInTheHome_data();
    void aRuntimeFolderOthersCouldUseGivesWayToOneInTheHome();
    void aSocketPathTooLongForAnAddressIsServedAndReached();

    void aRequestReachesTheServer_data();
    void aRequestReachesTheServer();
    void badClientsLeaveTheServerServing_data();
    void badClientsLeaveTheServerServing();
    void onlyTheLockHolderServes();
    void aTableTooLongForOneFrameIsNotSent();
    void aLaterStartWithNobodyServingGivesUpOrBecomesFirst();
    void exactlyOneSideActsOnARequestHoweverLateTheOther_data();
    void exactlyOneSideActsOnARequestHoweverLateTheOther();

    void aRequestReachesAnotherProcess();
    void anotherProcessHandsItsFileOver();
    void theLockVanishesWhenTheHolderIsKilled();
    void racingStartsGiveExactlyOneFirst();
    void aClientOfAnotherUserCannotReachTheSocket();
    void aServerRefusesAClientOfAnotherUser();
    void aSocketOfAnotherUserSquattingTheNameIsNeverUsed();

private:
    // The private folder as chosen after the reset in init(); it need not exist when a test
    // begins. The test with the deep runtime folder works elsewhere, since it changes
    // XDG_RUNTIME_DIR after init() has run.
    QString m_folder;
};

// Runs before each test and before each row of a data-driven one. The path is asked for after the
// reset, so it is derived from the fresh runtime folder.
void TestInstance::init()
{
    testsupport::testFolders().reset({testsupport::Folder::Runtime});
    // Asking for the folder makes it; the tests start without it.
    m_folder = instanceplatform::privateFolderPath();
    // An absent folder lets the tests see the lock create it, and leaves the name free for the
    // test that puts a link there.
    QDir(m_folder).removeRecursively();
}

void TestInstance::theFirstLockHolderIsTheFirstInstance()
{
    InstanceLock first(kTitle);
    InstanceLock later(kTitle);
    acquireFirstAndLater(first, later);
    QCOMPARE(QFileInfo(first.socketPath()).path(), m_folder);
    // The failed attempt must leave both roles alone. After the release the same object moves up
    // from later to first, without a second acquire().
    QVERIFY(!later.tryBecomeFirst());
    QVERIFY(InstanceLock::hasFirst(kTitle));

    first.release();
    QVERIFY(later.tryBecomeFirst());
    QCOMPARE(later.role(), InstanceLock::Role::First);
}

// Separates two facts about a title: the mark stands while any instance lives, whereas hasFirst()
// is true only while one holds the first role. The locks are on the heap so that each can be
// destroyed at a chosen moment.
void TestInstance::theMarkLastsWhileAnyInstanceRuns()
{
    QVERIFY(!InstanceLock::isMarked(kTitle));
    auto first = std::make_unique<InstanceLock>(kTitle);
    auto later = std::make_unique<InstanceLock>(kTitle);
    QCOMPARE(describe(first->acquire()), QString());
    QCOMPARE(describe(later->acquire()), QString());
    // From here only the later instance is alive. It does not move up by itself, so the title
    // stays marked but has no first.
    first.reset();
    QVERIFY(InstanceLock::isMarked(kTitle));
    QVERIFY(!InstanceLock::hasFirst(kTitle));
    later.reset();
    QVERIFY(!InstanceLock::isMarked(kTitle));
}

// The setup column picks a branch in the test, with the last row taking the else branch. The
// reason is compared word for word with the error, so rewording a message means changing it here
// too.
void TestInstance::aRuntimeFolderOthersCouldUseGivesWayToOneInTheHome_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder others may enter")
        << QStringLiteral("open mode") << QStringLiteral("other users may enter it");
    QTest::newRow("a link in place of the folder") << QStringLiteral("link") << QStringLiteral("not a folder");
    QTest::newRow("a folder of another user")
        << QStringLiteral("other owner") << QStringLiteral("owned by another user");
}

void TestInstance::aRuntimeFolderOthersCouldUseGivesWayToOneInTheHome()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    if (setup == QLatin1String("open mode")) {
        QVERIFY(QDir().mkpath(m_folder));
        // The mode is set explicitly because what mkpath leaves depends on the umask. With 0755,
        // group and others may enter, which is the one thing wrong with this folder.
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0755) == 0);
    } else if (setup == QLatin1String("link")) {
        // The target is the user's own and has mode 0700, so only the link itself can be the
        // reason for the refusal. A target left by an earlier run is cleared first.
        const QString target = m_folder + QStringLiteral("-target");
        QDir(target).removeRecursively();
        QVERIFY(QDir().mkpath(target));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
        QVERIFY(QFile::link(target, m_folder));
    } else {
        QVERIFY(QDir().mkpath(m_folder));
        // The mode is put right before the owner changes, so the refusal can only be about the
        // owner. Giving a folder away takes privileges, hence the skip for an ordinary user.
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0700) == 0);
        if (::chown(QFile::encodeName(m_folder).constData(), kNobody, kNobody) != 0)
            QSKIP("this user may not give a folder to another user");
    }
    const Result<void> checked = instanceplatform::ensurePrivateFolder(m_folder);
    QVERIFY(!checked.has_value());
    QCOMPARE(checked.error().path, m_folder);
    QCOMPARE(checked.error().reason, reason);
    // A socket there is never used.
    const HandOverResult sent = sendActivation(m_folder + QStringLiteral("/Formwren.socket"), {},
                                               std::chrono::seconds(1));
    QCOMPARE(sent.status, HandOverResult::Status::Failed);

    // The instances go to a private folder of the user's own in the home
    // instead, and find each other there.
    const QString fallback = instanceplatform::privateFolderPath();
    // The same function gave m_folder in init(); it answers differently now because it looks at
    // what is on disk. XDG_CACHE_HOME stands for the home here and has to be set in the test
    // environment.
    QVERIFY2(fallback.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/formwren-instance-")),
             qPrintable(fallback));
    InstanceLock first(kTitle);
    InstanceLock later(kTitle);
    acquireFirstAndLater(first, later);
    QCOMPARE(QFileInfo(first.socketPath()).path(), fallback);
    first.release();
    later.release();
    // Removes the link of the "link" row. On a real folder this call fails without effect and the
    // next line does the work.
    QFile::remove(m_folder);
    QDir(m_folder).removeRecursively();
}

// An empty file means the request only asks to come forward, and then carries no ticket. The path
// with a space checks that it arrives in one piece.
void TestInstance::aRequestReachesTheServer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("come forward only") << QString() << QByteArray();
    QTest::newRow("open a file") << QStringLiteral("/srv/mail/Postdata.att") << QByteArray();
    QTest::newRow("open a file, with the desktop's token") << QStringLiteral("/a b/c.att") << QByteArray("xdg-123");
}

void TestInstance::aRequestReachesTheServer()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, token);
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    InstanceServer server;
    // The spy is attached before listen(), so no request can arrive unrecorded.
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(lock)), QString());
    // A request with a file carries the ticket its sender made.
    const QString folder = QFileInfo(lock.socketPath()).absolutePath();
    // Made here rather than left to sendInBackground(), because the test has to know the name to
    // compare the whole request on arrival.
    const QByteArray ticket = file.isEmpty() ? QByteArray() : instanceprotocol::newTicketName();
    if (!ticket.isEmpty())
        QCOMPARE(describe(instanceplatform::makeTicket(folder, ticket)), QString());
    auto sent = sendInBackground(lock.socketPath(), {file, token, ticket, {}});
    // This wait is what runs the event loop and so lets the server answer. Its 15 seconds exceed
    // the 10 given to the send, so a send that times out shows up as a status and not merely as a
    // future that is never ready.
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    const HandOverResult result = sent.get();
    QCOMPARE(result.status, HandOverResult::Status::Accepted);
    // The sender having its answer does not prove that the signal was already emitted, so this is
    // waited for as well.
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<ActivationRequest>(), (ActivationRequest{file, token, ticket, {}}));
    // A ticket is used up by the request it belongs to; none may remain in the folder once the
    // request was delivered.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("handover-*")}, QDir::Files), QStringList());
}

// Only the client that sends a complete, well-formed frame is owed an answer; for the other rows
// the server must close without a byte.
void TestInstance::badClientsLeaveTheServerServing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answered");
    QTest::newRow("a client that sends nothing") << QByteArray() << false;
    QTest::newRow("a client that sends garbage") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << false;
    // The size is passed because the data holds zero bytes, at which a plain C string would end.
    // The same goes for the next row.
    QTest::newRow("a client that announces an oversized frame") << QByteArray("\x00\x10\x00\x01", 4) << false;
    // The literal is split on purpose: a hex escape takes as many hex digits as follow, so
    // "\x20FWRN" would be read as \x20F and then WRN. Only these eight bytes are sent, and the
    // rest of the frame never comes.
    QTest::newRow("a client that stops halfway through a frame") << QByteArray("\x00\x00\x00\x20"
                                                                               "FWRN",
                                                                               8)
                                                                 << false;
    // Built with frame() so that the version, one above kVersion, is what the server objects to
    // and not the framing.
    QTest::newRow("a client of a later version gets a refusal")
        << instanceprotocol::frame(QByteArray("FWRN") + char(instanceprotocol::kVersion + 1) + char(1)) << true;
}

void TestInstance::badClientsLeaveTheServerServing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answered);
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    InstanceServer server;
    // A short patience lets the silent and the half-finished client be dropped well within the 15
    // seconds the test waits for it.
    server.setPatience(std::chrono::milliseconds(300));
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(lock)), QString());

    QLocalSocket bad;
    QByteArray reply;
    // Bytes are gathered as they arrive while the QTRY waits run the event loop, so that the reply
    // is complete once the socket is seen to be closed.
    connect(&bad, &QLocalSocket::readyRead, &bad, [&] { reply += bad.readAll(); });
    bad.connectToServer(lock.socketPath());
    QVERIFY(bad.waitForConnected(5000));
    bad.write(bytes);
    bad.flush();

    // While the bad client is still connected, the next one is served.
    auto sent = sendInBackground(lock.socketPath(), {QStringLiteral("/next.att"), {}, {}, {}});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    QCOMPARE(sent.get().status, HandOverResult::Status::Accepted);
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<ActivationRequest>().file, QStringLiteral("/next.att"));

    // The bad client is dropped, with a refusal at most.
    QTRY_COMPARE_WITH_TIMEOUT(bad.state(), QLocalSocket::UnconnectedState, 15000);
    // The connection is closed by now, so reply can no longer grow and an empty one really means
    // that nothing was sent.
    if (answered) {
        instanceprotocol::FrameReader reader;
        QCOMPARE(reader.append(reply), instanceprotocol::FrameReader::Status::Complete);
        QCOMPARE(instanceprotocol::decodeAnswer(reader.takePayload()),
                 std::optional(instanceprotocol::AnswerStatus::Refused));
    } else {
        QCOMPARE(reply, QByteArray());
    }
    // Counted again because the bad client may have been dropped only after the first count; its
    // bytes must not have turned into a request.
    QCOMPARE(requests.size(), 1);
}

void TestInstance::onlyTheLockHolderServes()
{
    InstanceLock first(kTitle);
    InstanceLock later(kTitle);
    QCOMPARE(describe(first.acquire()), QString());
    QCOMPARE(describe(later.acquire()), QString());
    InstanceServer firstServer;
    QSignalSpy requests(&firstServer, &InstanceServer::activationRequested);
    QCOMPARE(describe(firstServer.listen(first)), QString());

    InstanceServer laterServer;
    // The refusal rests on the role held by the lock passed in, so the reason is checked and not
    // just the failure.
    const Result<void> refused = laterServer.listen(later);
    QVERIFY(!refused.has_value());
    QCOMPARE(refused.error().reason, QStringLiteral("only the first instance may serve"));
    QVERIFY(!laterServer.isListening());

    // The default request has neither file nor table, so it needs no ticket. That it is accepted
    // shows that the refused listen() left the first instance's socket in place.
    auto sent = sendInBackground(first.socketPath(), {});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    QCOMPARE(sent.get().status, HandOverResult::Status::Accepted);
    QTRY_COMPARE(requests.size(), 1);
}

void TestInstance::aTableTooLongForOneFrameIsNotSent()
{
    InstanceLock first(kTitle);
    InstanceLock later(kTitle);
    acquireFirstAndLater(first, later);
    InstanceServer server;
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(first)), QString());

    // A shell's wildcard can name more files than one frame holds.
    QStringList table;
    // The names have 47 to 50 characters, 98,890 in all. Should the limit for a frame ever grow
    // past that, the count has to grow with it, or the request would fit.
    for (int i = 0; i < 2000; ++i)
        table << QStringLiteral("/mail/saved/submission-%1-of-a-long-campaign.eml").arg(i);
    // This may block the test thread although the server lives on it, because the request is
    // turned down before an answer is needed.
    const Arrival arrival = claimOrHandOver(later, ActivationRequest{{}, {}, {}, table}, std::chrono::seconds(5));
    QCOMPARE(arrival.outcome, Arrival::Outcome::NotHandedOver);
    QCOMPARE(arrival.handOver.reason, QStringLiteral("the request is too long to hand over"));
    // The later start opens the table itself; no ticket is left behind.
    QCOMPARE(QDir(m_folder).entryList({QStringLiteral("handover-*")}, QDir::Files), QStringList());
    // That nothing arrives cannot be polled for, so the event loop runs for a moment to give a
    // wrongly sent request the chance to show up.
    QTest::qWait(100);
    QCOMPARE(requests.size(), 0);
}

void TestInstance::aLaterStartWithNobodyServingGivesUpOrBecomesFirst()
{
    InstanceLock first(kTitle);
    InstanceLock later(kTitle);
    QCOMPARE(describe(first.acquire()), QString());
    QCOMPARE(describe(later.acquire()), QString());

    // No request at all differs from an empty one: std::nullopt sends nothing, while
    // ActivationRequest{} below asks the first instance to come forward.
    const Arrival silent = claimOrHandOver(later, std::nullopt, std::chrono::seconds(1));
    QCOMPARE(silent.outcome, Arrival::Outcome::NothingSent);

    // The first instance holds the lock but does not serve.
    const Arrival unanswered = claimOrHandOver(later, ActivationRequest{}, std::chrono::milliseconds(300));
    QCOMPARE(unanswered.outcome, Arrival::Outcome::NotHandedOver);
    // NoServer tells the caller that nobody was listening. The lock is still held, so the later
    // start may not promote itself either.
    QCOMPARE(unanswered.handOver.status, HandOverResult::Status::NoServer);
    QCOMPARE(later.role(), InstanceLock::Role::Later);

    first.release();
    // With the lock free the claim succeeds, so the request is not sent anywhere. The instance
    // that made it is now first and acts on it itself.
    const Arrival takeover = claimOrHandOver(later, ActivationRequest{}, std::chrono::seconds(5));
    QCOMPARE(takeover.outcome, Arrival::Outcome::First);
    QCOMPARE(later.role(), InstanceLock::Role::First);
}

// Each of the two situations is run with a file and with a table. NotHandedOver leaves the request
// to the later start, so the first must say nothing; HandedOver makes it the first's, even though
// no answer came back. The outcome is stored as an int so that the enum needs no metatype.
void TestInstance::exactlyOneSideActsOnARequestHoweverLateTheOther_data()
{
    QTest::addColumn<QStringList>("firstOptions");
    QTest::addColumn<bool>("stopFirst"); // held with SIGSTOP until the later start gave up
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("firstSays"); // "" when it acts on nothing
    QTest::addColumn<QStringList>("table"); // the request's table; a file when empty

    const QStringList table{QStringLiteral("/mail/inbox.mbox"), QStringLiteral("/mail/saved")};
    QTest::newRow("a first instance stopped until the later start gave up never acts on the request")
        << QStringList() << true << int(Arrival::Outcome::NotHandedOver) << QString() << QStringList();
    QTest::newRow("a first instance that took the request but never answered owns it")
        << QStringList{QStringLiteral("--take-without-answer")} << false << int(Arrival::Outcome::HandedOver)
        << QStringLiteral("took /mail/Postdata.att") << QStringList();
    QTest::newRow("a first instance stopped until the later start gave up never opens its table")
        << QStringList() << true << int(Arrival::Outcome::NotHandedOver) << QString() << table;
    QTest::newRow("a first instance that took a table request but never answered owns it")
        << QStringList{QStringLiteral("--take-without-answer")} << false << int(Arrival::Outcome::HandedOver)
        << QStringLiteral("took table /mail/inbox.mbox,/mail/saved") << table;
}

void TestInstance::exactlyOneSideActsOnARequestHoweverLateTheOther()
{
    QFETCH(QStringList, firstOptions);
    QFETCH(bool, stopFirst);
    QFETCH(int, outcome);
    QFETCH(QString, firstSays);
    QFETCH(QStringList, table);
    Helper first(startArguments() + firstOptions);
    // Both lines are read before the signal goes out; a helper stopped before it serves would look
    // like a missing server and not like a slow one.
    QCOMPARE(first.line(), QStringLiteral("first"));
    QCOMPARE(first.line(), QStringLiteral("serving"));
    const auto firstId = pid_t(first.process().processId());
    // A stopped process keeps its listening socket, and the kernel still queues connections for
    // it. The later start can therefore connect and write, but gets no answer in its one second.
    if (stopFirst)
        QCOMPARE(::kill(firstId, SIGSTOP), 0);
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    // The request names either a file or a table, not both: an empty table column selects the
    // file.
    const QString file = table.isEmpty() ? QStringLiteral("/mail/Postdata.att") : QString();
    const Arrival arrival = claimOrHandOver(lock, ActivationRequest{file, {}, {}, table}, std::chrono::seconds(1));
    // Resumed before the outcome is checked, because a failing check returns at once and would
    // leave the helper stopped.
    if (stopFirst)
        QCOMPARE(::kill(firstId, SIGCONT), 0);
    QCOMPARE(int(arrival.outcome), outcome);
    // The first instance, running again, reads the stale request and drops it.
    QCOMPARE(first.line(1500), firstSays);
    const QString folder = QFileInfo(lock.socketPath()).absolutePath();
    // Whichever side acted, the ticket must be gone, or it could outlive the request it stands
    // for.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("handover-*")}, QDir::Files), QStringList());
    if (!stopFirst)
        return;
    // And it still takes a request that is in time.
    const Arrival again = claimOrHandOver(lock, ActivationRequest{QStringLiteral("/mail/later.att"), {}, {}, {}},
                                          std::chrono::seconds(10));
    QCOMPARE(again.outcome, Arrival::Outcome::HandedOver);
    // Also proves that the helper dropped the stale request alone and did not stop serving.
    QCOMPARE(first.line(), QStringLiteral("request /mail/later.att|"));
}

void TestInstance::aRequestReachesAnotherProcess()
{
    Helper first(startArguments());
    QCOMPARE(first.line(), QStringLiteral("first"));
    QCOMPARE(first.line(), QStringLiteral("serving"));
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    QCOMPARE(lock.role(), InstanceLock::Role::Later);
    // Can block this thread, unlike a send to a server of this process, since the answer comes
    // from the helper.
    const Arrival arrival = claimOrHandOver(lock, ActivationRequest{QStringLiteral("/x/Postdata.att"), "tok", {}, {}},
                                            std::chrono::seconds(10));
    QCOMPARE(arrival.outcome, Arrival::Outcome::HandedOver);
    // The helper prints the file, a bar and the token, so a request without a token ends in the
    // bare bar, as in "request /again.att|".
    QCOMPARE(first.line(), QStringLiteral("request /x/Postdata.att|tok"));
}

void TestInstance::anotherProcessHandsItsFileOver()
{
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    InstanceServer server;
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(lock)), QString());

    Helper later(startArguments(QStringLiteral("/mail/Postdata.att")));
    // Waited for before the helper's line is read, because this wait runs the event loop that the
    // server answers from, and the helper reports only after it has its answer.
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 20000);
    QCOMPARE(requests.at(0).at(0).value<ActivationRequest>().file, QStringLiteral("/mail/Postdata.att"));
    QCOMPARE(later.line(), QStringLiteral("handed-over"));
    QVERIFY(later.finishedCleanly());

    // This start has no request to deliver, so it must report as much and leave the count at one.
    Helper quiet(startArguments() << QStringLiteral("--send-nothing"));
    QCOMPARE(quiet.line(), QStringLiteral("nothing-sent"));
    QCOMPARE(requests.size(), 1);
}

void TestInstance::theLockVanishesWhenTheHolderIsKilled()
{
    Helper first(startArguments());
    QCOMPARE(first.line(), QStringLiteral("first"));
    QCOMPARE(first.line(), QStringLiteral("serving"));
    QVERIFY(InstanceLock::hasFirst(kTitle));
    QVERIFY(InstanceLock::isMarked(kTitle));
    // A temporary lock that is never acquired; it only works out the path and so adds neither a
    // mark nor a claim of its own.
    const QString socketPath = InstanceLock(kTitle).socketPath();
    QVERIFY(QFileInfo::exists(socketPath));

    // The helper gets no chance to tidy up, as its leftover socket file shows, so the lock and the
    // mark have to end with the process itself.
    first.killHard();
    QVERIFY(!InstanceLock::hasFirst(kTitle));
    QVERIFY(!InstanceLock::isMarked(kTitle));
    // The crashed instance's socket file is still there; nobody answers it.
    QVERIFY(QFileInfo::exists(socketPath));
    // A socket file that no process listens on refuses the connection, which must be reported as
    // NoServer and not as Failed.
    QCOMPARE(sendActivation(socketPath, {}, std::chrono::seconds(2)).status, HandOverResult::Status::NoServer);

    // A new start is the first at once and replaces the stale socket.
    Helper next(startArguments(QStringLiteral("/after/crash.att")));
    QCOMPARE(next.line(), QStringLiteral("first"));
    QCOMPARE(next.line(), QStringLiteral("serving"));
    auto again = sendInBackground(socketPath, {QStringLiteral("/again.att"), {}, {}, {}});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(again), 15000);
    QCOMPARE(again.get().status, HandOverResult::Status::Accepted);
    QCOMPARE(next.line(), QStringLiteral("request /again.att|"));
}

void TestInstance::racingStartsGiveExactlyOneFirst()
{
    constexpr int kStarts = 12;
    // One absolute time, 1.5 seconds ahead, is given to all helpers, so that those launched early
    // wait for the rest and they contend for the lock together.
    const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 1500);
    std::vector<std::unique_ptr<Helper>> helpers;
    for (int i = 0; i < kStarts; ++i) {
        helpers.push_back(std::make_unique<Helper>(startArguments(QStringLiteral("/race/%1.att").arg(i))
                                                   << QStringLiteral("--at") << at));
    }
    // -1 means that no first was seen yet. The check in the loop fails on a second one, and the
    // check after it fails if there was none.
    int firstIndex = -1;
    QStringList others;
    for (int i = 0; i < kStarts; ++i) {
        const QString line = helpers[size_t(i)]->line();
        if (line == QLatin1String("first")) {
            QCOMPARE(firstIndex, -1);
            firstIndex = i;
        } else {
            QCOMPARE(line, QStringLiteral("handed-over"));
            // Records what the first instance should print for this helper: number 3 gives
            // "request /race/3.att|".
            others << QStringLiteral("request /race/%1.att|").arg(i);
        }
    }
    QVERIFY(firstIndex >= 0);
    Helper &first = *helpers[size_t(firstIndex)];
    QCOMPARE(first.line(), QStringLiteral("serving"));
    QStringList received;
    // Twelve starts with one first leave eleven requests to read. They arrive in any order, so
    // both lists are sorted before comparing, which catches lost, repeated and mixed-up requests
    // alike.
    for (int i = 0; i < kStarts - 1; ++i)
        received << first.line();
    received.sort();
    others.sort();
    QCOMPARE(received, others);
}

void TestInstance::aClientOfAnotherUserCannotReachTheSocket()
{
    if (!canRunAsNobody())
        QSKIP("needs root and setpriv to run a client as another user");
    InstanceLock lock(kTitle);
    QCOMPARE(describe(lock.acquire()), QString());
    InstanceServer server;
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(lock)), QString());

    // The raw mode is handed the socket path directly, so the stranger does not depend on finding
    // the folder through a lock of its own.
    Helper stranger({QStringLiteral("raw"), lock.socketPath()}, {}, asNobody());
    const QString line = stranger.line();
    // It has to fail at connecting already, since the folder around the socket lets no other user
    // in. The server does not even see this client.
    QVERIFY2(line.startsWith(QStringLiteral("cannot-connect")), qPrintable(line));
    QCOMPARE(requests.size(), 0);

    // Shows that the server works for its own user, so the failure above was not due to a dead
    // socket.
    auto sent = sendInBackground(lock.socketPath(), {QStringLiteral("/own.att"), {}, {}, {}});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    QCOMPARE(sent.get().status, HandOverResult::Status::Accepted);
    QTRY_COMPARE(requests.size(), 1);
}

// A runtime folder of the unprivileged user's own below `base`, and the
// environment that points a helper at it. This test, as root, can enter that
// folder but is another user.
QProcessEnvironment nobodysRuntime(const QTemporaryDir &base, QString &runtime)
{
    // QTemporaryDir creates its folder for the owner alone, so the base is opened to let the other
    // user pass through; the folder below it stays private with 0700. An empty environment reports
    // failure, which callers must check before starting a helper.
    runtime = base.path() + QStringLiteral("/run");
    if (::chmod(QFile::encodeName(base.path()).constData(), 0755) != 0 || !QDir().mkpath(runtime)
        || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0
        || ::chown(QFile::encodeName(runtime).constData(), kNobody, kNobody) != 0)
        return {};
    // Starts from the full environment because the helper may need its other variables. HOME is
    // redirected too, so that a fallback to the home would not lead into root's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), runtime);
    return environment;
}

void TestInstance::aServerRefusesAClientOfAnotherUser()
{
    if (!canRunAsNobody())
        QSKIP("needs root and setpriv to run a server as another user");
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/formwren-nobody-XXXXXX"));
    QString runtime;
    const QProcessEnvironment environment = nobodysRuntime(base, runtime);
    QVERIFY(!environment.isEmpty());

    Helper server(startArguments(), environment, asNobody());
    QCOMPARE(server.line(), QStringLiteral("first"));
    QCOMPARE(server.line(), QStringLiteral("serving"));
    // Written out because this process runs as another user and its own locks would give another
    // path. The folder name ends in the user id of the server.
    const QString socketPath = runtime + QStringLiteral("/formwren-65534/Formwren.socket");
    QVERIFY(QFileInfo::exists(socketPath));

    QLocalSocket stranger;
    QByteArray reply;
    connect(&stranger, &QLocalSocket::readyRead, &stranger, [&] { reply += stranger.readAll(); });
    stranger.connectToServer(socketPath);
    QVERIFY(stranger.waitForConnected(5000));
    // Sent by hand, because sendActivation() itself turns away from a server of another user. The
    // real encoder is used so that the bytes are well formed and the user is what makes the
    // difference.
    stranger.write(instanceprotocol::frame(instanceprotocol::encodeRequest({QStringLiteral("/root.att"), {}, {}, {}})));
    stranger.flush();
    QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, 15000);
    // Unlike a client of a later version, a stranger is not even told that it was refused.
    QCOMPARE(reply, QByteArray());

    // The server's own user is still served, and only its request arrives.
    Helper own(startArguments(QStringLiteral("/own.att")), environment, asNobody());
    QCOMPARE(own.line(), QStringLiteral("handed-over"));
    // Had the request for /root.att been passed on, its line would have come first and this
    // comparison would fail.
    QCOMPARE(server.line(), QStringLiteral("request /own.att|"));
    server.killHard();
}

void TestInstance::aSocketOfAnotherUserSquattingTheNameIsNeverUsed()
{
    if (!canRunAsNobody())
        QSKIP("needs root and setpriv to run a server as another user");
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/formwren-nobody-XXXXXX"));
    QString runtime;
    const QProcessEnvironment environment = nobodysRuntime(base, runtime);
    QVERIFY(!environment.isEmpty());
    Helper stranger(startArguments(), environment, asNobody());
    QCOMPARE(stranger.line(), QStringLiteral("first"));
    QCOMPARE(stranger.line(), QStringLiteral("serving"));

    // The stranger's listening socket turns up under the name this user's
    // first instance serves, before that instance listens.
    InstanceLock first(kTitle);
    QCOMPARE(describe(first.acquire()), QString());
    QCOMPARE(first.role(), InstanceLock::Role::First);
    const QString foreign = runtime + QStringLiteral("/formwren-65534/Formwren.socket");
    // A listening socket belongs to its file and not to the name, so after the rename a connection
    // to the new path reaches the stranger. rename() works only within one file system, so both
    // runtime folders have to lie on the same one.
    QVERIFY(::rename(QFile::encodeName(foreign).constData(), QFile::encodeName(first.socketPath()).constData()) == 0);

    // A later start does not hand its file to the stranger.
    InstanceLock later(kTitle);
    QCOMPARE(describe(later.acquire()), QString());
    const Arrival arrival = claimOrHandOver(later, ActivationRequest{QStringLiteral("/mine.att"), {}, {}, {}},
                                            std::chrono::seconds(5));
    QCOMPARE(arrival.outcome, Arrival::Outcome::NotHandedOver);
    // Failed, not NoServer: somebody does listen there, but under the wrong user id. The file
    // stays with the later start.
    QCOMPARE(arrival.handOver.status, HandOverResult::Status::Failed);
    QCOMPARE(arrival.handOver.reason, QStringLiteral("the socket is served by another user"));

    // The first instance takes the name back and is reached there.
    InstanceServer server;
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    // Listening has to replace the socket that already stands under this name. The send that
    // follows uses the same path and must now reach this process.
    QCOMPARE(describe(server.listen(first)), QString());
    auto sent = sendInBackground(first.socketPath(), {QStringLiteral("/mine.att"), {}, {}, {}});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    QCOMPARE(sent.get().status, HandOverResult::Status::Accepted);
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<ActivationRequest>().file, QStringLiteral("/mine.att"));
    // The stranger never received a request.
    QCOMPARE(stranger.line(500), QString());
    stranger.killHard();
}

void TestInstance::aSocketPathTooLongForAnAddressIsServedAndReached()
{
    // A runtime folder so deep that its socket's path does not fit in a
    // socket address (107 bytes).
    const QString deep = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/") + QString(120, QLatin1Char('d'));
    // One name of 120 characters is within the usual 255-byte limit for a file name, yet exceeds
    // the 107 bytes on its own, so the test does not depend on how long the base path is.
    QVERIFY(QDir().mkpath(deep));
    // Without mode 0700 the folder could be rejected as a runtime folder, and a shorter path
    // elsewhere be used instead.
    QVERIFY(::chmod(QFile::encodeName(deep).constData(), 0700) == 0);
    // Has to be in place before the first lock is made, because the socket path follows from this
    // variable. It needs a name, since an unnamed object would be gone at the end of the
    // statement.
    const testsupport::ScopedVariable deepRuntime("XDG_RUNTIME_DIR", QFile::encodeName(deep));

    InstanceLock first(kTitle);
    QCOMPARE(describe(first.acquire()), QString());
    // Guards the premise: if the path ever became shorter, the test would pass without testing
    // anything.
    QVERIFY(QFile::encodeName(first.socketPath()).size() > 107);
    InstanceServer server;
    QSignalSpy requests(&server, &InstanceServer::activationRequested);
    QCOMPARE(describe(server.listen(first)), QString());
    // The file must appear under its full path, however the server got round the limit, since a
    // later start looks for it there.
    QVERIFY(QFileInfo::exists(first.socketPath()));

    InstanceLock later(kTitle);
    QCOMPARE(describe(later.acquire()), QString());
    auto sent = sendInBackground(later.socketPath(), {QStringLiteral("/deep.att"), {}, {}, {}});
    QTRY_VERIFY_WITH_TIMEOUT(isReady(sent), 15000);
    QCOMPARE(sent.get().status, HandOverResult::Status::Accepted);
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<ActivationRequest>().file, QStringLiteral("/deep.att"));

    // Closing removes the socket file where it is, not where a reused
    // handle would lead.
    server.close();
    QVERIFY(!QFileInfo::exists(first.socketPath()));
    // init() clears only the usual private folder, so this one is removed here.
    QDir(deep).removeRecursively();
}

// The moc file is included afterwards because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing when linking.
FORMWREN_TEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
