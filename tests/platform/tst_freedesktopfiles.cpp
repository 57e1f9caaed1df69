// The text of the freedesktop files made from a registration: how a shell
// command becomes an Exec line, and how names and descriptions are escaped.

#include "FreedesktopFiles.h"
#include "TestMain.h"

// Works on text and values alone: no test here touches a file, and the parser's question whether a
// program exists is answered by a predicate from the test.
class TestFreedesktopFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsTheShellCommand_data();
    void splitsTheShellCommand();
    void quotesTheExecLine_data();
    void quotesTheExecLine();
    void escapesKeyFileValues();
    void namesFilesAndTypesAfterTheExtension();
    void writesAnEscapedMimePackage();
    void writesADesktopEntry();
};

void TestFreedesktopFiles::splitsTheShellCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("existing"); // the one program file that exists, if any
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a quoted program and %1") << "\"/opt/a b/formwren\" %1"
                                             << ""
                                             << "/opt/a b/formwren" << QStringList{"%1"};
    QTest::newRow("a quoted %1") << "\"/opt/formwren\" \"%1\""
                                 << ""
                                 << "/opt/formwren" << QStringList{"%1"};
    QTest::newRow("a program without quotes") << "/usr/bin/other -x %1"
                                              << ""
                                              << "/usr/bin/other" << QStringList{"-x", "%1"};
    QTest::newRow("a quoted argument with blanks") << "\"/p\" \"a b\"  c"
                                                   << ""
                                                   << "/p" << QStringList{"a b", "c"};
    // The same command appears in this row and the next, with a different answer from the disk.
    // Here the whole text up to the last quote names an existing file, so the inner quotes belong
    // to the path.
    QTest::newRow("quotes inside the program path, found on disk") << "\"/t/bin \"q\" $x/stub\" %1"
                                                                   << "/t/bin \"q\" $x/stub"
                                                                   << "/t/bin \"q\" $x/stub" << QStringList{"%1"};
    // With no such file, the quote before q does not end the program, but the one after it does,
    // since a blank follows; that gives /t/bin "q. The quote after stub then opens a stretch that
    // is not closed, so the blank before %1 is kept and $x/stub %1 is a single argument.
    QTest::newRow("quotes inside the program path, not on disk") << "\"/t/bin \"q\" $x/stub\" %1"
                                                                 << ""
                                                                 << "/t/bin \"q" << QStringList{"$x/stub %1"};
    // Without a closing quote the program runs to the end of the command, and no arguments remain.
    QTest::newRow("a quote that is never closed") << "\"/opt/formwren"
                                                  << ""
                                                  << "/opt/formwren" << QStringList{};
}

void TestFreedesktopFiles::splitsTheShellCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, existing);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    // The predicate stands in for the disk and knows one path at most, so the result depends on
    // the row and not on the machine.
    const freedesktop::ShellCommand split = freedesktop::parseShellCommand(
        command, [&existing](const QString &p) { return p == existing; });
    QCOMPARE(split.program, program);
    QCOMPARE(split.arguments, arguments);
}

void TestFreedesktopFiles::quotesTheExecLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("exec");

    // The Windows placeholder %1 becomes the desktop field code %f; the next row shows that %L
    // becomes the same code.
    QTest::newRow("a plain program is not quoted")
        << "/usr/bin/formwren" << QStringList{"%1"} << "/usr/bin/formwren %f";
    QTest::newRow("a program with a blank is quoted")
        << "/opt/my apps/formwren" << QStringList{"%L"} << "\"/opt/my apps/formwren\" %f";
    // Inside the double quotes the quote, the dollar sign, the backquote and the backslash each
    // get a backslash in front; the blank and the slashes stay as they are.
    QTest::newRow("blanks, quotes, dollar, backquote and backslash in the program")
        << "/t/a b/\"q\"/$HOME/`x`/back\\slash" << QStringList{"%1"}
        << "\"/t/a b/\\\"q\\\"/\\$HOME/\\`x\\`/back\\\\slash\" %f";
    // Here sh receives the path as $0 and the remaining arguments as $@, and exec replaces the
    // shell with the program. Every literal percent sign is doubled so that it is not read as a
    // field code: /t/100% becomes /t/100%% and --rate=5% becomes --rate=5%%, while %L still turns
    // into a single %f.
    QTest::newRow("a percent sign in the program runs it through sh, its path doubled")
        << "/t/100%/p" << QStringList{"--rate=5%", "%L"}
        << "sh -c \"exec \\\"\\$0\\\" \\\"\\$@\\\"\" /t/100%%/p --rate=5%% %f";
    QTest::newRow("a percent sign and a blank in the program")
        << "/t/100 %/p" << QStringList{"%1"} << "sh -c \"exec \\\"\\$0\\\" \\\"\\$@\\\"\" \"/t/100 %%/p\" %f";
    // An empty argument needs its quotes, or it would vanish from the line; the apostrophe in it's
    // also calls for them, while -x goes without.
    QTest::newRow("arguments quoted only where needed")
        << "/p" << QStringList{"-x", "a b", "", "it's"} << "/p -x \"a b\" \"\" \"it's\"";
}

