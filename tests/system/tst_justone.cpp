/*
 * Checks how a second start of the program finds the first and passes its work on. A guard does
 * nothing until Loaded() is called; the check then either makes it the first instance, which
 * reports requests through signals, or makes it a later start, which emits AlreadyExist, may send
 * a request and decides whether to end. The first instance lives in the test process, while later
 * starts are either helper processes that print their outcome line by line or second guards in the
 * same process. They all meet through one mark name, so each test must release its guards before
 * the next begins.
 */
#include "Error.h"
#include "HelperProcess.h"
#include "JustOne.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QWidget>

#include <memory>

namespace {

// The mark's name, shared with the helper's starts.
const QString kTitle = QStringLiteral("Formwren");

using Received = std::optional<std::pair<QString, QByteArray>>;

// A later start of the program, reduced to its guard, in a process of its
// own that shares this test's runtime folder.
class LaterStart : public testsupport::HelperProcess
{
public:
    LaterStart(const QStringList &arguments, const QProcessEnvironment &environment, const QString &folder)
        : HelperProcess(QStringLiteral(FORMWREN_JUSTONE_HELPER), arguments, environment, {}, folder)
    {}
};

} // namespace

// Lets the type be a test data column and be read back by QFETCH. It stands outside the unnamed
// namespace because the macro specialises a Qt template, which must be done at global scope.
Q_DECLARE_METATYPE(Received)

class TestJustOne : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithItsDefaults();
    void theFirstStartServesAndIsNotTold();
    void laterStartsHandOverAsTheirSettingsSay_data();
    void laterStartsHandOverAsTheirSettingsSay();
    void theMarkGoesWithTheFirstInstance();
    void aTableThatCannotBeHandedOverKeepsTheLaterStartRunning();
    // Leaves the name marked for the rest of the process. Qt Test runs slots in the order
    // declared, so a test that expects the mark to be gone has to stand above this one.
    void aFailingAlreadyExistHandlerStopsTheCheck();
    void bringForwardRestoresAMinimisedWindow();
};

void TestJustOne::startsWithItsDefaults()
{
    // Declared before the guard so that it is destroyed after it. The other way round, the owner
    // would try to delete a child that lives on the stack.
    QObject owner;
    TXJustOne guard(&owner, kTitle);
    QCOMPARE(guard.parent(), &owner);
    QVERIFY(guard.Terminate);
    QVERIFY(guard.SwitchToPrevious);
    QVERIFY(!guard.CheckDone);
    QVERIFY(!guard.MutexHandle);
    // The property and the public member are two views of one value: the default is read through
    // the property here, and a write through it shows in the member below.
    QCOMPARE(guard.property("SwitchToPrevious"), QVariant(true));
    QVERIFY(guard.setProperty("Terminate", false));
    QVERIFY(!guard.Terminate);
}

void TestJustOne::theFirstStartServesAndIsNotTold()
{
    TXJustOne guard(nullptr, kTitle);
    QSignalSpy exists(&guard, &TXJustOne::AlreadyExist);
    // A first start has nobody to hand this to, so setting it must not produce an arrival or an
    // error.
    guard.HandOverFile = QStringLiteral("/some/Postdata.att");
    guard.Loaded();
    QVERIFY(guard.CheckDone);
    QVERIFY(guard.isFirstInstance());
    QVERIFY(!guard.endRequested());
    QVERIFY(!guard.markError());
    QVERIFY(!guard.arrival());
    QCOMPARE(exists.size(), 0);
    QVERIFY(InstanceLock::hasFirst(kTitle));
}

void TestJustOne::laterStartsHandOverAsTheirSettingsSay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Received>("received");

    const QString folder = testsupport::homeFolder();
    // The helper is given this folder, and the relative mail/Postdata.att must arrive as the
    // folder followed by /mail/Postdata.att.
    QTest::newRow("the file is handed over, made absolute, and the later start ends")
        << QStringList{QStringLiteral("--file"), QStringLiteral("mail/Postdata.att")} << QByteArray()
        << QStringLiteral("later end=1 outcome=handed-over")
        << Received({folder + QStringLiteral("/mail/Postdata.att"), QByteArray()});
    // An empty path inside a Received still means that one request came in. The rows with a bare
    // Received() expect no request at all.
    QTest::newRow("without a file the first instance only comes forward")
        << QStringList{} << QByteArray() << QStringLiteral("later end=1 outcome=handed-over")
        << Received({QString(), QByteArray()});
    QTest::newRow("the desktop's activation token goes along")
        << QStringList{QStringLiteral("--file"), QStringLiteral("/abs/x.att")} << QByteArray("token-42")
        << QStringLiteral("later end=1 outcome=handed-over") << Received({QStringLiteral("/abs/x.att"), "token-42"});
    // The outcome is still handed-over, because the first instance is asked to come forward, but
    // the path that arrives is empty and end=0 shows that the later start carries on.
    QTest::newRow("with Terminate false the start goes on and hands no file over")
        << QStringList{QStringLiteral("--file"), QStringLiteral("x.att"), QStringLiteral("--no-terminate")}
        << QByteArray() << QStringLiteral("later end=0 outcome=handed-over") << Received({QString(), QByteArray()});
    QTest::newRow("with SwitchToPrevious false nothing is sent")
        << QStringList{QStringLiteral("--file"), QStringLiteral("x.att"), QStringLiteral("--no-switch")} << QByteArray()
        << QStringLiteral("later end=1 outcome=none") << Received();
    QTest::newRow("a failing AlreadyExist handler stops the check before anything is sent")
        << QStringList{QStringLiteral("--file"), QStringLiteral("x.att"), QStringLiteral("--throw")} << QByteArray()
        << QStringLiteral("check-stopped done=0") << Received();
}

