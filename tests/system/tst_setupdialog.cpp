// The Setup dialog as the user meets it: opened from the main window's
// Setup menu, its two buttons associate or unassociate .ATT, say "Done!" and
// close; a refused registry write shows the error box instead and leaves
// the dialog open.

#include "Application.h"
#include "Globals.h"
#include "HelperProcess.h"
#include "MILAssociate.h"
#include "RegistryStore.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using testsupport::fileBytes;

namespace {

// Tests take the absence of this file as proof that nothing was written, and its bytes as proof
// that nothing changed.
QString classesHive() { return registryHivePath(RegistryRoot::ClassesRoot); }

// What one press of a Setup button showed.
struct PressOutcome
{
    // The defaults describe a press that showed nothing. They are returned as they are when the
    // dialog does not open, so a test that checks boxShown first fails with a clear reason.
    bool boxShown = false;
    QString boxTitle;
    QString boxText;
    bool boxHadIcon = false;
    bool dialogStayedOpen = false;
};

// Opens the Setup dialog through the menu, presses `button` and answers the
// message box that follows; the dialog is closed afterwards if it stayed.
PressOutcome pressInSetupDialog(QPushButton *TForm4::*button)
{
    PressOutcome outcome;
    // Both answers are set up before the menu is triggered, because modal windows hold up the code
    // that opens them. The callbacks write into the outcome by reference, so it has to live until
    // both are done.
    testsupport::ModalAnswer box(
        [&outcome](QWidget *w) {
            auto *messageBox = qobject_cast<QMessageBox *>(w);
            // Success comes in a box without an icon and an error in one with an icon, which lets
            // the tests tell them apart beyond the text.
            outcome.boxHadIcon = messageBox->icon() != QMessageBox::NoIcon;
            messageBox->accept();
        },
        "QMessageBox");
    testsupport::ModalAnswer setup(
        [&outcome, button](QWidget *w) {
            auto *form = qobject_cast<TForm4 *>(w);
            QTest::mouseClick(form->*button, Qt::LeftButton);
            // Read before the close() below, after which the dialog would look closed in every
            // case.
            outcome.dialogStayedOpen = form->isVisible();
            if (form->isVisible())
                form->close();
        },
        "TForm4");
    Form1->Setup1->trigger();
    // Keeps handling events until the dialog was answered. When the wait times out, the outcome
    // goes back with its defaults.
    if (!QTest::qWaitFor([&setup] { return setup.answered(); }))
        return outcome;
    outcome.boxShown = box.answered();
    outcome.boxTitle = box.seenTitle();
    outcome.boxText = box.seenText();
    return outcome;
}

} // namespace

class TestSetupDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void laidOutAsDesigned();
    void theSetupMenuOpensItAndTheCloseBoxChangesNothing();
    void eachButtonDoesItsWorkAndSaysDone_data();
    void eachButtonDoesItsWorkAndSaysDone();
    void aRefusedWriteLeavesTheDialogOpen_data();
    void aRefusedWriteLeavesTheDialogOpen();
    void anAssociationTheDesktopIgnoresIsNotDone();

private:
    testsupport::ProgramState m_program;
};

void TestSetupDialog::init()
{
    using testsupport::Folder;
    // Has to come before the program starts, so that it does not find registry, data or
    // configuration files of the previous test.
    testsupport::testFolders().reset({Folder::Registry, Folder::DataHome, Folder::ConfigHome});
    m_program.start();
    // What the activation tasks set on the main window's component.
    TMILAssociate *associate = Form1->MILAssociate1;
    associate->KeyName = kApplicationTitle;
    // A program that exists: the desktop ignores a type whose program is missing.
    associate->PathToApp = QCoreApplication::applicationFilePath();
    associate->IconPath = associate->PathToApp;
    // The quotes keep a program path with spaces together as one word, giving "/path/to/program"
    // %1, where %1 is the place of the document.
    associate->Shell = QLatin1Char('"') + associate->PathToApp + QStringLiteral("\" %1");
    associate->TypeName = kApplicationTitle + QStringLiteral(" document");
    associate->QuickView = true;
}

// Qt Test calls this after a failed test too, so the program is ended before init() starts it
// again.
void TestSetupDialog::cleanup() { m_program.end(); }

