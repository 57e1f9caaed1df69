/*
 * Checks INI text handling at two levels: IniDocument, which parses and edits bytes in memory, and
 * TIniFile, which reads and writes such text in a file. The document tests compare whole byte
 * arrays, so a change to an unrelated line shows up at once. The file tests work in a
 * configuration folder that init() prepares anew before each data row, and they look at the
 * folder's listing as well as the file's bytes. Failures are tested for what they leave behind: a
 * refused edit or write must keep the old content.
 */
#include "Error.h"
#include "IniFile.h"
#include "TestFiles.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <optional>

// Lets a table column hold an optional value, so that a row can tell a key that is absent from a
// key whose value is empty.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// Travels through the test table as an int and is cast back in the test, so it needs no metatype
// declaration.
enum class Edit { Set, RemoveKey, RemoveSectionIfEmpty };

using testsupport::fileBytes;

// Creates the folders above the file first; mkpath also succeeds when they already exist.
void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    testsupport::writeBytes(path, bytes);
}

// Shared sample that mixes CRLF with one bare LF, has blanks around a key and its value, holds
// bytes that are not UTF-8 and ends without a line break. Two tables build their expected result
// by replacing the exact text of the first run line. If that line is changed here, the replacement
// finds nothing and the expected bytes equal the input, so change both places together.
const QByteArray kSettings = QByteArrayLiteral("; Formwren settings\r\n"
                                               "\r\n"
                                               "[Window]\r\n"
                                               "Left = 10\r\n"
                                               "# kept as written\n"
                                               "Top=20\r\n"
                                               "\r\n"
                                               "[PROGRAM]\r\n"
                                               "  first run = 1   \r\n"
                                               "other=\xff\xfe bytes\r\n"
                                               "\r\n"
                                               "[Last]\r\n"
                                               "k=v");

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readsValues_data();
    void readsValues();
    void anUneditedDocumentIsWrittenBackByteForByte_data();
    void anUneditedDocumentIsWrittenBackByteForByte();
    void randomBytesNeverBreakTheReader();
    void editsChangeOnlyTheirOwnLines_data();
    void editsChangeOnlyTheirOwnLines();
    void refusesNamesAndValuesThatWouldChangeTheStructure_data();
    void refusesNamesAndValuesThatWouldChangeTheStructure();
    void listsTheKeysOfASection();

    void resolvesANameWithoutAFolder_data();
    void resolvesANameWithoutAFolder();
    void readingGivesTheDefaultAndChangesNothing_data();
    void readingGivesTheDefaultAndChangesNothing();
    void writingKeepsEverythingElseByteForByte_data();
    void writingKeepsEverythingElseByteForByte();
    void writingCreatesTheFileAndItsFolder();
    void aFailedWriteLeavesTheOldFile_data();
    void aFailedWriteLeavesTheOldFile();
    void aLargeFileWithInvalidUtf8IsReadAndKeptUpToTheLimit_data();
    void aLargeFileWithInvalidUtf8IsReadAndKeptUpToTheLimit();

private:
    // Set by init(); it is the folder in which the file tests expect a bare name such as
    // formwren.ini to be found.
    QString m_config;
};

// QTest calls this before each test function and again for each of its data rows, so a file
// written by one row is not there for the next.
void TestIniFile::init()
{
    testsupport::testFolders().reset({testsupport::Folder::ConfigHome});
    m_config = testsupport::testFolders().path(testsupport::Folder::ConfigHome);
}

