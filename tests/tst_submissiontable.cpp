/*
 * Builds submissions by hand or reads them from a temporary file, and compares the resulting
 * table, cell or problem text byte for byte with a written-out expectation. The table tests follow
 * one path: a RowBuilder collects submissions and splits their form data into columns, take()
 * hands over a batch, SubmissionRows appends it, and an output turns the rows into CSV or JSON
 * Lines for a sink. The reader test goes the other way in, from bytes on disk through readSources
 * to a listener. Expected columns depend on the order in which submissions are added, so
 * reordering input changes the expected text too.
 */
#include "MailFixtures.h"
#include "SourceReader.h"
#include "SubmissionTable.h"
#include "TableExport.h"
#include "TestMain.h"

#include <QTemporaryDir>

using mailfixtures::attachment;
using mailfixtures::formMail;
using mailfixtures::kFromAndDate;
using mailfixtures::multipartMail;

namespace {

// The length is passed along, so zero bytes inside the text survive; built from the pointer alone,
// the array would end at the first one.
QByteArray bytesOf(const std::string &text) { return QByteArray(text.data(), qsizetype(text.size())); }

// The fields as "name=value" lines, for comparing in one go.
QByteArrayList fieldLines(std::string_view formData)
{
    QByteArrayList lines;
    // The "=" is added here for each field, so "flag" and "flag=" both come out as "flag=" and
    // cannot be told apart by this comparison.
    for (const table::Field &field : table::splitFields(formData))
        lines << bytesOf(field.name) + "=" + bytesOf(field.value);
    return lines;
}

// Leaves the other members at their defaults: such a submission has an empty message cell in CSV
// and null in JSON.
table::Submission bare(const std::string &file, const std::string &formData)
{
    table::Submission submission;
    submission.file = file;
    submission.formData = formData;
    return submission;
}

// The submissions as one table in `format`, handed to `sink` as it is made
// (collected and returned without one).
QByteArray written(submissionset::ExportFormat format, const std::vector<table::Submission> &submissions,
                   const submissionset::TableOutput::Sink &sink = {})
{
    // Declared before the output because the fallback sink refers to it. With a sink passed in,
    // nothing is written here and the function returns an empty array.
    std::string out;
    submissionset::RowBuilder builder(false);
    for (const table::Submission &submission : submissions)
        builder.add(submission);
    // The whole batch is in the table before the header is written, because a later submission can
    // still add columns and the header has to name them all.
    submissionset::SubmissionRows rows;
    rows.append(builder.take());
    const auto output = submissionset::makeOutput(
        format, sink ? sink : [&out](std::string_view text) { out.append(text); });
    // The order is fixed: header once, then the rows, then finish. The text arrives in pieces, so
    // `out` is read only after finish.
    output->header(rows);
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        output->row(rows, rows.row(row));
    output->finish();
    return bytesOf(out);
}

// What the reader makes of one file holding `bytes`.
struct Collected : submissions::ReadListener
{
    QStringList submissions; // "message attachment formData"
    QStringList problems;    // "error: text", "warning: text" or "note: text"
    void submission(table::Submission &&s) override
    {
        // A file that is itself the form data has message 0 and no attachment name, which gives
        // two blanks in a row: "0  a=1".
        submissions << QString::fromStdString(std::to_string(s.message) + " " + s.attachment + " " + s.formData);
    }
    void problem(submissions::Problem &&problem) override
    {
        // Problems of a kind that is neither error nor warning fall through to "note: ", so a new
        // kind would show up here as a note.
        problems << QString::fromStdString((problem.kind == submissions::Problem::Kind::Error         ? "error: "
                                                : problem.kind == submissions::Problem::Kind::Warning ? "warning: "
                                                                                                      : "note: ")
                                           + problem.text.english());
    }
};

} // namespace

// The submissions-to-table rules: splitting, code pages, CSV and JSON Lines,
// and what a file of each kind adds.
class TestSubmissionTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test itself; it fills the rows for the slot with the same name before the ending.
    void splitsAtRawSeparatorsBeforeDecoding_data();
    void splitsAtRawSeparatorsBeforeDecoding();
    void writesOneCsvTableWithColumnsInFirstAppearanceOrder();
    void quotesCsvCellsOnlyWhenNeededAndDefusesFormulas_data();
    void quotesCsvCellsOnlyWhenNeededAndDefusesFormulas();
    void writesJsonLinesWithRepeatsKept();
    void collectsMailsAttachmentsAndReportsProblems();
    void writesTablesInPiecesAsTheyAreMade();
    void writesACellOfMegabytesInPiecesAndWhole();
    void readsARowAgainInAnotherEncoding();
};

