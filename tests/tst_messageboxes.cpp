// Every message box the program shows, brought up the way a user brings it
// up and with the longest texts it can carry (file names in deep folders,
// names without a blank to break at), shows its whole text. The sources are
// read for the boxes they make, so that a box added later without a case
// here fails the test.

#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "MailFixtures.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit4.h"
#include "JustOne.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

#include <functional>

namespace {

// A folder and a file name as long as file systems allow (255 bytes a name),
// the name with no blank or other place to break a line.
QString longFolder(const QString &base)
{
    // mkpath also makes missing parents and succeeds when the folder already exists, so cases
    // sharing one base can call this again.
    QString folder = base + QStringLiteral("/Submissions from the spring campaign of the form on the web site");
    QDir().mkpath(folder);
    return folder;
}

QString longName(const QString &suffix)
{
    // The name is 9 + 240 characters plus the suffix: 253 bytes with ".att", 251 with ".d". A
    // suffix longer than six bytes would pass the limit of 255.
    return QStringLiteral("Postdata_") + QString(240, QLatin1Char('x')) + suffix;
}

QMimeData *filesDropped(const QStringList &paths)
{
    // The caller owns the returned data; the cases hold it in a unique_ptr until the drop has been
    // handled.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
}

// The names given to the message boxes in the program's sources.
QStringList boxesInTheSources()
{
    static const QRegularExpression box(QStringLiteral(R"(QMessageBox\s+(\w+)\s*\()"));
    // A static call leaves no variable to name, so a source using one adds an entry that no case
    // can match.
    static const QRegularExpression shortcut(
        QStringLiteral(R"(QMessageBox::(warning|critical|information|question|about)\s*\()"));
    QStringList names;
    for (const char *area : {"app", "forms", "print", "system"}) {
        QDirIterator files(QStringLiteral(FORMWREN_SOURCE_DIR "/%1").arg(QLatin1String(area)),
                           {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            // This single entry equals no case, so the comparison fails and names the path instead
            // of passing over an unread source.
            if (!file.open(QIODevice::ReadOnly))
                return {QStringLiteral("unreadable: ") + path};
            const QString source = QString::fromUtf8(file.readAll());
            if (source.contains(shortcut))
                names.append(QStringLiteral("a box without a name in ") + path);
            for (const QRegularExpressionMatch &made : box.globalMatch(source)) {
                const QString variable = made.captured(1);
                // The raw string needs the delimiter "re": the pattern itself contains a closing
                // parenthesis followed by a quote, which would end a plain raw string.
                const QRegularExpression named(
                    QStringLiteral(R"re(%1\.setObjectName\(QStringLiteral\("(\w+)"\)\))re").arg(variable));
                // The search starts behind the declaration, so a variable name used again further
                // down finds the object name set after its own declaration, not an earlier one.
                const QRegularExpressionMatch name = named.match(source, made.capturedEnd());
                names.append(name.hasMatch() ? name.captured(1) : QStringLiteral("a box without a name in ") + path);
            }
        }
    }
    // Directories are walked in no fixed order, so the names are sorted before comparing. Repeats
    // stay in the list: two boxes sharing a name need two cases.
    names.sort();
    return names;
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        testsupport::ProgramState::haveRunBefore();
        m_program.start();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // A case must not act while start-up work is still pending, so init() waits for it after
        // the window is exposed.
        QTRY_VERIFY(Form1->startupWorkDone());
    }
    void cleanup() { m_program.end(); }
    void everyBoxShowsItsWholeText_data();
    void everyBoxShowsItsWholeText();
    void everyBoxOfTheProgramHasACase();

private:
    testsupport::ProgramState m_program;
    // One folder serves the whole run, so what one row writes is still there for the rows after
    // it.
    QTemporaryDir m_dir;
};

using Bring = std::function<void(const QString &folder)>;
// Needed for a column of this type in the test table. It has to stand at global scope, which is
// why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Bring)

namespace {

struct Case
{
    const char *what;
    QString box;
    Bring bring;
};

// Each box of the program, and how a user brings it up.
QList<Case> cases()
{
    return {
        {"the error box, for a file that is not there", QStringLiteral("ErrorBox"),
         [](const QString &folder) {
             // The path must not exist, and the next case writes a file at this very path in the
             // shared folder. This case therefore has to stay ahead of that one.
             const std::unique_ptr<QMimeData> mime(
                 filesDropped({longFolder(folder) + u'/' + longName(QStringLiteral(".att"))}));
             testsupport::dropOn(Form1, *mime);
         }},
        {"replacing edited text", QStringLiteral("ReplaceConfirmation"),
         [](const QString &folder) {
             const QString path = longFolder(folder) + u'/' + longName(QStringLiteral(".att"));
             testsupport::writeBytes(path, "a=1");
             Form1->RichEdit1->setBytes("edited");
             Form1->RichEdit1->document()->setModified(true);
             // Handed over by a later start, as the desktop's Open does.
             Q_EMIT Form1->XJustOne1->activationRequested(path, {});
         }},
        {"saving characters the encoding cannot hold", QStringLiteral("SaveEncodingQuestion"),
         [](const QString &folder) {
             // The byte E9 is not valid UTF-8 here, and the two Chinese characters go in through a
             // cursor as Unicode. The text then holds characters that a single-byte Western
             // encoding has no place for.
             Form1->RichEdit1->setBytes("name=Jos\xE9");
             QTextCursor end(Form1->RichEdit1->document());
             end.movePosition(QTextCursor::End);
             end.insertText(QStringLiteral(" \u4E2D\u6587"));
             const QString path = longFolder(folder) + u'/' + longName(QStringLiteral(".txt"));
             // The answer has to be in place before the click, which brings up the file dialog.
             // Its class name keeps it apart from the test's own answer, which waits for a
             // QMessageBox.
             testsupport::ModalAnswer name([&path](QWidget *dialog) { testsupport::typeAndAccept(dialog, path); },
                                           "QFileDialog");
             Form1->Button2->click();
         }},
        {"a damaged mail", QStringLiteral("DamagedAttachment"),
         [](const QString &folder) {
             const QString path = longFolder(folder) + u'/' + longName(QStringLiteral(".eml"));
             // The base64 body has 14 characters and no padding, though base64 comes in groups of
             // four, so the last group is incomplete. The 204-character attachment name adds a
             // second long word without a break.
             testsupport::writeBytes(path,
                                     mailfixtures::formPartMail("Content-Transfer-Encoding: base64\r\n"
                                                                "Content-Disposition: attachment; filename="
                                                                    + QByteArray(200, 'P') + ".att\r\n",
                                                                "bm90ZT1hJTI2Yg"));
             const std::unique_ptr<QMimeData> mime(filesDropped({path}));
             testsupport::dropOn(Form1, *mime);
         }},
        {"a folder named where a file was expected", QStringLiteral("FolderAsTable"),
         [](const QString &folder) {
             const QString named = longFolder(folder) + u'/' + longName(QStringLiteral(".d"));
             QDir().mkpath(named);
             Q_EMIT Form1->XJustOne1->activationRequested(named, {});
         }},
        {"clearing the text", QStringLiteral("ClearConfirmation"), [](const QString &) { Form1->Button3->click(); }},
        {"the Setup dialog's Done!", QStringLiteral("ShowMessage"),
         [](const QString &) {
             Form4->show();
             Form4->Button2->click();
         }},
    };
}

} // namespace

void TestMessageBoxes::everyBoxShowsItsWholeText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Bring>("bring");
    for (const Case &each : cases())
        QTest::newRow(each.what) << each.box << each.bring;
}