void TestIniFile::readsValues_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<std::optional<QByteArray>>("expected");

    // An empty optional means that the key was not found, which differs from the empty value that
    // the row with k= expects.
    const std::optional<QByteArray> none;
    QTest::newRow("an empty document has nothing")
        << QByteArray() << QByteArray("PROGRAM") << QByteArray("first run") << none;
    QTest::newRow("section and key names compare without regard to case")
        << QByteArray("[Program]\r\nFIRST RUN=0\r\n") << QByteArray("PROGRAM") << QByteArray("first run")
        << std::optional<QByteArray>("0");
    QTest::newRow("blanks around the names, the equals sign and the value are ignored")
        << QByteArray("[ PROGRAM ]\r\n \t first run  =   0  \t\r\n") << QByteArray("PROGRAM") << QByteArray("first run")
        << std::optional<QByteArray>("0");
    QTest::newRow("a value keeps the blanks inside it") << QByteArray("[A]\nk = a  b c \n") << QByteArray("A")
                                                        << QByteArray("k") << std::optional<QByteArray>("a  b c");
    QTest::newRow("an empty value is a value")
        << QByteArray("[A]\nk=\n") << QByteArray("A") << QByteArray("k") << std::optional<QByteArray>("");
    QTest::newRow("a key of another section is not seen")
        << QByteArray("[A]\nk=1\n[B]\nj=2\n") << QByteArray("B") << QByteArray("k") << none;
    // Text ahead of the first header is in no section, so asking for k in A must not fall back to
    // it.
    QTest::newRow("a key before any section belongs to none")
        << QByteArray("k=1\n[A]\n") << QByteArray("A") << QByteArray("k") << none;
    QTest::newRow("comment lines are not keys")
        << QByteArray("[A]\n;k=1\n# k=2\n") << QByteArray("A") << QByteArray("k") << none;
    // The two keys differ in case and still count as equal, so the earlier line wins and K=2 is
    // not seen.
    QTest::newRow("the first of two equal keys counts")
        << QByteArray("[A]\nk=1\nK=2\n") << QByteArray("A") << QByteArray("k") << std::optional<QByteArray>("1");
    // The second header is spelled [a], yet both parts form one section for a lookup: z is found
    // although [B] lies between them.
    QTest::newRow("a section named twice is searched in both places")
        << QByteArray("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n") << QByteArray("A") << QByteArray("z")
        << std::optional<QByteArray>("3");
    QTest::newRow("a desktop key file keeps slashes, dots and semicolons")
        << QByteArray("[Default Applications]\ntext/x-form.data=formwren.desktop;other.desktop;\n")
        << QByteArray("Default Applications") << QByteArray("text/x-form.data")
        << std::optional<QByteArray>("formwren.desktop;other.desktop;");
    QTest::newRow("a byte order mark does not hide the first section")
        << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n") << QByteArray("A") << QByteArray("k")
        << std::optional<QByteArray>("1");
    // The length is given because the data holds a zero byte, at which a plain literal would be
    // cut off. It is 4 bytes for the header line, 2 for k=, 4 for the value and 1 for the line
    // break, 11 in all.
    QTest::newRow("bytes that are not UTF-8 are read as they are")
        << QByteArray("[A]\nk=\xff\xfe\x00z\n", 11) << QByteArray("A") << QByteArray("k")
        << std::optional<QByteArray>(QByteArray("\xff\xfe\x00z", 4));
    // The broken header [B is passed over as an ordinary line, so section A goes on and j belongs
    // to it.
    QTest::newRow("a header without its closing bracket starts no section")
        << QByteArray("[A]\nk=1\n[B\nj=2\n") << QByteArray("A") << QByteArray("j") << std::optional<QByteArray>("2");
}

void TestIniFile::readsValues()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(std::optional<QByteArray>, expected);
    QCOMPARE(IniDocument::parse(document).value(section, key), expected);
}

// These documents are chosen for what a parser could lose when it splits text into lines and joins
// it again: the kind of line break, a missing last one, a byte order mark, a zero byte.
void TestIniFile::anUneditedDocumentIsWrittenBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("mixed line breaks and no final one") << kSettings;
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n");
    // A lone carriage return and a zero byte must survive as content; the explicit length of 15
    // keeps the bytes after the zero in the test.
    QTest::newRow("lone carriage returns, a zero byte and stray brackets")
        << QByteArray("[A\r=x\rk=\x00\r\n]\n\n\n", 15);
    QTest::newRow("only blank lines") << QByteArray("\n\r\n \t\n");
}

void TestIniFile::anUneditedDocumentIsWrittenBackByteForByte()
{
    QFETCH(QByteArray, document);
    QCOMPARE(IniDocument::parse(document).toBytes(), document);
}