void TestSubmissionTable::splitsAtRawSeparatorsBeforeDecoding_data()
{
    // The test fetches the columns by these names and types, so a change here has to be made in
    // its QFETCH lines as well.
    QTest::addColumn<QByteArray>("formData");
    QTest::addColumn<QByteArrayList>("fields");
    // The raw & gives two fields and the first raw = in each parts name from value; only then does
    // %3D become "=" inside the name "a=b" and %26 become "&" inside the value "c&d". Decoding
    // first would give three fields. A raw + is a blank, while %2B is a plus.
    QTest::newRow("names and values are decoded after the split")
        << QByteArray("a%3Db=c%26d&e+f=g%2Bh") << QByteArrayList{"a=b=c&d", "e f=g+h"};
    // Name "x", value "1=2". The joined line would look the same if the last = had split it, so
    // the row mainly shows that nothing is lost.
    QTest::newRow("only the first raw = splits") << QByteArray("x=1=2") << QByteArrayList{"x=1=2"};
    QTest::newRow("a field without = has an empty value") << QByteArray("flag&y=") << QByteArrayList{"flag=", "y="};
    QTest::newRow("empty fields are skipped") << QByteArray("&a=1&&b=2&") << QByteArrayList{"a=1", "b=2"};
    // The % before & has no two hex digits after it and stays. The bytes E9 74 C3 are not UTF-8,
    // so they are read as Windows-1252 and come out as C3 A9, "t" and C3 83.
    QTest::newRow("the mended rule keeps a lone % and reads lower-case digits")
        << QByteArray("p=100%&q=%e9t%C3") << QByteArrayList{"p=100%", "q=\xC3\xA9t\xC3\x83"};
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("n=J%C3%BCrg") << QByteArrayList{"n=J\xC3\xBCrg"};
    // C3 BC alone would be a UTF-8 "ü", but 80 E9 in the other field is not UTF-8. The encoding is
    // chosen for the submission as a whole, so C3 BC becomes the two characters "Ã¼" and 80
    // becomes the euro sign.
    QTest::newRow("one byte outside UTF-8 makes the whole submission Windows-1252")
        << QByteArray("a=%C3%BC&b=%80%E9") << QByteArrayList{"a=\xC3\x83\xC2\xBC", "b=\xE2\x82\xAC\xC3\xA9"};
    // The raw CR LF LF after "b=2" is dropped, while %0D%0A is still escaped at that point and
    // ends up in the value of "a".
    QTest::newRow("line breaks at the end are the file's, encoded ones the form's")
        << QByteArray("a=1%0D%0A&b=2\r\n\n") << QByteArrayList{"a=1\r\n", "b=2"};
    QTest::newRow("an empty submission has no fields") << QByteArray("\r\n") << QByteArrayList{};
}

void TestSubmissionTable::splitsAtRawSeparatorsBeforeDecoding()
{
    QFETCH(QByteArray, formData);
    QFETCH(QByteArrayList, fields);
    QCOMPARE(fieldLines(std::string_view(formData.constData(), std::size_t(formData.size()))), fields);
}

