#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "PrintPreview.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

namespace {

// "Иван" in Windows-1251, as a browser escapes it.
const QByteArray kIvan1251 = "name=%C8%E2%E0%ED";
const QString kIvan = QStringLiteral("name=\u0418\u0432\u0430\u043D");

} // namespace

// The encoding a form's text is shown in belongs to the document: decided
// once when it is opened, chosen by the user from the Encoding menu, kept
// by save and print.
class TestEncodingChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("LC_ALL", "en_US.UTF-8"); }
    void init();
    void cleanup() { m_program.end(); }
    void theFormsCharsetFieldDecides();
    void theMailPartsCharsetDecides();
    void anUndeclaredShortFieldIsInTheLocalesCodePage();
    void aChosenEncodingShowsTheSameBytesAndSavesThem();
    void printUsesTheChosenEncoding();
    void multiByteTextSavesByteExactAroundEdits();
    void anEditThatDoesNotFitKeepsTheSaveQuestion();

private:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        testsupport::writeBytes(path, bytes);
        return path;
    }
    QString shown() const
    {
        QString text = Form1->RichEdit1->toPlainText();
        return text.replace(QChar(0x2029), QLatin1Char('\n'));
    }
    QAction *menuEntry(const QString &name) const
    {
        // The checks are set as the menu opens.
        Q_EMIT Form1->Encoding1->aboutToShow();
        for (QAction *action : Form1->Encoding1->findChildren<QAction *>()) {
            if (action->text() == name)
                return action;
        }
        qFatal("no encoding %s in the menu", qPrintable(name));
    }
    void choose(const QString &name)
    {
        menuEntry(name)->trigger();
        QTRY_VERIFY(!Form1->RichEdit1->isLoading());
    }
    QByteArray saved()
    {
        const QString path = m_dir.filePath(QStringLiteral("saved.txt"));
        Form1->RichEdit1->saveToFile(path);
        return testsupport::fileBytes(path);
    }

    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestEncodingChoice::init()
{
    m_program.start();
    testsupport::ProgramState::haveRunBefore();
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
}

void TestEncodingChoice::theFormsCharsetFieldDecides()
{
    // KOI8-R, declared as browsers declare it: "Иван" is other bytes there.
    Form1->openAndDecode(file(QStringLiteral("koi8.att"), "_charset_=KOI8-R&name=%E9%D7%C1%CE"));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Koi8R);
    QCOMPARE(shown(), QStringLiteral("_charset_=KOI8-R\n") + kIvan);
    QVERIFY(menuEntry(QStringLiteral("&Auto"))->isChecked());
    QVERIFY(menuEntry(QStringLiteral("KOI8-R"))->isChecked());
}

void TestEncodingChoice::theMailPartsCharsetDecides()
{
    const QByteArray mail = "From: web@example.org\r\n"
                            "Subject: form\r\n"
                            "MIME-Version: 1.0\r\n"
                            "Content-Type: multipart/mixed; boundary=\"b\"\r\n"
                            "\r\n"
                            "--b\r\n"
                            "Content-Type: text/plain\r\n\r\nA form.\r\n"
                            "--b\r\n"
                            "Content-Type: application/octet-stream; charset=windows-1251; name=\"Postdata.att\"\r\n"
                            "Content-Disposition: attachment; filename=\"Postdata.att\"\r\n\r\n"
        + kIvan1251 + "\r\n--b--\r\n";
    Form1->openAndDecode(file(QStringLiteral("form.eml"), mail));
    QTRY_VERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
    QCOMPARE(shown(), kIvan);
    // Auto decides the same again: the mail's charset belongs to the
    // document.
    choose(QStringLiteral("UTF-8"));
    choose(QStringLiteral("&Auto"));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
    QCOMPARE(shown(), kIvan);
}

void TestEncodingChoice::anUndeclaredShortFieldIsInTheLocalesCodePage()
{
    Form1->openAndDecode(file(QStringLiteral("short.att"), kIvan1251));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1252);
    QCOMPARE(shown(), QStringLiteral("name=\u00C8\u00E2\u00E0\u00ED"));
}