void TestIniFile::randomBytesNeverBreakTheReader()
{
    // The seed is fixed, so a failing round fails again in the next run with the same bytes.
    QRandomGenerator random(20240611);
    // Most of these 16 characters have a meaning in the format, so random picks often form
    // headers, keys, comments and odd line ends. The last one is a zero byte, which is why the
    // length is given.
    const QByteArray alphabet("[]=;# \t\r\nAaZz/\xff\x00", 16);
    for (int round = 0; round < 2000; ++round) {
        // The upper bound is exclusive: lengths run from 0 to 199, so an empty document can come
        // up too.
        QByteArray bytes(random.bounded(0, 200), Qt::Uninitialized);
        for (char &c : bytes)
            c = alphabet.at(random.bounded(alphabet.size()));
        IniDocument document = IniDocument::parse(bytes);
        QCOMPARE(document.toBytes(), bytes);
        // Whatever the bytes are, with or without a section A or a final line break, a valid edit
        // must succeed and be readable afterwards.
        QCOMPARE(document.setValue("A", "k", "v"), IniDocument::EditResult::Done);
        QCOMPARE(document.value("a", "K"), std::optional<QByteArray>("v"));
        // Reading the written bytes again shows that the value is really in the text and not just
        // in the edited object, for example not swallowed by an unfinished last line.
        const IniDocument reread = IniDocument::parse(document.toBytes());
        QCOMPARE(reread.value("A", "k"), std::optional<QByteArray>("v"));
    }
}

void TestIniFile::editsChangeOnlyTheirOwnLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    const int set = int(Edit::Set);
    const int removeKey = int(Edit::RemoveKey);
    const int removeSection = int(Edit::RemoveSectionIfEmpty);

    // An empty document has no line break to copy, so the CRLF that the test passes to parse is
    // used.
    QTest::newRow("a first value makes the section in an empty document")
        << QByteArray() << set << QByteArray("PROGRAM") << QByteArray("first run") << QByteArray("0")
        << QByteArray("[PROGRAM]\r\nfirst run=0\r\n");
    // The section and key are asked for in another case, and the file's own spelling stays. The
    // blanks before the value are kept, while the three after the old value go with it.
    QTest::newRow("a changed value keeps the key's spelling, its blanks and every other line")
        << kSettings << set << QByteArray("program") << QByteArray("FIRST RUN") << QByteArray("0")
        << QByteArray(kSettings).replace("  first run = 1   \r\n", "  first run = 0\r\n");
    QTest::newRow("a value with blanks is stored whole")
        << QByteArray("[A]\nk=1\n") << set << QByteArray("A") << QByteArray("k") << QByteArray("two words")
        << QByteArray("[A]\nk=two words\n");
    // The key goes directly after a=1, ahead of the comment, so the comment and the blank line
    // keep their place before [B].
    QTest::newRow("a new key goes after the section's last key, before its blank line")
        << QByteArray("[A]\na=1\n; note\n\n[B]\nb=2\n") << set << QByteArray("a") << QByteArray("c") << QByteArray("3")
        << QByteArray("[A]\na=1\nc=3\n; note\n\n[B]\nb=2\n");
    QTest::newRow("a new key in a section without keys goes under the section's comments")
        << QByteArray("[A]\n; about A\n\n[B]\n") << set << QByteArray("A") << QByteArray("k") << QByteArray("v")
        << QByteArray("[A]\n; about A\nk=v\n\n[B]\n");
    // The document uses LF, which wins over the CRLF passed to parse. The line a=1 first gets the
    // break it lacks, then come the blank line and the new section.
    QTest::newRow("a new section comes last, set apart by a blank line in the file's own line break")
        << QByteArray("[A]\na=1") << set << QByteArray("B") << QByteArray("b") << QByteArray("2")
        << QByteArray("[A]\na=1\n\n[B]\nb=2\n");
    // A plain LF after X=2 and its carriage return would merge with it into one CRLF, and the
    // carriage return would no longer belong to the line. The line is therefore closed with a full
    // CRLF, while the new key's own line ends in the file's LF.
    QTest::newRow("a last line ending in a lone carriage return keeps it when a key is added after it")
        << QByteArray("[keep]\nk=1\n[A]\nX=2\r") << set << QByteArray("A") << QByteArray("new") << QByteArray("v")
        << QByteArray("[keep]\nk=1\n[A]\nX=2\r\r\nnew=v\n");
    QTest::newRow("a desktop default is added without touching the other lists")
        << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                      "text/html=firefox.desktop\n")
        << set << QByteArray("Default Applications") << QByteArray("application/x-formwren-att")
        << QByteArray("formwren.desktop")
        << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                      "text/html=firefox.desktop\napplication/x-formwren-att=formwren.desktop\n");
    // Both k=1 and K=4 go, since names compare without case and [A] occurs twice. The k of section
    // B stays, and so does the second [A] header, although nothing is left below it.
    QTest::newRow("removing a key takes only its lines, in every section of that name")
        << QByteArray("[A]\nk=1\nj=2\n[B]\nk=3\n[A]\nK=4\n") << removeKey << QByteArray("A") << QByteArray("k")
        << QByteArray() << QByteArray("[A]\nj=2\n[B]\nk=3\n[A]\n");
    QTest::newRow("removing a key that is not there changes nothing")
        << QByteArray("[A]\nj=2\n") << removeKey << QByteArray("A") << QByteArray("k") << QByteArray()
        << QByteArray("[A]\nj=2\n");
    // The blank line after the header is removed with it, so the next section moves up to the
    // start of the file.
    QTest::newRow("an empty section goes with its blank lines")
        << QByteArray("[Added Associations]\n\n[Default Applications]\nx/y=z.desktop\n") << removeSection
        << QByteArray("added associations") << QByteArray() << QByteArray()
        << QByteArray("[Default Applications]\nx/y=z.desktop\n");
    // No blank line follows the last section, so the one that set it apart goes instead; otherwise
    // the file would end in a stray blank line.
    QTest::newRow("an empty last section takes the blank line before it")
        << QByteArray("[A]\na=1\n\n[B]\n") << removeSection << QByteArray("B") << QByteArray() << QByteArray()
        << QByteArray("[A]\na=1\n");
    QTest::newRow("a section that holds a comment is not empty")
        << QByteArray("[A]\n# keep\n[B]\n") << removeSection << QByteArray("A") << QByteArray() << QByteArray()
        << QByteArray("[A]\n# keep\n[B]\n");
}