void TestSubmissionTable::writesOneCsvTableWithColumnsInFirstAppearanceOrder()
{
    // The field "c" comes twice here. The second value needs a column of its own, "field[2]:c", or
    // it would overwrite or lose the first.
    table::Submission fromMail = bare("box.mbox", "b=2&c=x&c=y");
    fromMail.message = 2;
    fromMail.date = "2026-12-15T09:11:12Z";
    fromMail.dateOrigin = "header";
    fromMail.from = "ana@example.org";
    fromMail.attachment = "Postdata.att";
    // The first submission brings columns a and b; the second finds b and adds c and the second c,
    // so its row starts its fields with an empty a. Empty form data still gives a row. The byte E9
    // in the last file name is not UTF-8 and is written as the four characters \xE9, which keeps
    // the table valid UTF-8.
    const QByteArray csv = written(submissionset::ExportFormat::Csv,
                                   {bare("one.att", "a=1&b=1"), fromMail, bare("caf\xE9.att", "")});
    QCOMPARE(csv,
             QByteArray("file,message,date,from,subject,attachment,encoding,date_origin,field:a,field:b,field:c,"
                        "field[2]:c\r\n"
                        "one.att,,,,,,windows-1252,,1,1,,\r\n"
                        "box.mbox,2,2026-12-15T09:11:12Z,ana@example.org,,Postdata.att,windows-1252,header,,2,x,y\r\n"
                        "caf\\xE9.att,,,,,,windows-1252,,,,,\r\n"));
}

