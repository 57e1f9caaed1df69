/*
 * Checks how the program's start words become startup values, and how file dialog filters are
 * translated. A raw command line is cut by extractArgument() into the one argument after the
 * program's name, which startupValues() then judges; rebuild() makes such a line again from words
 * that were already split. A second form of startupValues() takes the split words and a working
 * folder and recognises a table start. The filter tests stand apart from this and call their
 * functions directly.
 */
#include "CommandLine.h"
#include "Error.h"
#include "FileFilter.h"
#include "NativePath.h"
#include "TestMain.h"

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extractsTheArgument_data();
    void extractsTheArgument();
    void rebuildsASplitCommandLine_data();
    void rebuildsASplitCommandLine();
    void readsATableStart_data();
    void readsATableStart();
    void turnsClassicFiltersIntoQtFilters();
    void findsTheSuffixThatAFilterGivesANewName_data();
    void findsTheSuffixThatAFilterGivesANewName();
};

void TestCommandLine::extractsTheArgument_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("startupArgument");
    QTest::addColumn<int>("autoExit");
    // The helper takes plain literals and converts them from UTF-8, so each row stays one readable
    // line: the raw line, the argument cut from it, and the two startup values.
    const auto row = [](const char *name, const char *line, const char *arg, const char *startup, int autoExit) {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(arg) << QString::fromUtf8(startup)
                            << autoExit;
    };
    row("no argument keeps 0", "\"/usr/bin/formwren\"", "", "0", 0);
    row("a one-character argument keeps 0", "\"/usr/bin/formwren\" a", "a", "0", 0);
    // An argument shorter than three characters is still extracted, but the startup argument stays
    // "0". Two characters are the last length to be ignored and three the first to be kept.
    row("a two-character argument keeps 0", "\"/usr/bin/formwren\" ab", "ab", "0", 0);
    row("a three-character argument is kept", "\"/usr/bin/formwren\" abc", "abc", "abc", 0);
    row("autoexit sets AutoExit", "\"/usr/bin/formwren\" autoexit", "autoexit", "autoexit", 1);
    row("AUTOEXIT in capitals does not", "formwren AUTOEXIT", "AUTOEXIT", "AUTOEXIT", 0);
    // The word must match exactly, in case and in length. Blanks at the end belong to the
    // argument, which is why "autoexit " doesn't set AutoExit.
    row("autoexit with a trailing blank does not", "formwren autoexit ", "autoexit ", "autoexit ", 0);
    row("autoexit followed by a word does not", "formwren autoexit now", "autoexit now", "autoexit now", 0);
    row("two file names stay one string", "formwren a.att b.att", "a.att b.att", "a.att b.att", 0);
    row("quotes stay part of the argument", "formwren \"my file.att\"", "\"my file.att\"", "\"my file.att\"", 0);
    // Blanks before the program's name and between it and the argument are skipped, while blanks
    // inside the quoted name don't end it.
    row("a quoted name with blanks, then several blanks", "  \"C:\\Program Files\\fw.exe\"    x.att", "x.att", "x.att",
        0);
    row("a tab ends an unquoted name", "formwren\tfile.att", "file.att", "file.att", 0);
    // The quote is not closed here: the blank in "form wren" is still part of the name, but the
    // tab ends it. A program path with a tab therefore can't be protected by quotes alone.
    row("a tab ends a quoted name too", "\"form wren\tfile.att", "file.att", "file.att", 0);
}

void TestCommandLine::extractsTheArgument()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, argument);
    QFETCH(QString, startupArgument);
    QFETCH(int, autoExit);
    QCOMPARE(commandline::extractArgument(commandLine), argument);
    // The argument goes through both steps in the same way as a real line, so the row's last two
    // values depend on the extraction too.
    const auto values = commandline::startupValues(commandline::extractArgument(commandLine));
    QCOMPARE(values.startupArgument, startupArgument);
    QCOMPARE(values.autoExit, autoExit);
}

