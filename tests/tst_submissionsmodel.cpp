#include "SubmissionSet.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "TestMain.h"

using submissionfixtures::SubmissionSet;

namespace {

// Reads the fixture's whole set into `model`.
void load(SubmissionsModel &model, const SubmissionSet &set)
{
    std::vector<submissionset::FileProblem> problems;
    const std::vector<std::string> files = submissionset::expandPaths(
        {set.mbox().toStdString(), set.maildir().toStdString(), set.saved().toStdString()}, problems);
    submissionset::RowBuilder builder;
    const std::atomic<bool> never(false);
    submissionset::readFiles(
        files,
        [&](submissionset::Incoming &&incoming) {
            builder.add(std::move(incoming));
            // One batch per row, as the rows come in while a set is read.
            model.append(builder.take());
        },
        [](const submissionset::Progress &) {}, never, problems);
}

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
    const int name = columnNamed(model, QStringLiteral("name"));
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
    void copiesRowsAsTabSeparatedTextWithAHeader();
    void showsTheReceivedTimeInLocalTime();
};

void TestSubmissionsModel::sortsEachKindOfColumnAsItsKind_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    const QString di = QString::fromUtf8("D\xC3\xAE");
    QTest::newRow("received sorts as a time, not as its text")
        << QStringLiteral("received") << int(Qt::AscendingOrder)
        << QStringList{QStringLiteral("Eve"), QStringLiteral("Bo"), QStringLiteral("Ana"), QStringLiteral("Cy"), di,
                       QStringLiteral("Fa")};
    QTest::newRow("a column of numbers sorts as numbers, empty cells last")
        << QStringLiteral("age") << int(Qt::AscendingOrder)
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

void TestSubmissionsModel::copiesRowsAsTabSeparatedTextWithAHeader()
{
    const SubmissionSet set;
    SubmissionsModel model;
    load(model, set);
    model.setFilterText(QStringLiteral("ana@"));
    const QString copied = model.tabSeparated({0});
    const QStringList lines = copied.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("received\tfrom\tsubject\tsource\tname\tcolour\tpet\tage\tnote"));
    QVERIFY2(lines.value(1).endsWith(QStringLiteral(" #1\tAna\tred\t\"cat")), qPrintable(copied));
    QCOMPARE(lines.value(2), QStringLiteral("dog\"\t\t"));
    QCOMPARE(model.formData(0), QByteArray("name=Ana&colour=red&pet=cat&pet=dog"));
}

void TestSubmissionsModel::showsTheReceivedTimeInLocalTime()
{
    const SubmissionSet set;
    SubmissionsModel model;
    load(model, set);
    const QDateTime received = QDateTime(QDate(2026, 12, 15), QTime(9, 11, 12), Qt::UTC).toLocalTime();
    QCOMPARE(model.index(0, 0).data().toString(), QLocale().toString(received, QLocale::ShortFormat));
}

FORMWREN_TEST_GUILESS_MAIN(TestSubmissionsModel)
#include "tst_submissionsmodel.moc"
