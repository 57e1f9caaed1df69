#include "CommandLine.h"
#include "FileFilter.h"
#include "TestSupport.h"

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extractsTheArgument_data();
    void extractsTheArgument();
    void rebuildsASplitCommandLine_data();
    void rebuildsASplitCommandLine();
    void turnsClassicFiltersIntoQtFilters();
};

void TestCommandLine::extractsTheArgument_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("startupArgument");
    QTest::addColumn<int>("autoExit");
    const auto row = [](const char *name, const char *line, const char *arg, const char *startup, int autoExit) {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(arg) << QString::fromUtf8(startup)
                            << autoExit;
    };
    row("no argument keeps 0", "\"/usr/bin/formwren\"", "", "0", 0);
    row("a one-character argument keeps 0", "\"/usr/bin/formwren\" a", "a", "0", 0);
    row("a two-character argument keeps 0", "\"/usr/bin/formwren\" ab", "ab", "0", 0);
    row("a three-character argument is kept", "\"/usr/bin/formwren\" abc", "abc", "abc", 0);
    row("autoexit sets AutoExit", "\"/usr/bin/formwren\" autoexit", "autoexit", "autoexit", 1);
    row("AUTOEXIT in capitals does not", "formwren AUTOEXIT", "AUTOEXIT", "AUTOEXIT", 0);
    row("autoexit with a trailing blank does not", "formwren autoexit ", "autoexit ", "autoexit ", 0);
    row("autoexit followed by a word does not", "formwren autoexit now", "autoexit now", "autoexit now", 0);
    row("two file names stay one string", "formwren a.att b.att", "a.att b.att", "a.att b.att", 0);
    row("quotes stay part of the argument", "formwren \"my file.att\"", "\"my file.att\"", "\"my file.att\"", 0);
    row("a quoted name with blanks, then several blanks", "  \"C:\\Program Files\\fw.exe\"    x.att",
        "x.att", "x.att", 0);
    row("a tab ends an unquoted name", "formwren\tfile.att", "file.att", "file.att", 0);
    row("a tab ends a quoted name too", "\"form wren\tfile.att", "file.att", "file.att", 0);
}

void TestCommandLine::extractsTheArgument()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, argument);
    QFETCH(QString, startupArgument);
    QFETCH(int, autoExit);
    QCOMPARE(commandline::extractArgument(commandLine), argument);
    const auto values = commandline::startupValues(commandline::extractArgument(commandLine));
    QCOMPARE(values.startupArgument, startupArgument);
    QCOMPARE(values.autoExit, autoExit);
}

void TestCommandLine::rebuildsASplitCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("argument");
    QTest::newRow("a Qt option word reaches the program as a file name") << QStringList{QStringLiteral("-reverse")}
                                                                          << QStringLiteral("-reverse");
    QTest::newRow("a path with blanks") << QStringList{QStringLiteral("/tmp/my form/Postdata.att")}
                                        << QStringLiteral("/tmp/my form/Postdata.att");
    QTest::newRow("two words are joined by one blank")
        << QStringList{QStringLiteral("a.att"), QStringLiteral("b.att")} << QStringLiteral("a.att b.att");
}

void TestCommandLine::rebuildsASplitCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, argument);
    const QString line = commandline::rebuild(QStringLiteral("/opt/form wren/bin/formwren"), arguments);
    QCOMPARE(commandline::extractArgument(line), argument);
}

void TestCommandLine::turnsClassicFiltersIntoQtFilters()
{
    QCOMPARE(qtNameFilters(QStringLiteral("Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|"
                                          "all files (*.*)|*.*")),
             (QStringList{QStringLiteral("Form files (Postdata.att)"), QStringLiteral("ATT files (*.att)"),
                          QStringLiteral("all files (*)")}));
    QCOMPARE(qtNameFilters(QStringLiteral("message.txt|*.txt")), QStringList{QStringLiteral("message.txt (*.txt)")});
}

FORMWREN_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