void TestCommandLine::rebuildsASplitCommandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("argument");
    const QString plain = QStringLiteral("/opt/form wren/bin/formwren");
    QTest::newRow("a Qt option word reaches the program as a file name")
        << plain << QStringList{QStringLiteral("-reverse")} << QStringLiteral("-reverse");
    QTest::newRow("a path with blanks") << plain << QStringList{QStringLiteral("/tmp/my form/Postdata.att")}
                                        << QStringLiteral("/tmp/my form/Postdata.att");
    QTest::newRow("two words are joined by one blank")
        << plain << QStringList{QStringLiteral("a.att"), QStringLiteral("b.att")} << QStringLiteral("a.att b.att");
    // Whatever the program's own path holds, the argument comes out whole.
    const QString file = QStringLiteral("/tmp/\"q\" x.att");
    // The rows vary the program's path and keep one file argument, which itself holds quotes and a
    // blank and must come back unchanged.
    const auto odd = [&file](const char *name, const char *program) {
        QTest::newRow(name) << QString::fromUtf8(program) << QStringList{file} << file;
    };
    odd("double quotes in the program's folder", "/opt/my \"odd\" apps/formwren");
    // If this path were put between quotes as it is, its own quote would close the name and the
    // blank would end it, and the argument would begin with "b/formwren". rebuild() has to prevent
    // that.
    odd("a double quote right before a blank", "/opt/a\" b/formwren");
    odd("a tab in the program's folder", "/opt/a\tb/formwren");
    odd("dollar, backquotes and percent in the program's folder", "/opt/$HOME `x` 100%/formwren");
    odd("a program path that ends in a quote", "/opt/formwren\"");
    QTest::newRow("autoexit after an odd program path still ends the run")
        << QStringLiteral("/opt/\"q\" b/formwren") << QStringList{QStringLiteral("autoexit")}
        << QStringLiteral("autoexit");
}

void TestCommandLine::rebuildsASplitCommandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, argument);
    const QString line = commandline::rebuild(program, arguments);
    // Only the argument has to survive the round trip. The text of the rebuilt line is not
    // compared, so rebuild() is free to write the program's name differently.
    QCOMPARE(commandline::extractArgument(line), argument);
}

void TestCommandLine::readsATableStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("startupArgument");
    // An empty usageError also chooses the branch in the test body, so a row that expects an error
    // must give its message.
    QTest::addColumn<QString>("usageError"); // empty when the words are followed

    // Converts a list of literals to a QStringList. The single literals in the rows need no such
    // help, because Qt Test stores a plain string as a QString.
    const auto words = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *word : list)
            out << QString::fromUtf8(word);
        return out;
    };
    const QString none;
    // Paths are cleaned as well as made absolute: from /home/u/work, "../saved forms/" becomes
    // "/home/u/saved forms", without the dots and the final slash.
    QTest::newRow("an mbox, a maildir and a folder, relative ones made absolute against the working folder")
        << words({"--table", "inbox.mbox", "/var/mail/Maildir", "../saved forms/"})
        << words({"/home/u/work/inbox.mbox", "/var/mail/Maildir", "/home/u/saved forms"}) << "0" << none;
    // Duplicates are found after the paths are made absolute, since "a.eml" and "./a.eml" differ
    // as words. The first place in the order is kept.
    QTest::newRow("a path named twice is read once")
        << words({"--table", "a.eml", "./a.eml", "b.att"}) << words({"/home/u/work/a.eml", "/home/u/work/b.att"}) << "0"
        << none;
    // E9 followed by a dot is not valid UTF-8, so a plain conversion to QString would lose the
    // byte. fromNative() is used on both sides to carry it through.
    QTest::newRow("a path that is not UTF-8 keeps its bytes")
        << QStringList{QStringLiteral("--table"), nativepath::fromNative(QByteArray("caf\xE9.mbox"))}
        << QStringList{nativepath::fromNative(QByteArray("/home/u/work/caf\xE9.mbox"))} << "0" << none;
    QTest::newRow("a path that starts with a dash is a path")
        << words({"--table", "-x.eml"}) << words({"/home/u/work/-x.eml"}) << "0" << none;
    QTest::newRow("--table without a path is a usage error")
        << words({"--table"}) << QStringList() << "0"
        << "The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...";
    // One empty path rejects the whole start, even when a good path stands before it.
    QTest::newRow("--table with an empty path is a usage error")
        << words({"--table", "a.mbox", ""}) << QStringList() << "0"
        << "The option --table was given an empty path";
    // --table is an option only as the first word and on its own. In other places, or with "=PATH"
    // attached, the words are joined into the single startup argument.
    QTest::newRow("--table after a file name stays part of the one argument")
        << words({"a.att", "--table", "b"}) << QStringList() << "a.att --table b" << none;
    QTest::newRow("--table=PATH is a file name as before")
        << words({"--table=x.mbox"}) << QStringList() << "--table=x.mbox" << none;
    QTest::newRow("a single file is the one argument as before")
        << words({"Postdata.att"}) << QStringList() << "Postdata.att" << none;
}

