/*
 * Checks that files, mbox files, maildirs and folders are read into one table, and that the table
 * is exported correctly. A listener receives the reader's callbacks, passes submissions to a row
 * builder and keeps problems and counts. After reading, the built rows are moved into a table,
 * which the tests compare as plain text lines or export to CSV and JSON Lines. Large generated
 * mbox files cover reading in pieces and a file that shrinks on the way.
 */
#include "SourceReader.h"
#include "SubmissionSetFixture.h"
#include "TableExport.h"
#include "TestMain.h"

#include <functional>
#include <unistd.h>

using submissionfixtures::SubmissionSet;

namespace {

QString text(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

// Collects what one call of readSources() reports. Submissions gather in the builder and reach
// rows only when readSet() takes them out at the end, so rows is still empty during the callbacks.
struct ReadSet : submissions::ReadListener
{
    submissionset::RowBuilder builder;
    submissionset::SubmissionRows rows;
    QStringList problems;
    submissions::SourceCounts counts;
    bool cancel = false;
    std::function<void(const submissions::Progress &)> onProgress;

    void submission(table::Submission &&submission) override { builder.add(submission); }
    void problem(submissions::Problem &&problem) override
    {
        // Keeps the file name without its folder, so the expected texts do not depend on where the
        // temporary folder lies.
        problems << QFileInfo(QString::fromStdString(problem.file)).fileName() + QStringLiteral(": ")
                + QString::fromStdString(problem.text.english());
    }
    void sourceRead(const submissions::SourceCounts &source) override { counts.add(source); }
    void progress(const submissions::Progress &progress) override
    {
        // Calling an empty std::function throws, and most tests set no handler.
        if (onProgress)
            onProgress(progress);
    }
    bool cancelled() override { return cancel; }
};

// Returns what readSources() returns: false for a cancelled reading, but true when single sources
// had problems. The rows built so far are taken over in both cases.
bool readSet(ReadSet &set, const QStringList &paths, const submissions::ReadOptions &options = {})
{
    std::vector<std::string> names;
    for (const QString &path : paths)
        names.push_back(QFile::encodeName(path).toStdString());
    // The names go in as encoded file-name bytes, the form the file system uses, and the listener
    // is called back during this call.
    const bool completed = submissions::readSources(names, set, options);
    set.rows.append(set.builder.take());
    return completed;
}

// Each row as "column=value" for the non-empty cells, the file's folder left out.
QStringList rowsOf(const submissionset::SubmissionRows &rows, const QString &base)
{
    QStringList lines;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        for (std::size_t column = 0; column < rows.columnCount(); ++column) {
            // A cell "<base>/saved/Postdata.att" becomes "saved/Postdata.att". Empty cells are
            // left out below, so an expected row lists just the columns that have a value.
            const QString cell = text(rows.cellText(rows.row(row), column)).remove(base + QLatin1Char('/'));
            if (!cell.isEmpty())
                cells << text(rows.columnName(column)) + QLatin1Char('=') + cell;
        }
        lines << cells.join(QLatin1Char(' '));
    }
    return lines;
}

QByteArray exported(const submissionset::SubmissionRows &rows, submissionset::ExportFormat format)
{
    const std::string bytes = submissionset::exportRows(rows, submissionset::allRows(rows), format);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Mails are numbered from 1, and the number is the value of the first field, so a row can be
// traced back to its mail. The padding of 2000 bytes makes the mails large enough to spread over
// many pieces.
QByteArray mboxOf(int mails)
{
    QByteArray mbox;
    for (int i = 1; i <= mails; ++i)
        mbox += submissionfixtures::mboxEntry(submissionfixtures::mailFrom(
            "m" + QByteArray::number(i) + "@example.org", "Tue, 15 Dec 2026 10:11:12 +0100", "Form",
            "n=" + QByteArray::number(i) + "&pad=" + QByteArray(2000, 'x')));
    return mbox;
}

} // namespace

// Reading files, mbox files, maildirs and folders as one table, and writing
// that table.
class TestSubmissionSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryKindOfSourceAsOneTable_data();
    void readsEveryKindOfSourceAsOneTable();
    void givesRepeatedNamesColumnsOfTheirOwn();
    void stopsWhenCancelled();
    void readsAnMboxInPiecesAsWhole();
    void reportsAFileThatShrinksWhileRead();
    void writesCsvWithFormulasDefusedOrRaw();
    void writesJsonLinesInTheFormsOrder();
};