void TestJustOne::laterStartsHandOverAsTheirSettingsSay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, token);
    QFETCH(QString, answer);
    QFETCH(Received, received);

    TXJustOne first(nullptr, kTitle);
    QSignalSpy requests(&first, &TXJustOne::activationRequested);
    first.Loaded();
    QVERIFY(first.isFirstInstance());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are cleared so that a token from the desktop running the tests cannot turn up
    // in rows that expect an empty one.
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (!token.isEmpty())
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
    LaterStart later(arguments, environment, testsupport::homeFolder());
    QVERIFY(later.finishedCleanly());
    // The helper's lines are read in order: the AlreadyExist signal is reported first, the result
    // of the check second.
    QCOMPARE(later.line(), QStringLiteral("already-exist"));
    QCOMPARE(later.line(), answer);

    // The later start waits for the first instance's answer, which is given
    // just before the request is reported, so nothing more can come now.
    if (received) {
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), received->first);
        QCOMPARE(requests.at(0).at(1).toByteArray(), received->second);
    } else {
        QCOMPARE(requests.size(), 0);
    }
}

void TestJustOne::theMarkGoesWithTheFirstInstance()
{
    {
        // The inner block ends the guard's life, and its destructor must release the mark before
        // the checks below.
        TXJustOne first(nullptr, kTitle);
        first.Loaded();
        QVERIFY(first.CheckDone);
        QVERIFY(InstanceLock::isMarked(kTitle));
    }
    QVERIFY(!InstanceLock::isMarked(kTitle));
    // With the mark gone, a new process finds no predecessor and becomes the first itself, even
    // though this test process is still running.
    LaterStart next({QStringLiteral("--file"), QStringLiteral("/x.att")}, QProcessEnvironment::systemEnvironment(),
                    testsupport::homeFolder());
    QCOMPARE(next.line(), QStringLiteral("first"));
}

void TestJustOne::aTableThatCannotBeHandedOverKeepsTheLaterStartRunning()
{
    TXJustOne first(nullptr, kTitle);
    first.Loaded();
    QSignalSpy tables(&first, &TXJustOne::tableRequested);
    TXJustOne later(nullptr, kTitle);
    // More paths than one request can carry.
    for (int i = 0; i < 2000; ++i)
        later.HandOverTable << QStringLiteral("saved/submission-%1-of-a-long-campaign.eml").arg(i);
    later.Loaded();
    QVERIFY(!later.isFirstInstance());
    QCOMPARE(later.arrival()->outcome, Arrival::Outcome::NotHandedOver);
    // Terminate is still at its default of true here, so it is the failed handover that keeps the
    // later start alive.
    QVERIFY2(!later.endRequested(), "the later start ended without opening its table");
    QCOMPARE(tables.size(), 0);
}

void TestJustOne::aFailingAlreadyExistHandlerStopsTheCheck()
{
    // Held by pointer so that the test can choose when each guard is destroyed.
    auto first = std::make_unique<TXJustOne>(nullptr, kTitle);
    first->Loaded();
    auto later = std::make_unique<TXJustOne>(nullptr, kTitle);
    QSignalSpy requests(first.get(), &TXJustOne::activationRequested);
    connect(later.get(), &TXJustOne::AlreadyExist, later.get(), [](TXJustOne *sender) {
        // A failing QVERIFY only returns from the lambda. Nothing would then be thrown, and the
        // exception check below would fail in its turn.
        QVERIFY(sender != nullptr);
        throw Error(QStringLiteral("refused by the handler"));
    });
    // The handler runs directly inside Loaded(), which lets the exception through to its caller
    // and leaves CheckDone false.
    QVERIFY_THROWS_EXCEPTION(Error, later->Loaded());
    QVERIFY(!later->CheckDone);
    QVERIFY(!later->endRequested());

    // The stopped check keeps its mark until the process ends.
    later.reset();
    first.reset();
    QVERIFY(InstanceLock::isMarked(kTitle));
    // The two questions differ: the name is still marked, but no first instance is there to
    // answer.
    QVERIFY(!InstanceLock::hasFirst(kTitle));
    QCOMPARE(requests.size(), 0);
}

void TestJustOne::bringForwardRestoresAMinimisedWindow()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Formwren 1.0"));
    window.showMinimized();
    QVERIFY(window.isMinimized());
    TXJustOne::bringForward(&window, "token-7");
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Formwren 1.0"));
    // The token is passed on through this process's own environment, so it is removed afterwards
    // to keep it from later code and child processes.
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-7"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

FORMWREN_TEST_MAIN(TestJustOne)
#include "tst_justone.moc"
