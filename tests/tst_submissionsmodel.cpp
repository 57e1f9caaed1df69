#include "SourceReader.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "TestMain.h"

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

FORMWREN_TEST_GUILESS_MAIN(TestSubmissionsModel)
#include "tst_submissionsmodel.moc"
