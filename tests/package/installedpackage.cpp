// Run by package-test.sh as an unprivileged user of a machine where the
// Debian package is installed, with that user's own home: the main window,
// set up as the installed program sets it up, reads the installation's
// HKEY_LOCAL_MACHINE and offers the user a messages folder they can save in.
//
// The program finds HKEY_LOCAL_MACHINE from its own folder; the script puts
// this program in a bin/ folder beside a share/formwren/registry that links
// to the installed one, so the hive is found exactly as /usr/bin/formwren
// finds it.

#include "ByteTextEdit.h"
#include "Globals.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDir>
#include <QFileInfo>

class TestInstalledPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aUserOfTheMachineSavesIntoTheirOwnMessagesFolder();
};

void TestInstalledPackage::aUserOfTheMachineSavesIntoTheirOwnMessagesFolder()
{
    testsupport::ProgramState program;
    program.start();
    Form1->FormActivate();
    QCOMPARE(InstallPath, QStringLiteral("/usr/share/formwren"));
    QVERIFY2(!QFileInfo(InstallPath + QStringLiteral("/messages")).isWritable(),
             "the package's own messages folder is nobody's to write");

    const QString own = QDir::homePath() + QStringLiteral("/.local/share/formwren/messages");
    Form1->RichEdit1->setBytes("name=Ann\r\nmail=ann@example.org");
    QCOMPARE(testsupport::answerInStartFolder([] { Form1->Button2Click(); }, QStringLiteral("from-the-package")), own);
    QFile saved(own + QStringLiteral("/from-the-package.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("name=Ann\r\nmail=ann@example.org"));

    Form1->RichEdit1->clear();
    QCOMPARE(testsupport::answerInStartFolder([] { Form1->Button1Click(); }, QStringLiteral("from-the-package.txt")),
             own);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("name=Ann\r\nmail=ann@example.org"));
}

// No isolated environment here: the calling script made the user's home.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestInstalledPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "installedpackage.moc"