void TestSubmissionSet::readsEveryKindOfSourceAsOneTable_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("problems");
    // Dates are expected in UTC, marked by the Z. The second "pet" gets the column "field[2]:pet"
    // instead of overwriting the first.
    const QString ana = QStringLiteral("file=inbox.mbox message=1 date=2026-12-15T09:11:12Z from=ana@example.org "
                                       "subject=First attachment=Postdata.att encoding=windows-1252 date_origin=header "
                                       "field:name=Ana field:colour=red "
                                       "field:pet=cat field[2]:pet=dog");
    // The message number counts mails, not forms: this is 3 because mail 2, which has no form, is
    // counted too. In "note==HYPERLINK" the first equals sign ends the column name and the second
    // begins the value.
    const QString bo = QStringLiteral("file=inbox.mbox message=3 date=2026-12-14T08:00:00Z from=bo@example.org "
                                      "subject=Second attachment=Postdata.att encoding=windows-1252 "
                                      "date_origin=header field:name=Bo field:age=10 "
                                      "field:note==HYPERLINK(\"x\")");
    QTest::newRow("an mbox gives its forms and notes a mail without one")
        << QStringList{QStringLiteral("inbox.mbox")} << QStringList{ana, bo}
        << QStringList{QStringLiteral("inbox.mbox: message 2 has no form attachment")};
    // In a maildir, tmp holds deliveries that are not finished, so nothing from there may become a
    // row.
    QTest::newRow("a maildir reads cur and new, not tmp")
        << QStringList{QStringLiteral("maildir")}
        << QStringList{QStringLiteral("file=maildir/cur/1.host:2,S message=1 date=2026-12-16T12:00:00Z "
                                      "from=cy@example.org subject=Third attachment=Postdata.att "
                                      "encoding=windows-1252 date_origin=header field:name=Cy "
                                      "field:age=9"),
                       QString::fromUtf8("file=maildir/new/2.host message=1 date=2026-12-16T13:00:00Z "
                                         "from=di@example.org subject=Fourth attachment=Postdata.att "
                                         "encoding=utf-8 date_origin=header "
                                         "field:name=D\xC3\xAE field:age=100")}
        << QStringList{};
    // The ending counts in capitals too, as f.EML shows. The bare .att comes from no mail, so its
    // message, date, sender and subject cells are empty and missing from the expected row.
    QTest::newRow("a folder gives its .att and .eml files at any depth; a bare one has no date")
        << QStringList{QStringLiteral("saved")}
        << QStringList{QStringLiteral("file=saved/Postdata.att encoding=windows-1252 field:name=Eve field:colour=+1"),
                       QStringLiteral("file=saved/deeper/f.EML message=1 date=2026-12-17T09:00:00Z "
                                      "from=fa@example.org subject=Fifth attachment=Postdata.att "
                                      "encoding=windows-1252 date_origin=header field:name=Fa")}
        << QStringList{};
    // The problem text is the system's own wording for a missing file. The reading goes on, and
    // the row of the second path is still expected.
    QTest::newRow("a missing path is reported and the rest still read")
        << QStringList{QStringLiteral("missing.att"), QStringLiteral("saved/Postdata.att")}
        << QStringList{QStringLiteral("file=saved/Postdata.att encoding=windows-1252 field:name=Eve field:colour=+1")}
        << QStringList{QStringLiteral("missing.att: No such file or directory")};
}