void TestSubmissionTable::quotesCsvCellsOnlyWhenNeededAndDefusesFormulas_data()
{
    // "csv" is the result with the default cell style and "raw" the one with CsvCells::Raw. They
    // differ by the leading ' alone; quoting is the same in both.
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("raw");
    QTest::newRow("plain text with blanks stays") << QByteArray(" a b ") << QByteArray(" a b ") << QByteArray(" a b ");
    QTest::newRow("a comma is quoted") << QByteArray("a,b") << QByteArray("\"a,b\"") << QByteArray("\"a,b\"");
    QTest::newRow("quotes are doubled") << QByteArray("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"")
                                        << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("CR and LF are quoted")
        << QByteArray("a\r\nb") << QByteArray("\"a\r\nb\"") << QByteArray("\"a\r\nb\"");
    QTest::newRow("an empty cell stays empty") << QByteArray() << QByteArray() << QByteArray();
    // The ' goes in front of the value before the quotes are put around it. Outside the quotes it
    // would break the CSV cell.
    QTest::newRow("a formula gets a leading quote mark")
        << QByteArray("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"")
        << QByteArray("\"=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("so does a cell starting with +") << QByteArray("+1") << QByteArray("'+1") << QByteArray("+1");
    QTest::newRow("so does a cell starting with -") << QByteArray("-2+3") << QByteArray("'-2+3") << QByteArray("-2+3");
    QTest::newRow("so does a cell starting with @")
        << QByteArray("@SUM(A1)") << QByteArray("'@SUM(A1)") << QByteArray("@SUM(A1)");
    // A tab calls for the leading mark but not for quotes, unlike the CR below, which needs both.
    QTest::newRow("so does a cell starting with a tab")
        << QByteArray("\t=1") << QByteArray("'\t=1") << QByteArray("\t=1");
    QTest::newRow("so does a cell starting with a CR, inside its quotes")
        << QByteArray("\r=1") << QByteArray("\"'\r=1\"") << QByteArray("\"\r=1\"");
    QTest::newRow("an = later in the cell is left alone")
        << QByteArray("a=b") << QByteArray("a=b") << QByteArray("a=b");
}

void TestSubmissionTable::quotesCsvCellsOnlyWhenNeededAndDefusesFormulas()
{
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, raw);
    const std::string_view text(cell.constData(), std::size_t(cell.size()));
    std::string out;
    table::appendCsvField(out, text);
    QCOMPARE(bytesOf(out), csv);
    // appendCsvField adds to the end of the string, so the first result has to go before the
    // second call.
    out.clear();
    table::appendCsvField(out, text, table::CsvCells::Raw);
    QCOMPARE(bytesOf(out), raw);
}

void TestSubmissionTable::writesJsonLinesWithRepeatsKept()
{
    table::Submission fromMail = bare("a \"b\".eml", "c=x&c=%0Ay%5C&t=%09%01");
    fromMail.message = 1;
    fromMail.attachment = "Postdata.att";
    // Fields are written as a list of pairs, so both values of "c" stay in order under the same
    // name. The message number left unset is null, not 0.
    const QByteArray json = written(submissionset::ExportFormat::JsonLines, {bare("one.att", "a=1"), fromMail});
    QCOMPARE(json,
             QByteArray("{\"file\":\"one.att\",\"message\":null,\"date\":\"\",\"from\":\"\",\"subject\":\"\","
                        "\"attachment\":\"\",\"encoding\":\"windows-1252\",\"date_origin\":\"\","
                        "\"fields\":[[\"a\",\"1\"]]}\n"
                        "{\"file\":\"a \\\"b\\\".eml\",\"message\":1,\"date\":\"\",\"from\":\"\",\"subject\":\"\","
                        "\"attachment\":\"Postdata.att\",\"encoding\":\"windows-1252\",\"date_origin\":\"\",\"fields\":"
                        "[[\"c\",\"x\"],[\"c\",\"\\ny\\\\\"],"
                        "[\"t\",\"\\t\\u0001\"]]}\n"));
}

void TestSubmissionTable::collectsMailsAttachmentsAndReportsProblems()
{
    // The second name ends in capitals to show that the ending is matched in either case.
    const QByteArray mail = multipartMail(kFromAndDate,
                                          {attachment("Postdata.att", "a=1"), attachment("second.ATT", "a=2")});
    // replace works in place, so it runs on a copy and `mail` keeps its CR LF ends for the other
    // cases. The second message has plain text only and leads to the note about a missing form
    // attachment.
    QByteArray mbox = "From x Tue Dec 15 10:00:00 2026\n" + QByteArray(mail).replace("\r\n", "\n")
        + "\nFrom x Tue Dec 15 10:00:00 2026\nFrom: b@x\nSubject: nothing\n\nhello\n";
    // With 200 bytes of value, the cut made 60 bytes after the attachment's name falls well before
    // the end of the part.
    const QByteArray cut = formMail("name=" + QByteArray(200, 'x'));
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QStringList submissions; // "message attachment formData"
        QStringList problems;    // "error: text" or "note: text"
    };
    // The number in front of a submission is the mail's position in its file, and a refused mail
    // still counts: with 30000 parts in message 1, the next mail's attachments are numbered 2 and
    // the one without a form is message 3. In the base64 case YT0x is "a=1" and JmI9Mg is "&b=2";
    // decoding goes on past the padding in the middle, so both halves are kept. The binary case
    // passes its length because it holds a zero byte.
    const QList<Case> cases = {
        {"a bare attachment is one submission", "a=1", {"0  a=1"}, {}},
        {"an empty file is no form", "", {}, {"note: it is empty: no form data"}},
        {"a binary file is no form", QByteArray("a=\0\x01\x02", 5), {}, {"note: it holds binary data, not form data"}},
        {"a mail gives its attachments in order", mail, {"1 Postdata.att a=1", "1 second.ATT a=2"}, {}},
        {"an mbox numbers its mails and notes one without a form",
         mbox,
         {"1 Postdata.att a=1", "1 second.ATT a=2"},
         {"note: message 2 has no form attachment"}},
        {"a damaged base64 attachment is added whole with a warning",
         mailfixtures::formPartMail("Content-Transfer-Encoding: base64\r\n", "YT0x====JmI9Mg"),
         {"1  a=1&b=2"},
         {"warning: the mail, form attachment 1: base64 without its padding at the end, base64 padding before the "
          "end; decoded as far as it goes"}},
        {"a mail with bare CR line ends is read",
         QByteArray(mail).replace("\r\n", "\r"),
         {"1 Postdata.att a=1", "1 second.ATT a=2"},
         {}},
        {"a mail over a limit adds nothing and is an error",
         mailfixtures::mailWithParts(30000),
         {},
         {"error: the mail has more parts than the limit of 25,000"}},
        {"an mbox's mail over a limit is refused alone",
         "From x Tue Dec 15 10:00:00 2026\n" + QByteArray(mailfixtures::mailWithParts(30000)).replace("\r\n", "\n")
             + "\n" + mbox,
         {"2 Postdata.att a=1", "2 second.ATT a=2"},
         {"error: message 1 is damaged: it has more parts than the limit of 25,000, and is not read",
          "note: message 3 has no form attachment"}},
        {"a damaged mail adds nothing and is an error",
         cut.left(cut.indexOf("Postdata.att") + 60),
         {},
         {"error: the mail is damaged: it ends before its last part does"}},
    };
    const QTemporaryDir folder;
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("f"));
        QFile file(path);
        // The cases share one file name, so Truncate is needed, or a short case would keep the
        // tail of a longer one before it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(c.bytes) == c.bytes.size());
        // Closing writes out what is still buffered, before readSources opens the same path.
        file.close();
        // A fresh listener for each case, since the lists only grow. Submissions and problems are
        // compared separately; the order between the two is not checked.
        Collected collected;
        submissions::readSources({QFile::encodeName(path).toStdString()}, collected);
        QVERIFY2(collected.submissions == c.submissions, c.name);
        // The cases are a plain loop and not data rows, so the message has to carry the case's
        // name and the problems found.
        QVERIFY2(collected.problems == c.problems,
                 qPrintable(QString::fromLatin1(c.name) + ": " + collected.problems.join(u'|')));
    }
}

