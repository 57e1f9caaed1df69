// Finding text in the main window's editor: Ctrl+F opens the Find dialog,
// Next and Previous (F3 and Shift+F3) select the next or previous place,
// without regard to case unless asked, going on from the other end of the
// text when they reach one, and saying when a text is found nowhere.

#include "ByteTextEdit.h"
#include "FindDialog.h"
#include "Globals.h"
#include "StatusLabel.h"
#include "StatusLine.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

// Three lines, with "name" in three cases; the lines start at 0, 9 and 17.
const QByteArray kText = "Name=Ana\r\nname=Bo\r\nNAME=Cy";

// Searches the children of Form1 by type on each call, so no pointer is carried from one test to
// the next. The result is null if the window has no such child, which
// findingSelectsThePlacesInTurn checks before it goes on.
FindDialog *findDialog() { return Form1->findChild<FindDialog *>(); }

} // namespace

// Each test begins with kText in the editor and the caret at 0, set by init, and drives the dialog
// through its own widgets or the window through keys. What was found is then read from the
// editor's selection, what was said from the dialog or the status line.
class TestFindDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Has to come first: the lines below already use Form1 and its editor.
        m_program.start();
        testsupport::ProgramState::haveRunBefore();
        Form1->RichEdit1->setBytes(kText);
        // The rows count on this caret: from 0 the first Next selects the place at 0, and the
        // first Previous has nothing before it.
        Form1->RichEdit1->moveCursor(QTextCursor::Start);
    }
    void cleanup() { m_program.end(); }

    void findingSelectsThePlacesInTurn_data();
    void findingSelectsThePlacesInTurn();
    void ctrlFOpensTheDialogReadyToType();
    void f3AndShiftF3FindFromTheMainWindow();
    void f3WithTheWindowClosedSaysWhatItFoundInTheStatusLine_data();
    void f3WithTheWindowClosedSaysWhatItFoundInTheStatusLine();

private:
    testsupport::ProgramState m_program;
};

void TestFindDialog::findingSelectsThePlacesInTurn_data()
{
    // In presses, N clicks Next and P clicks Previous, in that order. A selectedFrom of -1 stands
    // for no selection, and status is what the dialog says after the last press only.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("selectedFrom");
    QTest::addColumn<QString>("status");
    QTest::newRow("Next finds the first place, whatever its case")
        << QStringLiteral("name") << false << QStringLiteral("N") << 0 << QString();
    QTest::newRow("Next again finds the place after it")
        << QStringLiteral("name") << false << QStringLiteral("NN") << 9 << QString();
    // Passes over "Name" at 0 and "name" at 9, so a single press lands on 17.
    QTest::newRow("with Match case, other cases are passed over")
        << QStringLiteral("NAME") << true << QStringLiteral("N") << 17 << QString();
    QTest::newRow("Previous at the top goes on from the bottom")
        << QStringLiteral("name") << false << QStringLiteral("P") << 17 << QStringLiteral("Continued from the bottom");
    // The four presses select 0, 9, 17 and then 0 again; only the last one goes round the end and
    // has something to say.
    QTest::newRow("Next past the last place goes on from the top")
        << QStringLiteral("name") << false << QStringLiteral("NNNN") << 0 << QStringLiteral("Continued from the top");
    // 0, 9, then back to 0. Nothing is passed at either end, so the status stays empty.
    QTest::newRow("Previous goes back a place")
        << QStringLiteral("name") << false << QStringLiteral("NNP") << 0 << QString();
    QTest::newRow("a text found nowhere selects nothing and says so")
        << QStringLiteral("zzz") << false << QStringLiteral("N") << -1 << QStringLiteral("Not found");
}

void TestFindDialog::findingSelectsThePlacesInTurn()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(QString, presses);
    QFETCH(int, selectedFrom);
    QFETCH(QString, status);
    FindDialog *find = findDialog();
    QVERIFY(find);
    // The rows set the box themselves below, so its starting state can only be checked before
    // that.
    QVERIFY2(!find->MatchCase->isChecked(), "Find starts without regard to case");
    find->FindText->setText(text);
    find->MatchCase->setChecked(matchCase);
    for (const QChar press : presses)
        (press == QLatin1Char('N') ? find->FindNextButton : find->FindPreviousButton)->click();
    const QTextCursor cursor = Form1->RichEdit1->textCursor();
    if (selectedFrom < 0) {
        QVERIFY(!cursor.hasSelection());
    } else {
        QCOMPARE(cursor.selectionStart(), selectedFrom);
        // The selection has the case of the document, "Name" for a search of "name", hence the
        // comparison without case. It still proves that the whole text is selected and no more.
        QCOMPARE(cursor.selectedText().compare(text, Qt::CaseInsensitive), 0);
    }
    QCOMPARE(find->FindStatus->text(), status);
    // Finding moves the selection only; the text with its line breaks has to stay byte for byte
    // the same.
    QCOMPARE(Form1->RichEdit1->bytes(), kText);
}

