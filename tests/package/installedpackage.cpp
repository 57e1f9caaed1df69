// Run by package-test.sh as an unprivileged user of a machine where the
// Debian package is installed, with that user's own home: the main window,
// set up as the installed program sets it up, reads the installation's
// HKEY_LOCAL_MACHINE, offers the user a messages folder they can save in,
// and opens a mail with the installed mail reader module.
//
// The program finds HKEY_LOCAL_MACHINE and the module from its own folder;
// the script puts this program in a bin/ folder beside a
// share/formwren/registry and a lib/formwren that link to the installed
// ones, so both are found exactly as /usr/bin/formwren finds them.

#include "ByteTextEdit.h"
#include "Globals.h"
#include "MailFixtures.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

class TestInstalledPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aUserOfTheMachineSavesIntoTheirOwnMessagesFolder();
    void aMailShowsItsFormAttachment();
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

void TestInstalledPackage::aMailShowsItsFormAttachment()
{
    testsupport::ProgramState program;
    program.start();
    QTemporaryDir folder;
    const QString attachment = folder.filePath(QStringLiteral("Postdata.att"));
    const QString mail = folder.filePath(QStringLiteral("form.eml"));
    testsupport::writeBytes(attachment, "name=Ann&city=Porto");
    testsupport::writeBytes(mail, mailfixtures::formMail("name=Ann&city=Porto"));
    Form1->openAndDecode(attachment);
    const QByteArray expected = Form1->RichEdit1->bytes();
    Form1->RichEdit1->clear();
    Form1->openAndDecode(mail);
    QCOMPARE(Form1->RichEdit1->bytes(), expected);
}

// No isolated environment here: the calling script made the user's home.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestInstalledPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "installedpackage.moc"