void TestSubmissionSet::readsEveryKindOfSourceAsOneTable()
{
    QFETCH(QStringList, parts);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, problems);
    const SubmissionSet set;
    QStringList paths;
    for (const QString &part : parts)
        paths << set.path() + QLatin1Char('/') + part;
    ReadSet read;
    // True even for the rows that expect problems, since a source that cannot be read does not end
    // the reading.
    QVERIFY(readSet(read, paths));
    QCOMPARE(rowsOf(read.rows, set.path()), rows);
    QCOMPARE(read.problems, problems);
}

void TestSubmissionSet::givesRepeatedNamesColumnsOfTheirOwn()
{
    const SubmissionSet set;
    ReadSet read;
    QVERIFY(readSet(read, {set.mbox(), set.saved()}));
    QStringList names;
    for (std::size_t column = 0; column < read.rows.columnCount(); ++column)
        names << text(read.rows.columnName(column));
    // The eight fixed columns come first, then field columns in the order the names are first met:
    // Ana brings name, colour and both pets, Bo adds age and note. The two saved forms bring no
    // new name.
    QCOMPARE(names,
             (QStringList{QStringLiteral("file"), QStringLiteral("message"), QStringLiteral("date"),
                          QStringLiteral("from"), QStringLiteral("subject"), QStringLiteral("attachment"),
                          QStringLiteral("encoding"), QStringLiteral("date_origin"), QStringLiteral("field:name"),
                          QStringLiteral("field:colour"), QStringLiteral("field:pet"), QStringLiteral("field[2]:pet"),
                          QStringLiteral("field:age"), QStringLiteral("field:note")}));
    QCOMPARE(text(read.rows.row(0).formData()), QStringLiteral("name=Ana&colour=red&pet=cat&pet=dog"));
    // Row 2 is Eve's, after the two from the mbox. The form data is kept as it was sent, so the
    // plus sign is still "%2B" and the line end of the file is there, while the table cell shows
    // "+1".
    QCOMPARE(text(read.rows.row(2).formData()), QStringLiteral("name=Eve&colour=%2B1\r\n"));
    // The mbox holds three mails and the folder one, which makes 4. The 4 submissions are two from
    // the mbox, one from the saved mail and one from the bare file, which is no mail.
    QCOMPARE(read.counts.mails, 4u);
    QCOMPARE(read.counts.submissions, 4u);
    QCOMPARE(read.counts.withoutForm, 1u);
    QCOMPARE(read.counts.passedOver, 1u); // notes.txt
}

void TestSubmissionSet::stopsWhenCancelled()
{
    const SubmissionSet set;
    ReadSet read;
    // Set before reading begins, so the result must be false and no row may come out of either
    // source.
    read.cancel = true;
    QVERIFY(!readSet(read, {set.mbox(), set.saved()}));
    QCOMPARE(read.rows.rowCount(), std::size_t(0));
}

void TestSubmissionSet::readsAnMboxInPiecesAsWhole()
{
    // Pieces of 64 KiB, mails of about 3 KiB: most pieces end inside a mail.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.mbox"));
    // At about 3 KiB a mail this is roughly 900 KiB, so the reader needs some fourteen pieces.
    testsupport::writeBytes(path, mboxOf(300));
    ReadSet read;
    QVERIFY(readSet(read, {path}, {.pieceBytes = 64 * 1024}));
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.rows.rowCount(), std::size_t(300));
    for (std::size_t row = 0; row < 300; ++row) {
        QCOMPARE(read.rows.row(row).message, int(row + 1));
        // FixedColumns serves as the index of the first field column, here "n". Row 0 must hold
        // "1" and row 299 "300", so a mail lost, doubled or out of order at the edge of a piece is
        // noticed.
        QCOMPARE(text(read.rows.cell(row, submissionset::FixedColumns)), QString::number(row + 1));
    }
}

