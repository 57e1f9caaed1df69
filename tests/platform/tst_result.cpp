/*
 * Checks the type that carries either a value or a Failure made of a path and a reason, first on
 * its own and then as the answer of the file functions. Copying, moving and conversion are settled
 * at compile time by static assertions, the rest by the test slots. The file tests each work in a
 * fresh QTemporaryDir, so what they find there is what they put there. Slots ending in _data fill
 * a table, and Qt Test runs the slot of the same name once for each row.
 */
#include "AtomicFile.h"
#include "Result.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <type_traits>

#include <sys/stat.h>

// A Result moves as cheaply as what it holds, so handing one back costs no
// more than handing back the value.
static_assert(std::is_nothrow_move_constructible_v<Result<QByteArray>>);
static_assert(std::is_nothrow_move_constructible_v<Result<void>>);
// The trait itself has to say no: a copy constructor declared without a constraint would answer
// yes here and fail to compile only where somebody copies.
static_assert(!std::is_copy_constructible_v<Result<std::unique_ptr<int>>>);
// Only an explicit test turns a Result into a truth value.
static_assert(!std::is_convertible_v<Result<bool>, bool>);

namespace {

// Both returns convert implicitly, the Failure as well as the pointer, so a function can end with
// either without naming the Result type.
Result<std::unique_ptr<int>> makeNumber(bool succeed)
{
    if (!succeed)
        return Failure{QStringLiteral("/nowhere"), QStringLiteral("no number")};
    return std::make_unique<int>(42);
}

} // namespace

class TestResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSuccessHoldsItsValue();
    void aFailureHoldsThePathAndTheReason();
    void aMoveOnlyValueIsHandedOn();
    void theFailureTextNamesThePathBeforeTheReason_data();
    void theFailureTextNamesThePathBeforeTheReason();
    void aFileThatCannotBeReadIsAFailureNamingItAndWhy_data();
    void aFileThatCannotBeReadIsAFailureNamingItAndWhy();
    void aWrittenFileIsReadBackWhole();
    void aReadWithALimitTakesAFileUpToItAndRefusesALargerOne_data();
    void aReadWithALimitTakesAFileUpToItAndRefusesALargerOne();
    void aFileThatCannotBeWrittenIsAFailureNamingItAndLeavesNothing();
};

void TestResult::aSuccessHoldsItsValue()
{
    const Result<QByteArray> bytes = QByteArrayLiteral("abc");
    QVERIFY(bytes.has_value());
    QVERIFY(bool(bytes));
    QCOMPARE(*bytes, QByteArrayLiteral("abc"));
    QCOMPARE(bytes->size(), 3);
    QCOMPARE(bytes.value_or(QByteArrayLiteral("fallback")), QByteArrayLiteral("abc"));

    // false is a value like any other, not a failure.
    const Result<bool> no = false;
    QVERIFY(no.has_value());
    QCOMPARE(*no, false);

    // A default-constructed Result<void> is a success, as there is no value that could be passed
    // in to make it one.
    const Result<void> done;
    QVERIFY(done.has_value());
}

void TestResult::aFailureHoldsThePathAndTheReason()
{
    const Failure failure{QStringLiteral("/tmp/x.ini"), QStringLiteral("Permission denied")};
    const Result<QByteArray> bytes = failure;
    QVERIFY(!bytes.has_value());
    QVERIFY(!bytes);
    QCOMPARE(bytes.error(), failure);
    QCOMPARE(bytes.value_or(QByteArrayLiteral("fallback")), QByteArrayLiteral("fallback"));

    const Result<bool> unknown = failure;
    QVERIFY(!unknown);
    // The fallback is true on purpose: a failed Result<bool> that gave back a default false would
    // be caught here.
    QCOMPARE(unknown.value_or(true), true);

    const Result<void> refused = failure;
    QVERIFY(!refused.has_value());
    QCOMPARE(refused.error().path, failure.path);
    QCOMPARE(refused.error().reason, failure.reason);
}

void TestResult::aMoveOnlyValueIsHandedOn()
{
    Result<std::unique_ptr<int>> number = makeNumber(true);
    QVERIFY(number);
    // Calling value() on an rvalue lets the pointer move out into `taken`; a unique_ptr cannot be
    // built from an lvalue.
    const std::unique_ptr<int> taken = std::move(number).value();
    QVERIFY(taken);
    QCOMPARE(*taken, 42);

    const Result<std::unique_ptr<int>> none = makeNumber(false);
    QVERIFY(!none);
    QCOMPARE(none.error().text(), QStringLiteral("/nowhere: no number"));
}

