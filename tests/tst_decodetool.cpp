#include "TestSupport.h"

#include <QProcess>

// Runs the built formwren-decode as a separate process.
class TestDecodeTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesFilesAndStandardInput();
    void reportsAnUnreadableFileAndGoesOn();
    void answersHelpAndVersion();

private:
    struct Run
    {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        process.start(QStringLiteral(FORMWREN_DECODE_EXE), arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(10000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
};

void TestDecodeTool::decodesFilesAndStandardInput()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Postdata.att")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("name=J%C3%BCrg+M&x=%00y");
    file.close();

    const Run fromFile = run({file.fileName()});
    QCOMPARE(fromFile.exitCode, 0);
    QCOMPARE(fromFile.out, QByteArray("name=J\xC3\xBCrg M\r\nx=\0y", 18));

    const Run fromStdin = run({}, "a=1&b=%2B");
    QCOMPARE(fromStdin.exitCode, 0);
    QCOMPARE(fromStdin.out, QByteArray("a=1\r\nb=+"));
}

void TestDecodeTool::reportsAnUnreadableFileAndGoesOn()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("ok.att")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a+b");
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.att"));

    const Run result = run({missing, file.fileName()});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray("a b"));
    QVERIFY2(result.err.contains(missing.toUtf8()) && result.err.contains("No such file"), result.err.constData());
}

void TestDecodeTool::answersHelpAndVersion()
{
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: formwren-decode"));
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("formwren-decode 1.0"));
    QCOMPARE(run({QStringLiteral("--bogus")}).exitCode, 2);
}

FORMWREN_TEST_MAIN(TestDecodeTool)
#include "tst_decodetool.moc"