void TestIniFile::editsChangeOnlyTheirOwnLines()
{
    QFETCH(QByteArray, before);
    QFETCH(int, edit);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);

    // CRLF is the break for a document that has none of its own; the rows that use LF show that an
    // existing one takes precedence.
    IniDocument document = IniDocument::parse(before, LineBreak::CrLf);
    switch (Edit(edit)) {
    case Edit::Set:
        QCOMPARE(document.setValue(section, key, value), IniDocument::EditResult::Done);
        // The new value is read back from freshly parsed bytes, so an edit that looks right in
        // memory but is written wrongly fails here.
        QCOMPARE(IniDocument::parse(document.toBytes()).value(section, key), std::optional<QByteArray>(value));
        // Every other key of the section must read as it did before the edit. The edited key is
        // skipped without regard to case, because a row may spell it differently from the file.
        for (const QByteArray &other : IniDocument::parse(before).keys(section)) {
            if (other.compare(key, Qt::CaseInsensitive) != 0)
                QCOMPARE(IniDocument::parse(document.toBytes()).value(section, other),
                         IniDocument::parse(before).value(section, other));
        }
        break;
    case Edit::RemoveKey:
        // The expected return value follows from the row: removal reports true exactly when the
        // bytes are meant to change. For the key that is not there, before and after are equal, so
        // false is expected.
        QCOMPARE(document.removeKey(section, key), before != after);
        QCOMPARE(document.value(section, key), std::nullopt);
        break;
    case Edit::RemoveSectionIfEmpty:
        // Same rule as for removing a key: the section holding a comment must report false and
        // stay.
        QCOMPARE(document.removeSectionIfEmpty(section), before != after);
        break;
    }
    QCOMPARE(document.toBytes(), after);
}