void TestSetupDialog::laidOutAsDesigned()
{
    QVERIFY(Form4);
    QCOMPARE(Form4->parent(), Form1);
    QVERIFY(!Form4->isVisible());
    QCOMPARE(Form4->windowTitle(), QStringLiteral("Formwren Setup"));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(Form4->minimumSize(), QSize(138, 118));
    QCOMPARE(Form4->maximumSize(), QSize(138, 118));
    const Qt::WindowFlags flags = Form4->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(Form4->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(Form4->font().pixelSize(), 11);

    QCOMPARE(Form4->GroupBox1->title(), QStringLiteral(".ATT file type"));
    QCOMPARE(Form4->GroupBox1->geometry(), QRect(8, 8, 121, 97));
    QCOMPARE(Form4->Button1->text(), QStringLiteral("Associate"));
    QCOMPARE(Form4->Button1->geometry(), QRect(32, 32, 73, 25));
    QCOMPARE(Form4->Button2->text(), QStringLiteral("Unassociate"));
    QCOMPARE(Form4->Button2->geometry(), QRect(32, 64, 75, 25));
    // The buttons belong to the form, not to the group box they appear in, so their geometry
    // counts from the corner of the form. Making them children of the box would shift both by its
    // position of 8, 8.
    QCOMPARE(Form4->Button1->parentWidget(), Form4);
    QCOMPARE(Form4->Button2->parentWidget(), Form4);
    QCOMPARE(Form4->Button1->nextInFocusChain(), Form4->Button2);
    QCOMPARE(Form4->Button2->nextInFocusChain(), Form4->GroupBox1);
    // The group box overlaps the buttons and is their sibling, so it could cover them. The centre
    // of Button1 is 68, 44, inside the box, and childAt() must find the button on top there.
    QCOMPARE(Form4->childAt(Form4->Button1->geometry().center()), Form4->Button1);
    QCOMPARE(Form4->childAt(Form4->Button2->geometry().center()), Form4->Button2);

    // Shown first, because the position on the screen is checked for the visible window with its
    // frame.
    Form4->show();
    QCOMPARE(Form4->frameGeometry().center(), Form4->screen()->availableGeometry().center());
    Form4->hide();
}

void TestSetupDialog::theSetupMenuOpensItAndTheCloseBoxChangesNothing()
{
    const QList<QAction *> menus = Form1->menuBar()->actions();
    const qsizetype setup = menus.indexOf(Form1->Setup1);
    // indexOf() gives -1 for a menu that is not there, which the first condition rejects. Together
    // the two conditions keep the neighbour lookups below within the list.
    QVERIFY(setup > 0 && setup + 1 < menus.size());
    QCOMPARE(Form1->Setup1->text(), QStringLiteral("&Setup"));
    QCOMPARE(menus.at(setup - 1), Form1->Clear1);
    QCOMPARE(menus.at(setup + 1), Form1->Info1);
    QCOMPARE(Form1->MILAssociate1->ShellCmd, QStringLiteral("Open"));
    QCOMPARE(Form1->MILAssociate1->parent(), Form1);

    bool modal = false;
    testsupport::ModalAnswer answer(
        [&modal](QWidget *w) {
            modal = w->isModal();
            w->close();
        },
        "TForm4");
    Form1->Setup1->trigger();
    QTRY_VERIFY(answer.answered());
    QVERIFY(modal);
    QVERIFY(!Form4->isVisible());
    // Opening and closing the dialog must not even create an empty hive file.
    QVERIFY(!QFileInfo::exists(classesHive()));
}

void TestSetupDialog::eachButtonDoesItsWorkAndSaysDone_data()
{
    // The four rows cover every pairing of the earlier state with a button. The state afterwards
    // depends on the button alone, so pressing the same one again does no harm.
    QTest::addColumn<bool>("associatedBefore");
    QTest::addColumn<bool>("pressAssociate");
    QTest::addColumn<bool>("associatedAfter");

    QTest::newRow("Associate when .ATT is not registered registers it") << false << true << true;
    QTest::newRow("Associate when .ATT is registered keeps it registered") << true << true << true;
    QTest::newRow("Unassociate when .ATT is not registered changes nothing") << false << false << false;
    QTest::newRow("Unassociate after an association removes it") << true << false << false;
}

void TestSetupDialog::eachButtonDoesItsWorkAndSaysDone()
{
    QFETCH(bool, associatedBefore);
    QFETCH(bool, pressAssociate);
    QFETCH(bool, associatedAfter);

    // Prepares the state through the component directly, so the dialog is used just for the press
    // under test.
    if (associatedBefore)
        Form1->MILAssociate1->Associate(QStringLiteral(".ATT"));
    const PressOutcome outcome = pressInSetupDialog(pressAssociate ? &TForm4::Button1 : &TForm4::Button2);

    QVERIFY(outcome.boxShown);
    QCOMPARE(outcome.boxText, QStringLiteral("Done!"));
    QCOMPARE(outcome.boxTitle, QStringLiteral("Formwren"));
    QVERIFY(!outcome.boxHadIcon);
    QVERIFY(!outcome.dialogStayedOpen);

    // Reads the hive through the store instead of asking the component that wrote it. An empty
    // optional means that the key is missing.
    const std::optional<RegistryKey> extension =
        Registry(RegistryRoot::ClassesRoot).openKey(QStringLiteral(".ATT"), RegistryAccess::Read);
    QCOMPARE(extension.has_value(), associatedAfter);
    // The unnamed value of the extension key holds the name of the file type key. The comparison
    // before this line ensures that the optional is filled.
    if (associatedAfter)
        QCOMPARE(extension->queryValue(QString())->data, QByteArray("ATTfile"));
    if (!associatedBefore && !associatedAfter)
        QVERIFY(!QFileInfo::exists(classesHive()));
}

void TestSetupDialog::aRefusedWriteLeavesTheDialogOpen_data()
{
    QTest::addColumn<bool>("pressAssociate");
    QTest::addColumn<QString>("message");

    // The refusal names the registry folder that may not be changed, and why.
    const QString reason =
        QStringLiteral(" (%1: Operation not permitted)").arg(qEnvironmentVariable("FORMWREN_REGISTRY_DIR"));
    // The texts show which step is refused first: for Associate the writing of an unnamed value,
    // hence the empty quotes, and for Unassociate the deletion of a subkey of ATTfile. Qt Test
    // runs this function before init(), so the environment variable has to be set by then.
    QTest::newRow("Associate") << true << QStringLiteral("Failed to set data for ''") + reason;
    QTest::newRow("Unassociate") << false << QStringLiteral("Failed to delete key 'ATTfile\\DefaultIcon'") + reason;
}

void TestSetupDialog::aRefusedWriteLeavesTheDialogOpen()
{
    QFETCH(bool, pressAssociate);
    QFETCH(QString, message);

    // Unassociate needs something to delete, or it would report "Done!" without touching the hive.
    // Associate starts from a hive with no keys, which gives the comparison at the end a file to
    // look at.
    if (!pressAssociate)
        Form1->MILAssociate1->Associate(QStringLiteral(".ATT"));
    else
        testsupport::writeBytes(classesHive(), "REGEDIT4\r\n\r\n");
    // Taken after the preparation and before the folder is locked, since the preparation itself
    // has to write there.
    const QByteArray before = fileBytes(classesHive());
    const testsupport::ImmutableFolder readOnly(qEnvironmentVariable("FORMWREN_REGISTRY_DIR"));
    if (!readOnly.ok())
        QSKIP("chattr +i is not available here");

    const PressOutcome outcome = pressInSetupDialog(pressAssociate ? &TForm4::Button1 : &TForm4::Button2);

    QVERIFY(outcome.boxShown);
    QCOMPARE(outcome.boxText, message);
    QCOMPARE(outcome.boxTitle, QStringLiteral("Formwren"));
    QVERIFY(outcome.boxHadIcon);
    QVERIFY(outcome.dialogStayedOpen);
    QCOMPARE(fileBytes(classesHive()), before);
}

void TestSetupDialog::anAssociationTheDesktopIgnoresIsNotDone()
{
    // The verdict on the association comes from gio, so without that program the expected message
    // cannot appear.
    FORMWREN_SKIP_WITHOUT({QStringLiteral("gio")});
    // GIO drops a desktop entry whose program is not there, so it opens the
    // type with nothing, whatever mimeapps.list says.
    TMILAssociate *associate = Form1->MILAssociate1;
    // All three paths move together, so that no part of the association still points to the
    // existing program set in init().
    associate->PathToApp = QStringLiteral("/nonexistent/formwren");
    associate->IconPath = associate->PathToApp;
    associate->Shell = QStringLiteral("\"/nonexistent/formwren\" %1");

    const PressOutcome outcome = pressInSetupDialog(&TForm4::Button1);

    QVERIFY(outcome.boxShown);
    QCOMPARE(outcome.boxText,
             QStringLiteral("The desktop did not take the association of .ATT "
                            "(gio opens application/x-formwren-att with nothing)"));
    QVERIFY(outcome.boxHadIcon);
    QVERIFY(outcome.dialogStayedOpen);
}

FORMWREN_TEST_MAIN_WITH_APP(TestSetupDialog, TApplication)
#include "tst_setupdialog.moc"
