#include "SourceReader.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "TableExport.h"
#include "TestMain.h"

#include <QSignalSpy>

#include <cstring>
#include <numeric>
#include <random>

using submissionfixtures::SubmissionSet;

namespace {

// Reads `paths` into `model`, one batch per row, as the rows come in while
// a set is read.
void load(SubmissionsModel &model, const QStringList &paths)
{
    struct Loading : submissions::ReadListener
    {
        SubmissionsModel *model = nullptr;
        submissionset::RowBuilder builder;
        void submission(table::Submission &&submission) override
        {
            builder.add(submission);
            model->append(builder.take());
        }
        void problem(submissions::Problem &&) override {}
    } loading;
    loading.model = &model;
    std::vector<std::string> names;
    for (const QString &path : paths)
        names.push_back(QFile::encodeName(path).toStdString());
    submissions::readSources(names, loading);
}

void load(SubmissionsModel &model, const SubmissionSet &set) { load(model, {set.mbox(), set.maildir(), set.saved()}); }

int columnNamed(const SubmissionsModel &model, const QString &name)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString() == name)
            return column;
    }
    return -1;
}

// The shown rows' names, in order.
QStringList names(const SubmissionsModel &model)
{
    const int name = columnNamed(model, QStringLiteral("field:name"));
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, name).data().toString();
    return shown;
}

} // namespace

// The Submissions window's table: sorting, filtering, copying.
class TestSubmissionsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsEachKindOfColumnAsItsKind_data();
    void sortsEachKindOfColumnAsItsKind();
    void filtersOnAnyCellIgnoringCase_data();
    void filtersOnAnyCellIgnoringCase();
    void sortsAndFiltersManyRowsAsAPlainReferenceDoes();
    void copiesRowsAsTabSeparatedTextWithAHeader();
    void showsALongCellCutWithItsLength();
    void readsRowsAgainInTheEncodingChosenAndBack();
};

void TestSubmissionsModel::sortsEachKindOfColumnAsItsKind_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    const QString di = QString::fromUtf8("D\xC3\xAE");
    QTest::newRow("date sorts as a time, a bare attachment's empty date last")
        << QStringLiteral("date") << int(Qt::AscendingOrder)
        << QStringList{QStringLiteral("Bo"), QStringLiteral("Ana"), QStringLiteral("Cy"), di,
                       QStringLiteral("Fa"), QStringLiteral("Eve")};
    QTest::newRow("a column of numbers sorts as numbers, empty cells last")
        << QStringLiteral("field:age") << int(Qt::AscendingOrder)
        << QStringList{QStringLiteral("Cy"),  QStringLiteral("Bo"),  di,
                       QStringLiteral("Ana"), QStringLiteral("Eve"), QStringLiteral("Fa")};
    QTest::newRow("text sorts ignoring case, descending on request")
        << QStringLiteral("from") << int(Qt::DescendingOrder)
        << QStringList{QStringLiteral("Fa"), di, QStringLiteral("Cy"), QStringLiteral("Bo"), QStringLiteral("Ana"),
                       QStringLiteral("Eve")};
}

void TestSubmissionsModel::sortsEachKindOfColumnAsItsKind()
{
    QFETCH(QString, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    const SubmissionSet set;
    SubmissionsModel model;
    load(model, set);
    model.sort(columnNamed(model, column), Qt::SortOrder(order));
    QCOMPARE(::names(model), names);
}

void TestSubmissionsModel::filtersOnAnyCellIgnoringCase_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a field's value, in any case")
        << QStringList{QStringLiteral("HYPER")} << QStringList{QStringLiteral("Bo")};
    QTest::newRow("a sender, letter by letter")
        << QStringList{QStringLiteral("c"), QStringLiteral("cy"), QStringLiteral("cy@")}
        << QStringList{QStringLiteral("Cy")};
    QTest::newRow("a file's name") << QStringList{QStringLiteral("maildir")}
                                   << QStringList{QStringLiteral("Cy"), QString::fromUtf8("D\xC3\xAE")};
    QTest::newRow("letters beyond ASCII ignore case too")
        << QStringList{QString::fromUtf8("d\xC3\x8E")} << QStringList{QString::fromUtf8("D\xC3\xAE")};
    QTest::newRow("deleting the text shows every row again")
        << QStringList{QStringLiteral("zzz"), QString()}
        << QStringList{QStringLiteral("Ana"),          QStringLiteral("Bo"),  QStringLiteral("Cy"),
                       QString::fromUtf8("D\xC3\xAE"), QStringLiteral("Eve"), QStringLiteral("Fa")};
}

void TestSubmissionsModel::filtersOnAnyCellIgnoringCase()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, names);
    const SubmissionSet set;
    SubmissionsModel model;
    load(model, set);
    for (const QString &text : typed)
        model.setFilterText(text);
    QCOMPARE(::names(model), names);
    QCOMPARE(model.totalRows(), 6);
}