void TestIniFile::refusesNamesAndValuesThatWouldChangeTheStructure_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("result");
    // Written as it is, this value would end its line and open a section B, so it is refused
    // rather than escaped or shortened.
    QTest::newRow("a line break in the value")
        << QByteArray("A") << QByteArray("k") << QByteArray("1\n[B]") << int(IniDocument::EditResult::InvalidValue);
    QTest::newRow("a carriage return in the value")
        << QByteArray("A") << QByteArray("k") << QByteArray("1\r") << int(IniDocument::EditResult::InvalidValue);
    QTest::newRow("an equals sign in the key")
        << QByteArray("A") << QByteArray("k=j") << QByteArray("1") << int(IniDocument::EditResult::InvalidKeyName);
    // The line would read as ; k=1, a comment, and the value could not be found again.
    QTest::newRow("a key that would read as a comment")
        << QByteArray("A") << QByteArray("; k") << QByteArray("1") << int(IniDocument::EditResult::InvalidKeyName);
    // A name made of blanks counts as empty, because blanks around a name are ignored when it is
    // read.
    QTest::newRow("an empty key") << QByteArray("A") << QByteArray("  ") << QByteArray("1")
                                  << int(IniDocument::EditResult::InvalidKeyName);
    // A header [A]B] could not be read back as the section A]B.
    QTest::newRow("a closing bracket in the section")
        << QByteArray("A]B") << QByteArray("k") << QByteArray("1") << int(IniDocument::EditResult::InvalidSectionName);
    QTest::newRow("an empty section") << QByteArray() << QByteArray("k") << QByteArray("1")
                                      << int(IniDocument::EditResult::InvalidSectionName);
}

void TestIniFile::refusesNamesAndValuesThatWouldChangeTheStructure()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(int, result);
    IniDocument document = IniDocument::parse(kSettings);
    QCOMPARE(int(document.setValue(section, key, value)), result);
    // A refused edit must leave the document untouched, without so much as a new section header.
    QCOMPARE(document.toBytes(), kSettings);
}

void TestIniFile::listsTheKeysOfASection()
{
    const IniDocument document = IniDocument::parse("[A]\nx/y=1\n;c=2\nz=3\n[B]\nq=4\n[a]\nX/Y=5\nw=6\n");
    // The keys of [A] and [a] are listed together in the order in which they first appear. X/Y
    // repeats x/y in another case, so it is left out and the first spelling is kept; the commented
    // c is no key.
    QCOMPARE(document.keys("A"), (QList<QByteArray>{"x/y", "z", "w"}));
    // An unknown section gives an empty list rather than an error; hasSection tells it apart from
    // a section without keys.
    QCOMPARE(document.keys("C"), QList<QByteArray>());
    QVERIFY(document.hasSection("b"));
    QVERIFY(!document.hasSection("C"));
}

void TestIniFile::resolvesANameWithoutAFolder_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString home = testsupport::homeFolder();
    QTest::newRow("a bare name lives in XDG_CONFIG_HOME")
        << QByteArray("/srv/conf") << QStringLiteral("formwren.ini") << QStringLiteral("/srv/conf/formwren.ini");
    // The variable is set to an empty string here, not removed, and that counts as having no
    // value.
    QTest::newRow("without XDG_CONFIG_HOME it lives in ~/.config")
        << QByteArray() << QStringLiteral("formwren.ini") << home + QStringLiteral("/.config/formwren.ini");
    // The XDG base directory rules accept absolute paths alone, so conf is not looked up in the
    // current folder.
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored")
        << QByteArray("conf") << QStringLiteral("formwren.ini") << home + QStringLiteral("/.config/formwren.ini");
    QTest::newRow("an absolute name stays where it is")
        << QByteArray("/srv/conf") << QStringLiteral("/tmp/x/a.ini") << QStringLiteral("/tmp/x/a.ini");
}

void TestIniFile::resolvesANameWithoutAFolder()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // This changes the environment of the whole process and must come before the TIniFile is made;
    // the paths are just compared, so /srv/conf need not exist.
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(TIniFile(name).FileName(), expected);
}

