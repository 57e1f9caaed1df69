/*
 * Checks that a command run under the guard turns an exception into one report, and that the
 * exception goes on to the caller when no reporter exists. The command function acts out each
 * outcome, and the tests reach it through commandguard::run directly or through a button's click.
 * A RecordingReporter alive in a test's own scope collects the messages, so whether a test creates
 * one decides which behaviour it sees.
 */
#include "CommandGuard.h"
#include "Error.h"
#include "RecordingReporter.h"
#include "TestSupport.h"

#include <QPushButton>

#include <new>

namespace {

enum class Outcome { Returns, ThrowsError, RunsOutOfMemory };

void command(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Returns:
        return;
    case Outcome::ThrowsError:
        throw FileOpenError(QStringLiteral("Cannot open file /x (No such file or directory)"));
    case Outcome::RunsOutOfMemory:
        throw std::bad_alloc();
    }
}

// Gives commandguard::guarded an object and a member function to bind; each call of it throws, so
// each click on the button is a failing command.
class Target : public QObject
{
public:
    void fail() { command(Outcome::ThrowsError); }
};

} // namespace

// The macro specialises a template at global scope, so it has to stand outside the unnamed
// namespace; the outcome column below depends on it.
Q_DECLARE_METATYPE(Outcome)

class TestCommandGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFailingCommandIsReportedOnce_data();
    void aFailingCommandIsReportedOnce();
    void withoutAReporterTheFailureIsThrownOn();
    void aButtonWhoseCommandFailsIsReleased();
};

void TestCommandGuard::aFailingCommandIsReportedOnce_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("a command that succeeds reports nothing") << Outcome::Returns << QStringList();
    QTest::newRow("the program's error is reported with its message")
        << Outcome::ThrowsError << QStringList{QStringLiteral("Cannot open file /x (No such file or directory)")};
    QTest::newRow("running out of memory is reported")
        << Outcome::RunsOutOfMemory << QStringList{QStringLiteral("Out of memory")};
}

void TestCommandGuard::aFailingCommandIsReportedOnce()
{
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, reports);
    testsupport::RecordingReporter reporter;
    commandguard::run([outcome] { command(outcome); });
    QCOMPARE(reporter.reports, reports);
}

void TestCommandGuard::withoutAReporterTheFailureIsThrownOn()
{
    QVERIFY_THROWS_EXCEPTION(FileOpenError, commandguard::run([] { command(Outcome::ThrowsError); }));
}

void TestCommandGuard::aButtonWhoseCommandFailsIsReleased()
{
    testsupport::RecordingReporter reporter;
    QPushButton button(QStringLiteral("open"));
    Target target;
    connect(&button, &QPushButton::clicked, &target, commandguard::guarded(&target, &Target::fail));
    button.show();
    // The click is sent once the window is really on screen, so the button gets it as it would
    // from a user.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(reporter.reports.size(), 1);
    // A report alone would not show that the button is usable again, so its pressed state is
    // checked after the failure as well.
    QVERIFY(!button.isDown());
    // The button still works: a second click is a second command.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(reporter.reports.size(), 2);
}

FORMWREN_TEST_MAIN(TestCommandGuard)
#include "tst_commandguard.moc"
