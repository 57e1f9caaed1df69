#include "Application.h"
#include "ByteTextEdit.h"
#include "DecodeFormData.h"
#include "DisplaySlices.h"
#include "Globals.h"
#include "JustOne.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QAction>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QByteArray decoded(const QByteArray &formData)
{
    const std::string text = DecodeFormData(std::string_view(formData.constData(), size_t(formData.size())));
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A form file of many fields, with escapes, blanks, UTF-8 and a long field,
// big enough to go into the editor in many slices.
QByteArray largeFormData()
{
    QByteArray data;
    for (int i = 0; data.size() < (3 << 20); ++i) {
        data += "field" + QByteArray::number(i) + "=J%C3%BCrgen+M%c3%bcller%26Co&";
        if (i % 5000 == 0)
            data += "long=" + QByteArray(9000, 'x') + "+y&";
    }
    return data + "last=1\r\n";
}

} // namespace

// Long texts go into the editor slice by slice from the event loop; the
// result is what showing the text at once would give.
class TestLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void slicesPutTogetherAreTheWholeText_data();
    void slicesPutTogetherAreTheWholeText();
    void aSliceEndsCloseToTheWantedSize_data();
    void aSliceEndsCloseToTheWantedSize();
    void aLongFileEndsUpExactlyAsTheWholeText();
    void cancellingPutsEverythingBack();
    void commandsWaitWhileTheTextGoesIn();

private:
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestLoading::init() { m_program.start(); }

void TestLoading::cleanup() { m_program.end(); }

void TestLoading::slicesPutTogetherAreTheWholeText_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("formData");
    QTest::newRow("escapes at every offset") << QByteArray("a=%41%42+%43&b=%4&c=%&d=%%41%e2%82%ac&%0D%0A&x") << true;
    QTest::newRow("a CR escape before a line break") << QByteArray("a=%0D\r\nb=%0D&c=1") << true;
    QTest::newRow("UTF-8 sequences of every length")
        << QByteArray("\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80 end") << false;
    QTest::newRow("a broken sequence makes it Windows-1252") << QByteArray("ok \xE2\x82 then \xC3\xBC") << false;
    QTest::newRow("an escaped broken sequence at the end") << QByteArray("a=%C3%BC%E2%82") << true;
    QTest::newRow("a mark character makes it Windows-1252") << QByteArray("a%E2%80%A8b%00c") << true;
    QTest::newRow("line breaks of a message") << QByteArray("one\r\ntwo\r\n\r\nthree\r") << false;
    QTest::newRow("a run of percent signs around escapes") << QByteArray("%%%%%41%%%4%%%e2%82%ac%%%") << true;
    QTest::newRow("escapes with one digit and none") << QByteArray("%4%%4g%g4%%%A%%%") << true;
}

void TestLoading::aSliceEndsCloseToTheWantedSize_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("percent signs only") << QByteArray(64 << 10, '%');
    QTest::newRow("escapes only") << QByteArray("%41").repeated(20000);
    QTest::newRow("a percent sign before every escape") << QByteArray("%%41").repeated(20000);
    QTest::newRow("escapes with one digit") << QByteArray("%4").repeated(30000);
    QTest::newRow("line breaks only") << QByteArray("\r\n").repeated(30000);
}

void TestLoading::aSliceEndsCloseToTheWantedSize()
{
    // However the source runs, a slice takes at most the two bytes that
    // finish an escape or a line break beyond what was wanted, so a long run
    // never becomes one slice that blocks the window.
    QFETCH(QByteArray, source);
    for (qsizetype wanted : {1, 2, 3, 1000, 4096}) {
        DisplaySlices slices(source, DisplaySlices::Source::FormData);
        QByteArray joined;
        while (!slices.atEnd()) {
            const qsizetype before = slices.position();
            joined += slices.nextBytes(wanted);
            QVERIFY2(
                slices.position() - before <= wanted + 2,
                qPrintable(QStringLiteral("slice at %1 took %2 bytes").arg(before).arg(slices.position() - before)));
        }
        QCOMPARE(joined, decoded(source));
    }
}