void TestIniFile::readingGivesTheDefaultAndChangesNothing_data()
{
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The empty optional means that no file is written at all, which is a different case from a
    // file without the section.
    QTest::newRow("a missing file gives the default") << std::optional<QByteArray>() << QStringLiteral("PROGRAM")
                                                      << QStringLiteral("first run") << QStringLiteral("dflt");
    QTest::newRow("a missing section gives the default")
        << std::optional<QByteArray>("[Other]\r\nfirst run=0\r\n") << QStringLiteral("PROGRAM")
        << QStringLiteral("first run") << QStringLiteral("dflt");
    QTest::newRow("a missing key gives the default")
        << std::optional<QByteArray>("[PROGRAM]\r\nfirst=0\r\n") << QStringLiteral("PROGRAM")
        << QStringLiteral("first run") << QStringLiteral("dflt");
    QTest::newRow("a key with a blank in its name is found in any case")
        << std::optional<QByteArray>(kSettings) << QStringLiteral("Program") << QStringLiteral("First Run")
        << QStringLiteral("1");
    QTest::newRow("a UTF-8 value is text") << std::optional<QByteArray>("[A]\nk=caf\xC3\xA9\n") << QStringLiteral("A")
                                           << QStringLiteral("k") << QStringLiteral("caf\u00E9");
}

void TestIniFile::readingGivesTheDefaultAndChangesNothing()
{
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_config + QStringLiteral("/formwren.ini");
    if (content)
        putFile(path, *content);
    // Hidden entries are listed too, so that a lock or temporary file with a leading dot would be
    // noticed. Comparing the listings shows that reading a missing file does not create it.
    const QStringList before = QDir(m_config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const TIniFile ini(QStringLiteral("formwren.ini"));
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("dflt")), expected);
    QCOMPARE(QDir(m_config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (content)
        QCOMPARE(fileBytes(path), *content);
}

void TestIniFile::writingKeepsEverythingElseByteForByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("the flag is replaced and the rest kept")
        << kSettings << QStringLiteral("0")
        << QByteArray(kSettings).replace("  first run = 1   \r\n", "  first run = 0\r\n");
    // The accented letter is one character in the QString and the two bytes C3 A9 in the file. The
    // section has no key yet, so the new line takes the CRLF of its header.
    QTest::newRow("a value with blanks and non-ASCII text is written as UTF-8")
        << QByteArray("[PROGRAM]\r\n") << QStringLiteral("a b \u00E9")
        << QByteArray("[PROGRAM]\r\nfirst run=a b \xC3\xA9\r\n");
}

void TestIniFile::writingKeepsEverythingElseByteForByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_config + QStringLiteral("/formwren.ini");
    putFile(path, before);
    TIniFile ini(QStringLiteral("formwren.ini"));
    ini.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), value);
    // The whole file is compared, which covers the comments, the mixed line breaks and the bytes
    // in kSettings that are not UTF-8; they must not be converted on the way through.
    QCOMPARE(fileBytes(path), after);
    QCOMPARE(ini.ReadString(QStringLiteral("program"), QStringLiteral("FIRST RUN"), QString()), value);
    // The settings file has to be the sole entry, so nothing used during the write may stay
    // behind.
    QCOMPARE(QDir(m_config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("formwren.ini")});
}

void TestIniFile::writingCreatesTheFileAndItsFolder()
{
    // Two levels are missing, not and yet, so creating just the last folder would not be enough.
    const QString folder = m_config + QStringLiteral("/not/yet");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    TIniFile ini(QStringLiteral("formwren.ini"));
    ini.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("0"));
    // A new file gets CRLF line breaks, as no existing text sets another style.
    QCOMPARE(fileBytes(folder + QStringLiteral("/formwren.ini")), QByteArray("[PROGRAM]\r\nfirst run=0\r\n"));
}

void TestIniFile::aFailedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    // The system's wording is left open: this reason matches the bracket that comes before any
    // explanation, while the other rows name theirs.
    QTest::newRow("a folder nobody may change") << QStringLiteral("immutable") << QStringLiteral("(");
    QTest::newRow("a folder that cannot be created")
        << QStringLiteral("under a file") << QStringLiteral("(Not a directory)");
    QTest::newRow("a value that would add lines")
        << QStringLiteral("line break") << QStringLiteral("(the value holds a line break)");
}