void TestResult::theFailureTextNamesThePathBeforeTheReason_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("a file and the system's reason read as the file, a colon and the reason")
        << QStringLiteral("/home/u/.config/formwren.ini") << QStringLiteral("Permission denied")
        << QStringLiteral("/home/u/.config/formwren.ini: Permission denied");
    QTest::newRow("a folder with a reason of several words")
        << QStringLiteral("/run/user/1000/formwren-1000") << QStringLiteral("other users may enter it")
        << QStringLiteral("/run/user/1000/formwren-1000: other users may enter it");
    // An empty path takes the colon and the space away with it, so the text does not begin with a
    // separator.
    QTest::newRow("without a path the reason stands alone")
        << QString() << QStringLiteral("not open") << QStringLiteral("not open");
}

void TestResult::theFailureTextNamesThePathBeforeTheReason()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    // The outer parentheses keep the comma between path and reason inside one macro argument,
    // since the preprocessor does not treat braces as grouping.
    QCOMPARE((Failure{path, reason}.text()), text);
}

void TestResult::aFileThatCannotBeReadIsAFailureNamingItAndWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // This reason and the next are the system's words for ENOENT and EISDIR, compared letter by
    // letter, so the rows hold only where its messages are in English.
    QTest::newRow("a missing file") << QStringLiteral("missing.txt") << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("Is a directory");
    // A blocking open of a FIFO for reading waits until something opens it for writing. Nothing
    // here does, so a reader that blocks would hang this row.
    QTest::newRow("a FIFO that nobody writes, without waiting for a writer")
        << QStringLiteral("fifo") << QStringLiteral("not a regular file");
}

void TestResult::aFileThatCannotBeReadIsAFailureNamingItAndWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder and the FIFO are made for every row, whichever one it reads; missing.txt is the
    // name that is never created.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);

    const QString path = folder.filePath(name);
    const Result<QByteArray> read = readWholeFile(path);
    // QVERIFY leaves the slot when it fails, so error() is asked only of a Result that holds one.
    QVERIFY(!read);
    QCOMPARE(read.error().path, path);
    QCOMPARE(read.error().reason, reason);
}

void TestResult::aWrittenFileIsReadBackWhole()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    QByteArray bytes(100000, '\0');
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats, NUL, CR and LF
    // included. A read that stops at a NUL or converts line ends would therefore show.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    QVERIFY(writeFileAtomically(path, bytes));
    const Result<QByteArray> read = readWholeFile(path);
    // The message may be evaluated even when the check holds, so it asks for error() only where
    // there is one.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().text()));
    QCOMPARE(*read, bytes);

    // An empty file is content too, not a failure.
    QVERIFY(writeFileAtomically(path, QByteArray()));
    // The second write goes over the 100000 bytes of the first, so an empty result also shows that
    // nothing of the old content stays.
    const Result<QByteArray> empty = readWholeFile(path);
    QVERIFY(empty);
    QVERIFY(empty->isEmpty());
}

void TestResult::aReadWithALimitTakesAFileUpToItAndRefusesALargerOne_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("an empty file is read") << qint64(0) << true;
    QTest::newRow("a file of exactly the limit is read") << qint64(1000) << true;
    // Together with the row above, this fixes the limit as inclusive: 1000 bytes pass, 1001 do
    // not.
    QTest::newRow("a file one byte larger is refused") << qint64(1001) << false;
    // A hole of a gigabyte takes no disk room, and would take a gigabyte of
    // memory if it were read.
    QTest::newRow("a gigabyte is refused by its size") << (qint64(1) << 30) << false;
}

void TestResult::aReadWithALimitTakesAFileUpToItAndRefusesALargerOne()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    // The file has to exist before it can be resized. The three bytes are cut off for the row of
    // size 0, and the file is extended for the others.
    QVERIFY(writeFileAtomically(path, "abc"));
    QVERIFY(QFile::resize(path, size));
    // The caller supplies the wording for a file that is too large, and it comes back unchanged as
    // the reason of the Failure.
    const Result<QByteArray> result = readWholeFile(path, {.bytes = 1000, .reason = QStringLiteral("too large")});
    QCOMPARE(bool(result), read);
    if (read) {
        QCOMPARE(result->size(), size);
    } else {
        QCOMPARE(result.error().path, path);
        QCOMPARE(result.error().reason, QStringLiteral("too large"));
    }
}

void TestResult::aFileThatCannotBeWrittenIsAFailureNamingItAndLeavesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The parent folder does not exist, so there is no place to put the file.
    const QString path = folder.filePath(QStringLiteral("missing/data.bin"));
    const Result<void> written = writeFileAtomically(path, "abc");
    QVERIFY(!written);
    // The path is the one the caller asked for, not that of any intermediate file.
    QCOMPARE(written.error().path, path);
    QVERIFY(!written.error().reason.isEmpty());
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // found, as would a `missing` folder created on the way.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

FORMWREN_TEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
