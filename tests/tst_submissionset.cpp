#include "SubmissionSet.h"
#include "SubmissionSetFixture.h"
#include "TableExport.h"
#include "TestMain.h"

using submissionfixtures::SubmissionSet;

namespace {

QString text(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

struct ReadSet
{
    submissionset::SubmissionRows rows;
    QStringList problems;
    bool completed = false;
};

ReadSet readSet(const QStringList &paths, const std::atomic<bool> &cancel = std::atomic<bool>(false))
{
    std::vector<std::string> names;
    for (const QString &path : paths)
        names.push_back(QFile::encodeName(path).toStdString());
    std::vector<submissionset::FileProblem> problems;
    const std::vector<std::string> files = submissionset::expandPaths(names, problems);
    submissionset::RowBuilder builder;
    ReadSet set;
    set.completed = submissionset::readFiles(
        files, [&](submissionset::Incoming &&incoming) { builder.add(std::move(incoming)); },
        [](const submissionset::Progress &) {}, cancel, problems);
    set.rows.append(builder.take());
    for (const auto &problem : problems)
        set.problems << QFileInfo(QString::fromStdString(problem.file)).fileName() + QStringLiteral(": ")
                + QString::fromStdString(problem.problem.text);
    return set;
}

// Each row as "column=value" for the non-empty cells, received in UTC.
QStringList rowsOf(const submissionset::SubmissionRows &rows, const QString &base)
{
    QStringList lines;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        cells << QDateTime::fromSecsSinceEpoch(rows.row(row).received, Qt::UTC).toString(Qt::ISODate);
        cells << text(rows.source(row)).remove(base + QLatin1Char('/'));
        for (std::size_t column = submissionset::From; column < rows.columnCount(); ++column) {
            if (column != submissionset::Source && !rows.cell(row, column).empty())
                cells << text(rows.columnName(column)) + QLatin1Char('=') + text(rows.cell(row, column));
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

} // namespace

// Reading files, mbox files, maildirs and folders as one table, and writing
// that table.
class TestSubmissionSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryKindOfSourceAsOneTable_data();
    void readsEveryKindOfSourceAsOneTable();
    void joinsRepeatedNamesAndKeepsTheRawFormData();
    void stopsWhenCancelled();
    void writesCsvWithFormulasDefusedOrRaw();
    void writesJsonLinesInColumnOrder();
    void datesAMailByItsEnvelopeOrNotAtAllNeverByItsFile();
};

void TestSubmissionSet::readsEveryKindOfSourceAsOneTable_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("problems");
    const QString ana = QStringLiteral("2026-12-15T09:11:12Z inbox.mbox #1 from=ana@example.org subject=First "
                                       "name=Ana colour=red pet=cat\ndog");
    const QString bo = QStringLiteral("2026-12-14T08:00:00Z inbox.mbox #3 from=bo@example.org subject=Second "
                                      "name=Bo age=10 note==HYPERLINK(\"x\")");
    QTest::newRow("an mbox gives its forms and notes a mail without one")
        << QStringList{QStringLiteral("inbox.mbox")} << QStringList{ana, bo}
        << QStringList{QStringLiteral("inbox.mbox: message 2 has no form attachment")};
    QTest::newRow("a maildir reads cur and new, not tmp")
        << QStringList{QStringLiteral("maildir")}
        << QStringList{QStringLiteral("2026-12-16T12:00:00Z maildir/cur/1.host:2,S from=cy@example.org "
                                      "subject=Third name=Cy age=9"),
                       QString::fromUtf8("2026-12-16T13:00:00Z maildir/new/2.host from=di@example.org "
                                         "subject=Fourth name=D\xC3\xAE age=100")}
        << QStringList{};
    QTest::newRow("a folder gives its .att and .eml files at any depth, a bare one with the file's time")
        << QStringList{QStringLiteral("saved")}
        << QStringList{QStringLiteral("2026-12-01T07:30:00Z saved/Postdata.att name=Eve colour=+1"),
                       QStringLiteral("2026-12-17T09:00:00Z saved/deeper/f.EML from=fa@example.org "
                                      "subject=Fifth name=Fa")}
        << QStringList{};
    QTest::newRow("a missing path is reported and the rest still read")
        << QStringList{QStringLiteral("missing.att"), QStringLiteral("saved/Postdata.att")}
        << QStringList{QStringLiteral("2026-12-01T07:30:00Z saved/Postdata.att name=Eve colour=+1")}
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
    const ReadSet read = readSet(paths);
    QVERIFY(read.completed);
    QCOMPARE(rowsOf(read.rows, set.path()), rows);
    QCOMPARE(read.problems, problems);
}

void TestSubmissionSet::joinsRepeatedNamesAndKeepsTheRawFormData()
{
    const SubmissionSet set;
    const ReadSet read = readSet({set.mbox(), set.saved()});
    QStringList names;
    for (std::size_t column = 0; column < read.rows.columnCount(); ++column)
        names << text(read.rows.columnName(column));
    QCOMPARE(names,
             (QStringList{QStringLiteral("received"), QStringLiteral("from"), QStringLiteral("subject"),
                          QStringLiteral("source"), QStringLiteral("name"), QStringLiteral("colour"),
                          QStringLiteral("pet"), QStringLiteral("age"), QStringLiteral("note")}));
    QCOMPARE(text(read.rows.row(0).formData()), QStringLiteral("name=Ana&colour=red&pet=cat&pet=dog"));
    QCOMPARE(text(read.rows.row(2).formData()), QStringLiteral("name=Eve&colour=%2B1\r\n"));
}

void TestSubmissionSet::stopsWhenCancelled()
{
    const SubmissionSet set;
    const std::atomic<bool> cancelled(true);
    const ReadSet read = readSet({set.mbox(), set.saved()}, cancelled);
    QVERIFY(!read.completed);
    QCOMPARE(read.rows.rowCount(), std::size_t(0));
}

void TestSubmissionSet::writesCsvWithFormulasDefusedOrRaw()
{
    const SubmissionSet set;
    const ReadSet read = readSet({set.mbox()});
    const QByteArray m = set.mbox().toUtf8();
    const QByteArray header = "received,from,subject,source,name,colour,pet,age,note\r\n";
    QCOMPARE(exported(read.rows, submissionset::ExportFormat::Csv),
             header + "2026-12-15T09:11:12Z,ana@example.org,First," + m + " #1,Ana,red,\"cat\ndog\",,\r\n"
                 + "2026-12-14T08:00:00Z,bo@example.org,Second," + m + " #3,Bo,,,10,\"'=HYPERLINK(\"\"x\"\")\"\r\n");
    QVERIFY(exported(read.rows, submissionset::ExportFormat::CsvRaw).contains(",\"=HYPERLINK(\"\"x\"\")\"\r\n"));
}

void TestSubmissionSet::writesJsonLinesInColumnOrder()
{
    const SubmissionSet set;
    const ReadSet read = readSet({set.savedAttachment()});
    QCOMPARE(exported(read.rows, submissionset::ExportFormat::JsonLines),
             "{\"received\":\"2026-12-01T07:30:00Z\",\"from\":\"\",\"subject\":\"\",\"source\":\""
                 + set.savedAttachment().toUtf8() + "\",\"fields\":[[\"name\",\"Eve\"],[\"colour\",\"+1\"]]}\n");
}

void TestSubmissionSet::datesAMailByItsEnvelopeOrNotAtAllNeverByItsFile()
{
    QTemporaryDir folder;
    const QByteArray undated = "From: a@example.org\nContent-Type: application/x-www-form-urlencoded\n\nname=";
    testsupport::writeBytes(folder.filePath(QStringLiteral("local.mbox")),
                            "From - Tue Dec 15 10:00:00 2026\n" + undated + "Ana\n");
    testsupport::writeBytes(folder.filePath(QStringLiteral("saved.eml")), undated + "Bo\n");
    const ReadSet read = readSet(
        {folder.filePath(QStringLiteral("local.mbox")), folder.filePath(QStringLiteral("saved.eml"))});
    QCOMPARE(read.rows.rowCount(), std::size_t(2));
    QCOMPARE(read.rows.row(0).received, QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).toSecsSinceEpoch());
    QCOMPARE(read.rows.row(1).received, submissionset::kNoTime);
    const QList<QByteArray> csv = exported(read.rows, submissionset::ExportFormat::Csv).split('\n');
    QVERIFY2(csv.value(1).startsWith("2026-12-15T10:00:00Z,a@example.org,"), csv.value(1).constData());
    QVERIFY2(csv.value(2).startsWith(",a@example.org,"), csv.value(2).constData());
}

FORMWREN_TEST_GUILESS_MAIN(TestSubmissionSet)
#include "tst_submissionset.moc"