void TestFreedesktopFiles::quotesTheExecLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, exec);
    QCOMPARE(freedesktop::execLine({program, arguments}), exec);
}

void TestFreedesktopFiles::escapesKeyFileValues()
{
    // This is a second layer on top of the Exec quoting: quotes and %f pass unchanged, and the
    // backslash is doubled.
    QCOMPARE(freedesktop::escapeKeyFileValue(QStringLiteral("\"a\\b\" %f")), QStringLiteral("\"a\\\\b\" %f"));
    // A leading blank is written as \s, since a key file reader drops blanks after the equals
    // sign; the blank inside the value above is left alone.
    QCOMPARE(freedesktop::escapeKeyFileValue(QStringLiteral(" two\nlines\tand\r")),
             QStringLiteral("\\stwo\\nlines\\tand\\r"));
}

void TestFreedesktopFiles::namesFilesAndTypesAfterTheExtension()
{
    // The leading dot is dropped and the letters become lower case, so .ATT and .att share one
    // type and one file name.
    QCOMPARE(freedesktop::mimeTypeFor(QStringLiteral(".ATT")), QStringLiteral("application/x-formwren-att"));
    QCOMPARE(freedesktop::fileBaseName(QStringLiteral(".ATT")), QStringLiteral("formwren-filetype-att"));
    QCOMPARE(freedesktop::mimeTypeFor(QStringLiteral(".tar.gz")), QStringLiteral("application/x-formwren-tar.gz"));
    // Other characters become an underscore and two hex digits per UTF-8 byte: the blank is _20,
    // and the accented letter takes two bytes, _c3 and _a9. The underscore is itself written as
    // _5f, so it can't be confused with the start of an escape.
    QCOMPARE(freedesktop::fileBaseName(QStringLiteral(".a b_\u00e9")),
             QStringLiteral("formwren-filetype-a_20b_5f_c3_a9"));
}

void TestFreedesktopFiles::writesAnEscapedMimePackage()
{
    // The extension and the description both hold characters that are special in the output: a
    // wildcard, XML markup, and a control character that XML 1.0 does not allow at all.
    const FileTypeRegistration registration{QStringLiteral(".AT*"), QStringLiteral("<Tom & Jerry's \"doc\">\x01"),
                                            QString(), QStringLiteral("org.formwren.Formwren"), QString()};
    // The asterisk is escaped in two ways: _2a in the type name, and [*] in the glob so that it
    // matches a literal asterisk. The control character turns into a blank, which is the one
    // before the closing comment tag.
    QCOMPARE(freedesktop::mimePackage(registration, true),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                        "  <mime-type type=\"application/x-formwren-at_2a\">\n"
                        "    <comment>&lt;Tom &amp; Jerry&apos;s &quot;doc&quot;&gt; </comment>\n"
                        "    <icon name=\"org.formwren.Formwren\"/>\n"
                        "    <glob pattern=\"*.at[*]\" weight=\"100\"/>\n"
                        "  </mime-type>\n"
                        "</mime-info>\n"));
    // The second argument decides about the icon line, even though the registration still names an
    // icon.
    QVERIFY(!freedesktop::mimePackage(registration, false).contains("<icon"));
}

void TestFreedesktopFiles::writesADesktopEntry()
{
    FileTypeRegistration registration{QStringLiteral(".ATT"), QStringLiteral("Formwren document"),
                                      QStringLiteral("Formwren"), QStringLiteral("org.formwren.Formwren"),
                                      QStringLiteral("\"/opt/my apps/formwren\" %1")};
    // The command is handed over already split, with the program free of quotes; the Exec line
    // puts them back because of the blank in the path.
    const freedesktop::ShellCommand command{QStringLiteral("/opt/my apps/formwren"), {QStringLiteral("%1")}};
    QCOMPARE(freedesktop::desktopEntry(registration, command),
             QByteArray("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Formwren\n"
                        "Comment=Formwren document\n"
                        "Exec=\"/opt/my apps/formwren\" %f\n"
                        "Icon=org.formwren.Formwren\n"
                        "MimeType=application/x-formwren-att;\n"
                        "NoDisplay=true\n"
                        "Terminal=false\n"));
    // A program the desktop knows no name for is named after its file.
    registration.name.clear();
    // The line breaks around the text tie the match to a whole line. The name is the last part of
    // /opt/my apps/formwren, so it is in lower case, unlike the name cleared above.
    QVERIFY(freedesktop::desktopEntry(registration, command).contains("\nName=formwren\n"));
}

FORMWREN_TEST_GUILESS_MAIN(TestFreedesktopFiles)
#include "tst_freedesktopfiles.moc"