void TestFindDialog::ctrlFOpensTheDialogReadyToType()
{
    Form1->show();
    // Keyboard focus needs an active window, and the key tests depend on the focus being in the
    // editor.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->RichEdit1->setFocus();
    QTest::keyClick(Form1->RichEdit1, Qt::Key_F, Qt::ControlModifier);
    FindDialog *find = findDialog();
    QTRY_VERIFY(find->isVisible());
    // A modal dialog would block the editor behind it while the user steps through the places.
    QVERIFY(!find->isModal());
    QTRY_VERIFY(find->FindText->hasFocus());
    QTest::keyClicks(find->FindText, QStringLiteral("bo"));
    // Enter in the text box finds the next place.
    QTest::keyClick(find->FindText, Qt::Key_Return);
    // "Bo" is at 14, five characters into the line that starts at 9; typing it in small letters
    // finds it since Match case is off.
    QCOMPARE(Form1->RichEdit1->textCursor().selectedText(), QStringLiteral("Bo"));
    // Return in a QDialog can press a default button and close the dialog, which must not happen
    // here.
    QVERIFY(find->isVisible());
}

void TestFindDialog::f3AndShiftF3FindFromTheMainWindow()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->RichEdit1->setFocus();
    FindDialog *find = findDialog();
    // The text is put into the field while the dialog is hidden; F3 in the editor has to use it
    // from there.
    find->FindText->setText(QStringLiteral("name"));
    QTest::keyClick(Form1->RichEdit1, Qt::Key_F3);
    QTest::keyClick(Form1->RichEdit1, Qt::Key_F3);
    QCOMPARE(Form1->RichEdit1->textCursor().selectionStart(), 9);
    QTest::keyClick(Form1->RichEdit1, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(Form1->RichEdit1->textCursor().selectionStart(), 0);
    QVERIFY2(!find->isVisible(), "F3 with a text to find needs no dialog");
}

void TestFindDialog::f3WithTheWindowClosedSaysWhatItFoundInTheStatusLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("said");
    QTest::newRow("a text found nowhere")
        << QStringLiteral("nowhere") << false << QStringLiteral("\u201Cnowhere\u201D not found");
    QTest::newRow("backwards, found nowhere")
        << QStringLiteral("nowhere") << true << QStringLiteral("\u201Cnowhere\u201D not found");
    // "Ana" takes 5 to 8 and the caret stands at 8, so the search forward reaches the end of the
    // text and comes back to the same place.
    QTest::newRow("found again from the top")
        << QStringLiteral("Ana") << false << QStringLiteral("\u201CAna\u201D found again from the top");
    // "Cy" starts at 22, ahead of the caret at 8: no end is passed, so there is nothing to say.
    QTest::newRow("found after the caret says nothing") << QStringLiteral("Cy") << false << QString();
}

void TestFindDialog::f3WithTheWindowClosedSaysWhatItFoundInTheStatusLine()
{
    QFETCH(QString, text);
    QFETCH(bool, backward);
    QFETCH(QString, said);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // The caret after "Ana".
    QTextCursor caret = Form1->RichEdit1->textCursor();
    // 8 is the end of the first line, just before its line break.
    caret.setPosition(8);
    Form1->RichEdit1->setTextCursor(caret);
    Form1->RichEdit1->setFocus();
    findDialog()->FindText->setText(text);
    QTest::keyClick(Form1->RichEdit1, Qt::Key_F3, backward ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(!findDialog()->isVisible());
    // Covers both kinds of row: the line shows exactly when a text is expected in it.
    QCOMPARE(Form1->StatusLine1->isVisible(), !said.isEmpty());
    if (said.isEmpty())
        return;
    QCOMPARE(Form1->StatusLine1->text(), said);
    // Over the line it stands on, and (seen once) gone after a while.
    QCOMPARE(Form1->StatusLine1->geometry().topLeft(), Form1->Label1->geometry().topLeft());
    // Waiting out kShownMs in one row is enough. The tag is a C string, so it is wrapped in a
    // QByteArray to compare its characters instead of its address.
    if (QTest::currentDataTag() == QByteArray("a text found nowhere"))
        QTRY_VERIFY_WITH_TIMEOUT(!Form1->StatusLine1->isVisible(), StatusLine::kShownMs + 2000);
}

FORMWREN_TEST_MAIN(TestFindDialog)
#include "tst_finddialog.moc"