void TestSubmissionSet::reportsAFileThatShrinksWhileRead()
{
    // The file is cut to a fifth after the first piece, as a mail program
    // compacting it would: the mails read are kept, the loss is reported.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shrinking.mbox"));
    const QByteArray mbox = mboxOf(300);
    testsupport::writeBytes(path, mbox);
    ReadSet read;
    bool cut = false;
    read.onProgress = [&](const submissions::Progress &) {
        // std::exchange returns the old value and sets the new one, so the file is cut at the
        // first progress call and left alone at later ones.
        if (!std::exchange(cut, true))
            QVERIFY(::truncate(QFile::encodeName(path).constData(), mbox.size() / 5) == 0);
    };
    // A file that shrinks is reported as a problem and does not make the reading count as
    // cancelled, so true is expected.
    QVERIFY(readSet(read, {path}, {.pieceBytes = 64 * 1024}));
    QVERIFY(cut);
    // A fifth of 300 mails is 60, so from 1 to 60 rows are accepted. The exact number depends on
    // how much was read before the cut.
    QVERIFY(read.rows.rowCount() > 0 && read.rows.rowCount() < 61);
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems[0].startsWith(QStringLiteral("shrinking.mbox: it became shorter while it was read")),
             qPrintable(read.problems[0]));
    QCOMPARE(read.counts.refused, 1u);
}

void TestSubmissionSet::writesCsvWithFormulasDefusedOrRaw()
{
    const SubmissionSet set;
    ReadSet read;
    QVERIFY(readSet(read, {set.mbox()}));
    const QByteArray m = set.mbox().toUtf8();
    const QByteArray header = "file,message,date,from,subject,attachment,encoding,date_origin,field:name,"
                              "field:colour,field:pet,field[2]:pet,field:age,field:note\r\n";
    // Cells without a value stay as empty places: Ana's row ends with two for age and note, Bo's
    // has three between his name and "10". The formula gets an apostrophe in front so that a
    // spreadsheet takes it as text, and its quotes are doubled inside a quoted cell.
    QCOMPARE(exported(read.rows, submissionset::ExportFormat::Csv),
             header + m
                 + ",1,2026-12-15T09:11:12Z,ana@example.org,First,Postdata.att,windows-1252,header,Ana,red,cat,dog,,"
                   "\r\n"
                 + m
                 + ",3,2026-12-14T08:00:00Z,bo@example.org,Second,Postdata.att,windows-1252,header,Bo,,,,10,"
                   "\"'=HYPERLINK(\"\"x\"\")\"\r\n");
    // The raw format leaves out the apostrophe but still quotes the cell, as the value contains
    // quotes.
    QVERIFY(exported(read.rows, submissionset::ExportFormat::CsvRaw).contains(",\"=HYPERLINK(\"\"x\"\")\"\r\n"));
}

void TestSubmissionSet::writesJsonLinesInTheFormsOrder()
{
    const SubmissionSet set;
    ReadSet read;
    QVERIFY(readSet(read, {set.savedAttachment(), set.mbox()}));
    const QByteArray lines = exported(read.rows, submissionset::ExportFormat::JsonLines);
    // A form outside a mail has null as its message number, while the other missing values are
    // empty strings. The value "+1" is decoded and gets no apostrophe here.
    QCOMPARE(lines.split('\n').at(0),
             "{\"file\":\"" + set.savedAttachment().toUtf8()
                 + "\",\"message\":null,\"date\":\"\",\"from\":\"\",\"subject\":\"\","
                   "\"attachment\":\"\",\"encoding\":\"windows-1252\",\"date_origin\":\"\","
                   "\"fields\":[[\"name\",\"Eve\"],[\"colour\",\"+1\"]]}");
    // Fields are written as a list of pairs, not as an object, so the repeated "pet" keeps both
    // values and the order of the form.
    QVERIFY(lines.split('\n').at(1).endsWith(
        "\"fields\":[[\"name\",\"Ana\"],[\"colour\",\"red\"],[\"pet\",\"cat\"],[\"pet\",\"dog\"]]}"));
}

FORMWREN_TEST_GUILESS_MAIN(TestSubmissionSet)
#include "tst_submissionset.moc"
