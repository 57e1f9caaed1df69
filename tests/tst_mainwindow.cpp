#include "ByteTextEdit.h"
#include "Globals.h"
#include "Startup.h"
#include "TestSupport.h"
#include "Unit1.h"

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { CreateForms(); }
    void cleanup() { DestroyForms(); }
    void decodesTheEditorText();
};

void TestMainWindow::decodesTheEditorText()
{
    Form1->RichEdit1->setBytes("a=1&b=2");
    Form1->decodeEditorText();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=2"));
    QCOMPARE(RawText, QByteArray("a=1&b=2"));
}

FORMWREN_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