void TestIniFile::aFailedWriteLeavesTheOldFile()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QString path = m_config + QStringLiteral("/formwren.ini");
    QString value = QStringLiteral("0");
    putFile(path, kSettings);
    // Held in an optional because one row alone needs it, and so that the folder can be released
    // at a chosen point before the test ends.
    std::optional<testsupport::ImmutableFolder> immutable;
    // Each branch changes one thing about a write that would otherwise succeed: the folder, the
    // path or the value.
    if (where == QLatin1String("immutable")) {
        immutable.emplace(m_config);
        if (!immutable->ok())
            QSKIP("chattr +i is not available on this file system, so no folder is closed to root");
    } else if (where == QLatin1String("under a file")) {
        // Uses the settings file as if it were a folder, so the folder for the new path can't be
        // created.
        path = m_config + QStringLiteral("/formwren.ini/sub/formwren.ini");
    } else {
        // If this got through, the file would gain a line that reads as a section header.
        value = QStringLiteral("0\n[Injected]");
    }
    TIniFile ini(path);
    try {
        ini.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), value);
        QFAIL("the write was reported as done");
    } catch (const IniFileError &error) {
        // The message has to name the full path that was tried, which in the second row is the one
        // below the file and not the settings file itself.
        QVERIFY2(error.message().startsWith(QStringLiteral("Unable to write to ") + path + QStringLiteral(" (")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
    // Ends the folder's immutable state, if this row set it, before the content is checked.
    immutable.reset();
    // The original path is used here and not the path variable, which one row has pointed
    // elsewhere.
    QCOMPARE(fileBytes(m_config + QStringLiteral("/formwren.ini")), kSettings);
    QCOMPARE(QDir(m_config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("formwren.ini")});
}

void TestIniFile::aLargeFileWithInvalidUtf8IsReadAndKeptUpToTheLimit_data()
{
    QTest::addColumn<qsizetype>("extra");
    QTest::newRow("exactly the limit is read and written") << qsizetype(0);
    QTest::newRow("one byte over it is refused and kept") << qsizetype(1);
}

void TestIniFile::aLargeFileWithInvalidUtf8IsReadAndKeptUpToTheLimit()
{
    QFETCH(qsizetype, extra);
    QByteArray large = QByteArrayLiteral("[Big]\nline=");
    const QByteArray tail = QByteArrayLiteral("\n[PROGRAM]\nfirst run=1\n");
    // The filler makes up what the head of 11 bytes and the tail of 23 leave free, so the total is
    // kMaxBytes, or one byte more when extra is 1. The byte FF can't occur in valid UTF-8, so a
    // reader that decoded the whole file would damage it. The key looked for lies behind the
    // filler, so a reader that stopped early would miss it.
    large.append(TIniFile::kMaxBytes - large.size() - tail.size() + extra, '\xff');
    large.append(tail);
    QCOMPARE(large.size(), TIniFile::kMaxBytes + extra);
    const QString path = m_config + QStringLiteral("/formwren.ini");
    putFile(path, large);
    TIniFile ini(QStringLiteral("formwren.ini"));
    // Read keeps two cases apart that ReadString merges: an error, when the file can't be used,
    // and an empty optional, when the key is absent.
    const Result<std::optional<QString>> read = ini.Read(QStringLiteral("PROGRAM"), QStringLiteral("first run"));
    if (extra == 0) {
        QVERIFY(read);
        QCOMPARE(read->value_or(QString()), QStringLiteral("1"));
        // The new value is as long as the old one, so the file stays exactly at the limit after
        // the write.
        ini.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("0"));
        QCOMPARE(fileBytes(path), QByteArray(large).replace("first run=1", "first run=0"));
        return;
    }
    QVERIFY(!read);
    QCOMPARE(read.error().path, path);
    QCOMPARE(read.error().reason, QStringLiteral("it is larger than 1 MiB, far more than a settings file holds"));
    // ReadString has no way to report the refusal and gives the default, just as it does for a
    // missing file.
    QCOMPARE(ini.ReadString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    // Writing must fail too: going on as if the file were empty would replace all its content with
    // a single key.
    QVERIFY_THROWS_EXCEPTION(
        IniFileError, ini.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("0")));
    QVERIFY(fileBytes(path) == large);
}

FORMWREN_TEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