void TestLoading::slicesPutTogetherAreTheWholeText()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, formData);
    const QByteArray whole = formData ? decoded(source) : source;
    for (qsizetype wanted = 1; wanted <= source.size(); ++wanted) {
        DisplaySlices slices(source, formData ? DisplaySlices::Source::FormData : DisplaySlices::Source::Message);
        QCOMPARE(slices.encoding(), textcodec::detect(whole));
        QByteArray joined;
        QString shown;
        while (!slices.atEnd()) {
            const QByteArray bytes = slices.nextBytes(wanted);
            joined += bytes;
            shown += textcodec::toDisplay(bytes, slices.encoding());
        }
        QCOMPARE(joined, whole);
        QCOMPARE(shown, textcodec::toDisplay(whole, textcodec::detect(whole)));
    }
}

void TestLoading::aLongFileEndsUpExactlyAsTheWholeText()
{
    const QByteArray source = largeFormData();
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, source);
    Form1->show();
    QSignalSpy progress(Form1->RichEdit1, &ByteTextEdit::loadProgress);
    QSignalSpy ended(Form1->RichEdit1, &ByteTextEdit::loadEnded);
    Form1->openAndDecode(path);
    QVERIFY2(Form1->RichEdit1->isLoading(), "a file of many slices goes in from the event loop");
    QVERIFY(!Form1->RichEdit1->toPlainText().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.constFirst().constFirst().toBool(), true);
    QVERIFY(progress.count() > 2);

    QCOMPARE(Form1->RichEdit1->bytes(), decoded(source));
    QCOMPARE(RawText, source);
    QVERIFY(!Form1->RichEdit1->document()->isModified());
    QVERIFY(!Form1->RichEdit1->document()->isUndoAvailable());
    QVERIFY(!Form1->RichEdit1->isReadOnly());
    // The same text set at once gives the same blocks.
    ByteTextEdit atOnce;
    atOnce.setBytes(decoded(source));
    QCOMPARE(Form1->RichEdit1->document()->blockCount(), atOnce.document()->blockCount());
    Form1->RichEdit1->insertPlainText(QStringLiteral("typed"));
    QVERIFY(Form1->RichEdit1->document()->isUndoAvailable());
}

void TestLoading::cancellingPutsEverythingBack()
{
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, largeFormData());
    Form1->show();
    Form1->RichEdit1->setBytes("before");
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    Form1->RichEdit1->insertPlainText(QStringLiteral(" typed"));
    RawText = "raw before";

    QSignalSpy progress(Form1->RichEdit1, &ByteTextEdit::loadProgress);
    Form1->openAndDecode(path);
    QTRY_VERIFY(progress.count() >= 2);
    QVERIFY(Form1->RichEdit1->isLoading());
    // The progress shows after half a second; its Cancel ends the load.
    auto *dialog = Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress"));
    QVERIFY(dialog);
    QPushButton *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("before typed"));
    QVERIFY(Form1->RichEdit1->document()->isModified());
    QCOMPARE(RawText, QByteArray("raw before"));
    QVERIFY(!Form1->RichEdit1->isReadOnly());
    QVERIFY(Form1->Button2->isEnabled());
    Form1->RichEdit1->undo();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("before"));
}

void TestLoading::commandsWaitWhileTheTextGoesIn()
{
    const QByteArray source = largeFormData();
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, source);
    const QString handed = m_dir.filePath(QStringLiteral("handed.att"));
    testsupport::writeBytes(handed, "handed=over");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    QSignalSpy ended(Form1->RichEdit1, &ByteTextEdit::loadEnded);
    Form1->openAndDecode(path);
    QTRY_VERIFY(Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress")));

    // Nothing that needs the whole text can run: the commands are off, and a
    // later start's file waits for the load to end.
    for (QAction *action : {Form1->load1, Form1->saveastxt1, Form1->print1, Form1->Clear1, Form1->Clearallp1})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QPushButton *button : {Form1->BitBtn1, Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4})
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
    QVERIFY(Form1->RichEdit1->isReadOnly());
    Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 60000);
    QCOMPARE(ended.constFirst().constFirst().toBool(), true);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("handed=over"));
    QCOMPARE(RawText, QByteArray("handed=over"));
    QVERIFY(Form1->Button2->isEnabled());
    QVERIFY(Form1->saveastxt1->isEnabled());
}

FORMWREN_TEST_MAIN_WITH_APP(TestLoading, TApplication)
#include "tst_loading.moc"