// Thousands of submissions, each with a field name of its own: the table
// reaches the sink in pieces of about a buffer, each row with one cell per
// name.
void TestSubmissionTable::writesTablesInPiecesAsTheyAreMade()
{
    constexpr int kSubmissions = 3000;
    QList<QByteArray> pieces;
    // The view does not own its characters, so each piece is copied before the sink returns.
    const auto sink = [&pieces](std::string_view piece) {
        pieces.append(QByteArray(piece.data(), qsizetype(piece.size())));
    };
    std::vector<table::Submission> submissions;
    // Each submission adds one column, giving 3000 rows of 3000 field cells, nearly all empty:
    // about 9 MB of commas alone.
    for (int i = 0; i < kSubmissions; ++i)
        submissions.push_back(bare("f", "name" + std::to_string(i) + "=" + std::to_string(i)));
    written(submissionset::ExportFormat::Csv, submissions, sink);
    QVERIFY(pieces.size() > 10);
    // This limit is what shows that the table is not gathered whole first; the count above would
    // also pass with one large piece among small ones.
    for (const QByteArray &piece : pieces)
        QVERIFY(piece.size() < 300 * 1024);
    // 3000 rows, the header, and the empty piece after the last line feed make 3002.
    const QByteArrayList lines = pieces.join().split('\n');
    QCOMPARE(lines.size(), kSubmissions + 2);
    // Looks at rows 0, 499 and so on up to 2994, seven in all, because splitting each of the 3000
    // long lines would be slow.
    for (int i = 0; i < kSubmissions; i += 499) {
        const QByteArrayList cells = lines[i + 1].chopped(1).split(',');
        QCOMPARE(cells.size(), 8 + kSubmissions);
        QCOMPARE(cells[8 + i], QByteArray::number(i));
        QCOMPARE(cells[6], "windows-1252");
        // Of the eight source cells, file and encoding are filled and six are empty. Of the 3000
        // field cells all but the row's own are empty.
        QCOMPARE(cells.count(QByteArray()), 6 + kSubmissions - 1);
    }
}

// One cell of megabytes, with quotes and a formula's sign in front: it reads
// back whole, quoted and defused.
void TestSubmissionTable::writesACellOfMegabytesInPiecesAndWhole()
{
    // One "=" and 512000 times six bytes, about 3 MB.
    QByteArray value = "=" + QByteArray("a\"b,c ").repeated(500 * 1024);
    // replace changes `value` itself, so from here on it holds %22 where the quotes were. The form
    // data starts "note==a": the first = splits, and the second is the formula sign that starts
    // the value.
    const table::Submission submission = bare("f", "note=" + value.replace("\"", "%22").toStdString());
    const QByteArray csv = written(submissionset::ExportFormat::Csv, {submission});
    // Each %22 is now written as the doubled quote CSV asks for, and the ' stands inside the
    // opening quote.
    const QByteArray cell = "\"'" + value.replace("%22", "\"\"") + "\"";
    QCOMPARE(csv,
             "file,message,date,from,subject,attachment,encoding,date_origin,field:note\r\nf,,,,,,windows-1252,," + cell
                 + "\r\n");
}