void TestMessageBoxes::everyBoxShowsItsWholeText()
{
    QFETCH(QString, box);
    QFETCH(Bring, bring);
    // A value that is not empty counts as failure. The handler replaces it with the cut text,
    // which is empty when the whole text shows, or with the name of an unexpected box.
    QString cut = QStringLiteral("<no box>");
    QString text;
    // Set up before bring() is called, since a modal box can hold bring() in its own event loop
    // until something closes it.
    testsupport::ModalAnswer answer(
        [&](QWidget *modal) {
            auto *shown = qobject_cast<QMessageBox *>(modal);
            cut = shown->objectName() == box ? testsupport::cutMessageText(shown)
                                             : QStringLiteral("another box: ") + shown->objectName();
            text = shown->text();
            // Closes the box by its refusing way out, after its name and text have been read, so
            // that a bring() still waiting on it can return.
            shown->reject();
        },
        "QMessageBox");
    bring(m_dir.path());
    QTRY_VERIFY(answer.answered());
    QVERIFY2(cut.isEmpty(), qPrintable(cut + QStringLiteral(": ") + text));
}

void TestMessageBoxes::everyBoxOfTheProgramHasACase()
{
    QStringList cased;
    for (const Case &each : cases())
        cased.append(each.box);
    // Sorted like the list from the sources, so the order of the cases does not matter and a
    // missing, extra or repeated name shows as a difference.
    cased.sort();
    QCOMPARE(boxesInTheSources(), cased);
}

FORMWREN_TEST_MAIN_WITH_APP(TestMessageBoxes, TApplication)
#include "tst_messageboxes.moc"