void TestEncodingChoice::aChosenEncodingShowsTheSameBytesAndSavesThem()
{
    Form1->openAndDecode(file(QStringLiteral("short.att"), kIvan1251));
    choose(QStringLiteral("Windows-1251"));
    QCOMPARE(shown(), kIvan);
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
    QVERIFY(!menuEntry(QStringLiteral("&Auto"))->isChecked());
    QVERIFY(menuEntry(QStringLiteral("Windows-1251"))->isChecked());
    QVERIFY(!Form1->RichEdit1->document()->isModified());
    QCOMPARE(saved(), QByteArray("name=\xC8\xE2\xE0\xED"));

    // An edit in the chosen encoding is saved in it; showing the text in
    // another encoding keeps it unsaved.
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    Form1->RichEdit1->insertPlainText(QStringLiteral(" \u0439"));
    QCOMPARE(saved(), QByteArray("name=\xC8\xE2\xE0\xED \xE9"));
    Form1->RichEdit1->document()->setModified(true);
    choose(QStringLiteral("&Auto"));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1252);
    QCOMPARE(shown(), QStringLiteral("name=\u00C8\u00E2\u00E0\u00ED \u00E9"));
    QVERIFY(Form1->RichEdit1->document()->isModified());
    QCOMPARE(saved(), QByteArray("name=\xC8\xE2\xE0\xED \xE9"));

    // Decoding the text again keeps the user's choice.
    choose(QStringLiteral("KOI8-R"));
    Form1->decodeEditorText();
    QTRY_VERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Koi8R);
}

void TestEncodingChoice::printUsesTheChosenEncoding()
{
    Form1->openAndDecode(file(QStringLiteral("short.att"), kIvan1251));
    choose(QStringLiteral("Windows-1251"));
    // Print lays the pages out and shows the preview, closed here; its
    // pages then go to a PDF file, read back by poppler.
    testsupport::ModalAnswer preview([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); }, "TForm2");
    Form1->print1->trigger();
    QTRY_VERIFY(preview.answered());
    const QString path = m_dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Form2->PrintPreview1->setPrinter(&printer);
    Form2->PrintPreview1->PrintAll();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        QSKIP("pdftotext (poppler-utils) is not there");
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(kIvan), qPrintable(text));
}

void TestEncodingChoice::multiByteTextSavesByteExactAroundEdits()
{
    // "山田太郎" in Shift_JIS, then a lead byte that nothing completes and a
    // lone trail byte: shown as marks of their own.
    Form1->openAndDecode(file(QStringLiteral("sjis.att"), "_charset_=shift_jis&name=%8ER%93c%91%BE%98Y%81&x=%FD"));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::ShiftJis);
    QCOMPARE(shown(), QStringLiteral("_charset_=shift_jis\nname=\u5C71\u7530\u592A\u90CE\uEF81\nx=\uEFFD"));
    const QByteArray bytes = "_charset_=shift_jis\r\nname=\x8E\x52\x93\x63\x91\xBE\x98\x59\x81\r\nx=\xFD";
    QCOMPARE(saved(), bytes);
    // An edit in the middle leaves every other byte as it was.
    QTextCursor cursor(Form1->RichEdit1->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("\u65E5"));
    QCOMPARE(saved(), "\x93\xFA" + bytes);
}

void TestEncodingChoice::anEditThatDoesNotFitKeepsTheSaveQuestion()
{
    Form1->openAndDecode(file(QStringLiteral("short.att"), kIvan1251));
    choose(QStringLiteral("Windows-1251"));
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    Form1->RichEdit1->insertPlainText(QStringLiteral(" \u03A9"));
    // Shown in another encoding, the omega would have no bytes: refused.
    testsupport::ModalAnswer refusal([](QWidget *box) { static_cast<QMessageBox *>(box)->accept(); }, "QMessageBox");
    menuEntry(QStringLiteral("UTF-8"))->trigger();
    QTRY_VERIFY(refusal.answered());
    QVERIFY2(refusal.seenText().contains(QStringLiteral("Windows-1251 cannot hold")), qPrintable(refusal.seenText()));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
    // Saving asks, and yes saves the whole text as UTF-8.
    const QString path = m_dir.filePath(QStringLiteral("omega.txt"));
    testsupport::ModalAnswer name([&](QWidget *dialog) { testsupport::typeAndAccept(dialog, path); }, "QFileDialog");
    testsupport::ModalAnswer question(
        [](QWidget *box) {
            auto *message = static_cast<QMessageBox *>(box);
            message->button(QMessageBox::Yes)->click();
        },
        "QMessageBox");
    Form1->Button2Click();
    QVERIFY(question.answered());
    QCOMPARE(testsupport::fileBytes(path), QByteArray("name=\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xCE\xA9"));
}

FORMWREN_TEST_MAIN_WITH_APP(TestEncodingChoice, TApplication)
#include "tst_encodingchoice.moc"