void TestCommandLine::readsATableStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, table);
    QFETCH(QString, startupArgument);
    QFETCH(QString, usageError);
    const QString program = QStringLiteral("/usr/bin/formwren");
    // The folder is passed in, so the expected paths don't depend on where the test is started.
    const QString folder = QStringLiteral("/home/u/work");
    if (!usageError.isEmpty()) {
        try {
            commandline::startupValues(program, arguments, folder);
            // QFAIL records the failure and leaves the function, so a call that returns normally
            // can't pass as the expected error.
            QFAIL("the words were followed");
        } catch (const UsageError &error) {
            QCOMPARE(error.message(), usageError);
        }
        return;
    }
    const commandline::StartupValues values = commandline::startupValues(program, arguments, folder);
    QCOMPARE(values.table, table);
    QCOMPARE(values.startupArgument, startupArgument);
    // None of the rows consists of the word autoexit, so AutoExit must stay 0 for table starts and
    // file names alike.
    QCOMPARE(values.autoExit, 0);
}

// The classic form alternates descriptions and patterns, separated by bars. A description that
// already shows its pattern in brackets is kept, with "*.*" shortened to "*"; one without
// brackets, such as "message.txt", gets its pattern added.
void TestCommandLine::turnsClassicFiltersIntoQtFilters()
{
    QCOMPARE(qtNameFilters(QStringLiteral("Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|"
                                          "all files (*.*)|*.*")),
             (QStringList{QStringLiteral("Form files (Postdata.att)"), QStringLiteral("ATT files (*.att)"),
                          QStringLiteral("all files (*)")}));
    QCOMPARE(qtNameFilters(QStringLiteral("message.txt|*.txt")), QStringList{QStringLiteral("message.txt (*.txt)")});
}

void TestCommandLine::findsTheSuffixThatAFilterGivesANewName_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    // The suffix comes back without its dot, and of several patterns only the first counts.
    QTest::newRow("a pattern of one suffix") << QStringLiteral("JSON Lines (*.jsonl)") << QStringLiteral("jsonl");
    QTest::newRow("the first of several") << QStringLiteral("tables (*.csv *.txt)") << QStringLiteral("csv");
    QTest::newRow("every file") << QStringLiteral("all files (*)") << QString();
    // A dot in a pattern is not enough: "Postdata.att" names one whole file and gives no suffix.
    // The same empty answer stands for "*", for a wildcard within the suffix and for a filter
    // without brackets.
    QTest::newRow("one file's name") << QStringLiteral("Form files (Postdata.att)") << QString();
    QTest::newRow("a suffix with a wildcard") << QStringLiteral("backups (*.b*)") << QString();
    QTest::newRow("no pattern") << QStringLiteral("anything") << QString();
}

void TestCommandLine::findsTheSuffixThatAFilterGivesANewName()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(filterSuffix(filter), suffix);
}

FORMWREN_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