// A row read again in the encoding a user chooses: its values and encoding
// cell change, its source cells stay, a field name read otherwise gets a
// column of its own at the end, and rows a builder makes later find their
// columns by name, the new one included.
void TestSubmissionTable::readsARowAgainInAnotherEncoding()
{
    using namespace submissionset;
    // Windows-1251 bytes: "Иван", "Москва", and the name "имя".
    table::Submission cyrillic = bare("box.mbox", "name=%C8%E2%E0%ED&city=%CC%EE%F1%EA%E2%E0&%E8%EC%FF=%C8");
    cyrillic.message = 3;
    cyrillic.from = "Anna <anna@example.org>";
    cyrillic.date = "2026-01-02T03:04:05Z";
    cyrillic.dateOrigin = "envelope";
    cyrillic.charset = "windows-1252"; // as the mail part says, wrongly
    // This builder lives through the whole test, because its own column numbering has to carry
    // over to the second take().
    RowBuilder builder;
    builder.add(cyrillic);
    builder.add(bare("one.att", "name=x"));
    SubmissionRows rows;
    rows.append(builder.take());
    QCOMPARE(rows.cell(0, Encoding), "windows-1252");
    QCOMPARE(rows.cell(0, FixedColumns), "\xC3\x88\xC3\xA2\xC3\xA0\xC3\xAD");
    // The source columns plus three: name, city, and the third name as Windows-1252 reads it. It
    // is also the index the next new column will get.
    const std::size_t before = rows.columnCount();

    // Gives back a batch and leaves the table as it is; replaceRow is the step that puts it in.
    Batch again = rows.redecode(0, charset::Encoding::Windows1251);
    QCOMPARE(rows.cell(0, Encoding), "windows-1252"); // nothing changes before replaceRow
    // "name" and "city" are ASCII and read the same in both encodings, so only the third name is
    // new.
    QCOMPARE(again.columns.size(), std::size_t(1));
    QCOMPARE(again.columns[0].name, "\xD0\xB8\xD0\xBC\xD1\x8F");
    rows.replaceRow(0, std::move(again));
    QCOMPARE(rows.columnCount(), before + 1);
    QCOMPARE(rows.columnName(before), "field:\xD0\xB8\xD0\xBC\xD1\x8F");
    const Row &row = rows.row(0);
    QCOMPARE(row.encoding, charset::Encoding::Windows1251);
    QCOMPARE(rows.cell(0, Encoding), "windows-1251");
    QCOMPARE(rows.cell(0, FixedColumns), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    QCOMPARE(rows.cell(0, FixedColumns + 1), "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0");
    // The column of the old name stays, now empty in this row, so the indexes of the columns after
    // it do not move.
    QCOMPARE(rows.cell(0, FixedColumns + 2), ""); // the name as Windows-1252 read it
    QCOMPARE(rows.cell(0, before), "\xD0\x98");
    QCOMPARE(rows.cellText(row, Message), "3");
    QCOMPARE(rows.cell(0, From), "Anna <anna@example.org>");
    QCOMPARE(rows.cell(0, DateOrigin), "envelope");
    // The raw form data is kept unchanged with the row; reading it again starts from these bytes,
    // not from cells already decoded.
    QCOMPARE(row.formData(), cyrillic.formData);
    QCOMPARE(rows.cell(1, FixedColumns), "x");

    // Read back as it was, the row needs no new column.
    QVERIFY(rows.redecode(0, charset::Encoding::Windows1252).columns.empty());

    // The builder goes on numbering its own columns: "имя" in UTF-8 is the
    // column added above, "later" one after it.
    builder.add(bare("two.att", "later=1&%D0%B8%D0%BC%D1%8F=2"));
    Batch next = builder.take();
    // The builder has not met either name, as the column from replaceRow was added to the table
    // and not to the builder.
    QCOMPARE(next.columns.size(), std::size_t(2));
    // Asked before the append, which moves the batch away. The table already has one of the two
    // names, so one is left.
    QCOMPARE(rows.newColumns(next), std::size_t(1));
    rows.append(std::move(next));
    QCOMPARE(rows.columnCount(), before + 2);
    QCOMPARE(rows.columnName(before + 1), "field:later");
    // The builder met "later" first, but the table puts it after the column it already had.
    // Matching by position would swap these two cells.
    QCOMPARE(rows.cell(2, before + 1), "1");
    QCOMPARE(rows.cell(2, before), "2");
    QCOMPARE(rows.cell(2, Encoding), "utf-8");
}

// The Q_OBJECT class is declared in this source file, so the code moc generates for it is included
// at the end, after the class.
FORMWREN_TEST_GUILESS_MAIN(TestSubmissionTable)
#include "tst_submissiontable.moc"