// Texts made to trip a sort by parts of the text: many equal cells, long
// shared starts (as dates have), case differences, lengths on either side of
// eight bytes, bytes beyond ASCII and a cell of 600 equal letters. The order
// and the filtered rows must be those of a plain stable sort and a plain
// search over the same texts.
void TestSubmissionsModel::sortsAndFiltersManyRowsAsAPlainReferenceDoes()
{
    std::mt19937 random(20261218);
    const std::vector<QByteArray> starts{"", "2026-12-15T1", "Anna Maria ", "ANNA maria ", "x"};
    const std::vector<QByteArray> tails{"", "a", "B", "bc", "abcdefgh", "ABCDEFGHI", "\xC3\xA9t\xC3\xA9", "z9"};
    const auto folded = [](QByteArray text) {
        for (char &c : text)
            c = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        return text;
    };
    std::vector<QByteArray> texts; // folded
    SubmissionsModel model;
    submissionset::RowBuilder builder;
    for (int i = 0; i < 70000; ++i) {
        QByteArray text = starts[random() % starts.size()];
        for (int parts = int(random() % 3); parts >= 0; --parts)
            text += tails[random() % tails.size()];
        if (i % 500 == 7)
            text = QByteArray(600, 'q') + (i % 1000 == 7 ? "" : "r");
        if (text.isEmpty())
            text = "e";
        texts.push_back(folded(text));
        table::Submission submission;
        submission.file = "forms.att";
        submission.formData = ("name=" + text.toPercentEncoding() + "&n=" + QByteArray::number(i)).toStdString();
        builder.add(submission);
        if (i % 7000 == 0)
            model.append(builder.take());
    }
    model.append(builder.take());

    const int name = columnNamed(model, QStringLiteral("field:name"));
    const int number = columnNamed(model, QStringLiteral("field:n"));
    const auto shownNumbers = [&] {
        std::vector<int> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.push_back(model.index(row, number).data().toInt());
        return shown;
    };
    std::vector<int> sorted(texts.size());
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        std::vector<int> &expected = sorted;
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const QByteArray &x = texts[std::size_t(a)], &y = texts[std::size_t(b)];
            // As unsigned bytes; a text before every longer one it starts.
            const int compared = std::memcmp(x.constData(), y.constData(), std::size_t(std::min(x.size(), y.size())));
            const int sign = compared != 0 ? compared : int(x.size() > y.size()) - int(x.size() < y.size());
            return order == Qt::AscendingOrder ? sign < 0 : sign > 0;
        });
        model.sort(name, order);
        QVERIFY2(shownNumbers() == expected, order == Qt::AscendingOrder ? "ascending" : "descending");
    }
    // Enough rows for the filter to search them in parts at once.
    for (const QByteArray &typed : {QByteArray("a"), QByteArray("aNNa m"), QByteArray("bc"), QByteArray("qqqr"),
                                    QByteArray("12-15t1z9"), QByteArray("nothing")}) {
        model.setFilterText(QString::fromUtf8(typed));
        // The file's name ("forms.att") holds an "a": every row matches.
        std::vector<int> expected;
        for (const int row : sorted) {
            if (typed == "a" || texts[std::size_t(row)].contains(folded(typed)))
                expected.push_back(row);
        }
        QVERIFY2(shownNumbers() == expected, typed.constData());
    }
}

void TestSubmissionsModel::copiesRowsAsTabSeparatedTextWithAHeader()
{
    const SubmissionSet set;
    SubmissionsModel model;
    load(model, set);
    model.setFilterText(QStringLiteral("ana@"));
    const QString copied = model.tabSeparated({0});
    const QStringList lines = copied.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0),
             QStringLiteral("file\tmessage\tdate\tfrom\tsubject\tattachment\tencoding\tdate_origin\tfield:name\t"
                            "field:colour\tfield:pet\tfield[2]:pet\tfield:age\tfield:note"));
    QCOMPARE(lines.value(1),
             set.mbox()
                 + QStringLiteral("\t1\t2026-12-15T09:11:12Z\tana@example.org\tFirst\t"
                                  "Postdata.att\twindows-1252\theader\tAna\tred\tcat\tdog\t\t"));
    QCOMPARE(model.formData(0), QByteArray("name=Ana&colour=red&pet=cat&pet=dog"));
}

// A field of 8 MiB: the view is handed a screenful of it with its length,
// never the whole cell; copy still takes it whole.
void TestSubmissionsModel::showsALongCellCutWithItsLength()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.att"));
    QByteArray big = "note=" + QByteArray("\xC3\xA9", 2).toPercentEncoding().repeated(1 << 22);
    testsupport::writeBytes(path, big);
    big.clear();
    SubmissionsModel model;
    load(model, {path});
    QCOMPARE(model.rowCount(), 1);
    const int note = columnNamed(model, QStringLiteral("field:note"));
    const QString shown = model.index(0, note).data().toString();
    QVERIFY2(shown.size() < 400, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.endsWith(QStringLiteral("\u2026 (%1 characters)").arg(QLocale().toString(1 << 22))));
    QVERIFY(model.index(0, note).data(Qt::ToolTipRole).toString().size() < 4000);
    QCOMPARE(model.rows().cell(0, std::size_t(note)).size(), std::size_t(2) << 22);
}

// Short Windows-1251 forms without a _charset_ field read as Windows-1252
// (the locale's code page where nothing else speaks), then as the user
// chooses: one row, the whole table, and each row's own again.
void TestSubmissionsModel::readsRowsAgainInTheEncodingChosenAndBack()
{
    // The locale decides what an undeclared text is read in.
    qputenv("LC_ALL", "C.UTF-8");
    // The bytes as Python's codecs write "Иван", "Петров" and "Имя" in cp1251.
    const QByteArray ivan("\xC8\xE2\xE0\xED"), petrov("\xCF\xE5\xF2\xF0\xEE\xE2"), imya("\xC8\xEC\xFF");
    const QString ivanShown = QString::fromUtf8("\u0418\u0432\u0430\u043D");
    const QString ivan1252 = QString::fromUtf8("\u00C8\u00E2\u00E0\u00ED");
    submissionset::RowBuilder builder;
    for (const QByteArray &formData :
         {"name=" + ivan.toPercentEncoding() + "&surname=" + petrov.toPercentEncoding(),
          imya.toPercentEncoding() + "=" + ivan.toPercentEncoding(), QByteArray("name=Ana")}) {
        table::Submission submission;
        submission.file = "Postdata.att";
        submission.formData = formData.toStdString();
        builder.add(submission);
    }
    SubmissionsModel model;
    model.append(builder.take());
    QCOMPARE(model.rowCount(), 3);
    const int name = columnNamed(model, QStringLiteral("field:name"));
    const int surname = columnNamed(model, QStringLiteral("field:surname"));
    const int encoding = submissionset::Encoding;
    const auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    QCOMPARE(cell(0, name), ivan1252);
    QCOMPARE(cell(0, encoding), QStringLiteral("windows-1252"));
    QCOMPARE(cell(1, columnNamed(model, QString::fromUtf8("field:\u00C8\u00EC\u00FF"))), ivan1252);
    QCOMPARE(cell(2, encoding), QStringLiteral("windows-1252"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // One row: it changes in place, the others stay as they were.
    model.setEncoding({0}, charset::Encoding::Windows1251);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(cell(0, name), ivanShown);
    QCOMPARE(cell(0, surname), QString::fromUtf8("\u041F\u0435\u0442\u0440\u043E\u0432"));
    QCOMPARE(cell(0, encoding), QStringLiteral("windows-1251"));
    QCOMPARE(model.chosenEncoding(0), std::optional(charset::Encoding::Windows1251));
    QCOMPARE(model.chosenEncoding(1), std::nullopt);
    QCOMPARE(cell(1, encoding), QStringLiteral("windows-1252"));
    // Copy and the exports take the row as it now reads.
    QVERIFY(model.tabSeparated({0}).contains(QStringLiteral("Postdata.att\t\t\t\t\t\twindows-1251\t\t") + ivanShown));
    const std::string csv = submissionset::exportRows(model.rows(), model.shownRows(),
                                                      submissionset::ExportFormat::Csv);
    QVERIFY(QString::fromStdString(csv).contains(QStringLiteral("windows-1251,,") + ivanShown));

    // The whole table under a filter: the field name read anew needs a
    // column of its own, and a row that now holds the filter's text shows.
    model.setFilterText(ivanShown);
    QCOMPARE(model.rowCount(), 1);
    reset.clear();
    model.setEncoding({0, 1, 2}, charset::Encoding::Windows1251);
    QCOMPARE(inserted.size(), 1);
    const int imyaColumn = columnNamed(model, QString::fromUtf8("field:\u0418\u043C\u044F"));
    QCOMPARE(imyaColumn, model.columnCount() - 1);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cell(1, imyaColumn), ivanShown);
    QCOMPARE(cell(1, encoding), QStringLiteral("windows-1251"));
    model.setFilterText(QString());
    // ASCII reads alike, but the row says what the user chose.
    QCOMPARE(cell(2, name), QStringLiteral("Ana"));
    QCOMPARE(cell(2, encoding), QStringLiteral("windows-1251"));

    // Sorted by encoding, a row read in its own again sorts again.
    model.sort(encoding, Qt::AscendingOrder);
    model.setEncoding({1}, std::nullopt);
    QCOMPARE(model.rowAt(2), 1u);
    QCOMPARE(cell(2, encoding), QStringLiteral("windows-1252"));
    model.sort(-1);

    // Each row its own again: as read at first, the added column empty.
    changed.clear();
    model.setEncoding({0, 1, 2}, std::nullopt);
    QCOMPARE(changed.size(), 1);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(cell(row, encoding), QStringLiteral("windows-1252"));
        QCOMPARE(model.chosenEncoding(std::uint32_t(row)), std::nullopt);
    }
    QCOMPARE(cell(0, name), ivan1252);
    QCOMPARE(cell(1, imyaColumn), QString());
    model.setFilterText(ivanShown);
    QCOMPARE(model.rowCount(), 0);
}

FORMWREN_TEST_GUILESS_MAIN(TestSubmissionsModel)
#include "tst_submissionsmodel.moc"
