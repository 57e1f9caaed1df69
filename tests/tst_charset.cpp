/*
 * Checks how form data in unknown or declared code pages is turned into UTF-8 text and back.
 * Sample-driven tests take their rows from a file that is parsed once and shared, while other
 * tests use tables written here or random bytes. The path under test runs from a label or locale
 * name to an Encoding, then through charset::toUtf8 or the textcodec display functions to text.
 * charset::decide is tried one source at a time: the form's own field first, then the mail's
 * charset, then a guess from the bytes weighed with the locale's code page. The remaining tests
 * check that bytes survive the way to the display and back.
 */
#include "Charset.h"
#include "TestMain.h"
#include "TextCodec.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

using charset::Encoding;

namespace {

// One line of the samples that tests/charset/make_samples.py writes with
// Python's codecs.
struct Sample
{
    // The members stand in the order of the file's columns, and samples() fills them by position.
    // The bytes are in the encoding that the label names, and the text is the expected reading in
    // UTF-8.
    QByteArray kind;
    QByteArray label;
    QByteArray language;
    QByteArray bytes;
    QByteArray text;
};

// The file is read on the first call and kept in a function-local static, so the data functions
// and piecesWeighAsTheWholeDoes() share one parsed copy and the returned reference stays valid.
const std::vector<Sample> &samples()
{
    static const std::vector<Sample> read = [] {
        std::vector<Sample> all;
        QFile file(QStringLiteral(FORMWREN_CHARSET_SAMPLES));
        // Without samples the data-driven tests would have no rows to fail on, so a file that
        // can't be opened ends the whole program at once.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the samples %s", FORMWREN_CHARSET_SAMPLES);
        while (!file.atEnd()) {
            // Bytes and text are stored as hex, so a tab or line break inside a sample can't be
            // taken for a separator. trimmed() drops the line end before the split.
            const QList<QByteArray> columns = file.readLine().trimmed().split('\t');
            // Lines with another number of columns are passed over without a message. A line whose
            // last column is empty is one of them, because trimmed() takes its final tab away and
            // leaves four columns.
            if (columns.size() == 5)
                all.push_back({columns[0], columns[1], columns[2], QByteArray::fromHex(columns[3]),
                               QByteArray::fromHex(columns[4])});
        }
        return all;
    }();
    return read;
}

// The view borrows the array's storage. Passing a temporary, as in view(label.toUpper()), works
// only because the temporary lives until the end of the full call expression; don't keep such a
// view in a variable.
std::string_view view(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Form data as a browser sends it: every byte outside the unreserved ASCII
// characters escaped.
QByteArray formData(const QByteArray &charsetField, const QByteArray &message)
{
    QByteArray data = "name=Form&";
    // An empty charsetField leaves the field out altogether. With "koi8-r" the result starts
    // "name=Form&_charset_=koi8-r&message=".
    if (!charsetField.isEmpty())
        data += "_charset_=" + charsetField + "&";
    return data + "message=" + message.toPercentEncoding();
}

// For labels the test data relies on: an unknown one stops the program instead of failing a single
// row. Labels that may be unknown are tested through charset::fromName directly.
Encoding encodingOf(const QByteArray &label)
{
    const std::optional<Encoding> encoding = charset::fromName(view(label));
    if (!encoding)
        qFatal("no encoding for %s", label.constData());
    return *encoding;
}

// The result is UTF-8, so it can be compared byte for byte with a sample's text column.
QByteArray readAs(const QByteArray &bytes, Encoding encoding)
{
    return QByteArray::fromStdString(charset::toUtf8(view(bytes), encoding));
}

// Adds the samples of one kind as test rows, or the whole file when kind is null. The column names
// and types must match the QFETCH lines of the tests that use it; a test may fetch fewer columns
// than there are.
void addSampleRows(const char *kind = nullptr)
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    for (const Sample &sample : samples()) {
        if (kind && sample.kind != kind)
            continue;
        QTest::addRow("%s %s %s", sample.label.constData(), sample.language.constData(), sample.kind.constData())
            << sample.label << sample.language << sample.bytes << sample.text;
    }
}

} // namespace

// Qt Test runs the private slots as tests and calls the slot of the same name with _data first to
// collect its rows. The test body then runs once for each row, and QFETCH picks that row's values
// by column name.
class TestCharset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryCodePageAsPythonDoes_data() { addSampleRows(); }
    void readsEveryCodePageAsPythonDoes();
    void theCharsetFieldDecidesFirst_data() { addSampleRows(); }
    void theCharsetFieldDecidesFirst();
    void theMailPartsCharsetDecidesNext_data() { addSampleRows(); }
    void theMailPartsCharsetDecidesNext();
    void anUndeclaredParagraphReadsRightInItsLanguage_data();
    void anUndeclaredParagraphReadsRightInItsLanguage();
    void anUndeclaredFieldInTheLocalesCodePageReadsRight_data() { addSampleRows("field"); }
    void anUndeclaredFieldInTheLocalesCodePageReadsRight();
    void anUndeclaredParagraphIsGuessedAnywhere_data();
    void anUndeclaredParagraphIsGuessedAnywhere();
    void shortValidUtf8IsWeighedWithTheLocale_data();
    void shortValidUtf8IsWeighedWithTheLocale();
    void nothingSpeaksThenTheLocaleDoes_data();
    void nothingSpeaksThenTheLocaleDoes();
    void labelsAreReadAsBrowsersReadThem_data();
    void labelsAreReadAsBrowsersReadThem();
    void theCharsetFieldIsFoundInFormDataAndText();
    void piecesWeighAsTheWholeDoes();
    void randomBytesComeBackExactly_data();
    void randomBytesComeBackExactly();
    void everyCharacterOfACodePageComesBack_data();
    void everyCharacterOfACodePageComesBack();
};

void TestCharset::readsEveryCodePageAsPythonDoes()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    const Encoding encoding = encodingOf(label);
    QCOMPARE(readAs(bytes, encoding), text);
    // Shown in the window, and written back from it: the same bytes.
    const QString shown = textcodec::toDisplay(bytes, encoding);
    QCOMPARE(shown, QString::fromUtf8(text));
    // Comparing with a filled optional also fails the row when fromDisplay() gives no bytes back.
    QCOMPARE(textcodec::fromDisplay(shown, encoding), std::optional<QByteArray>(bytes));
}

void TestCharset::theCharsetFieldDecidesFirst()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    // Only the search for the field sees the whole form. decide() further down gets the raw sample
    // bytes, together with the field's value found here.
    const QByteArray form = formData(label, bytes);
    // Whatever the mail says and the user's code page is.
    const std::string field = charset::findCharsetField(view(form));
    QCOMPARE(QByteArray::fromStdString(field), label);
    // The mail's "utf-8" and the Arabic code page are decoys: if either outweighed the field,
    // samples in other encodings would be decided wrongly.
    const Encoding decided = charset::decide(view(bytes), field, "utf-8", Encoding::Windows1256);
    QCOMPARE(decided, encodingOf(label));
    QCOMPARE(readAs(bytes, decided), text);
}

void TestCharset::theMailPartsCharsetDecidesNext()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    // The empty second argument means that the form named no charset. The label is put in capitals
    // to show that the mail's charset is matched without regard to case, and Windows-874 is the
    // locale's decoy.
    const Encoding decided = charset::decide(view(bytes), "", view(label.toUpper()), Encoding::Windows874);
    QCOMPARE(decided, encodingOf(label));
    QCOMPARE(readAs(bytes, decided), text);
    // A field that names nothing the program reads leaves it to the mail.
    QCOMPARE(charset::decide(view(bytes), "x-unknown", view(label), Encoding::Windows874), encodingOf(label));
}

void TestCharset::anUndeclaredParagraphReadsRightInItsLanguage_data()
{
    addSampleRows("paragraph");
    // Welsh in ISO-8859-14 and Maltese in ISO-8859-3 read as letters in
    // Windows-1252 too, the code page of their locales: they need the
    // user's choice.
}

void TestCharset::anUndeclaredParagraphReadsRightInItsLanguage()
{
    QFETCH(QByteArray, label);
    // QSKIP leaves only the current row, so the samples in other encodings still run.
    if (label == "iso-8859-14" || label == "iso-8859-3")
        QSKIP("needs the user's choice");
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    // The user reads the language of the text: the guess, weighed with the
    // locale's code page, gets every paragraph right.
    const Encoding legacy = charset::legacyEncodingForLocale(view(language + ".UTF-8"));
    // With both declarations empty, the bytes and the locale's code page are all that decide()
    // has. The check compares the text and not the Encoding, so a different code page that reads
    // the same letters passes as well.
    const Encoding decided = charset::decide(view(bytes), "", "", legacy);
    QCOMPARE(readAs(bytes, decided), text);
}

void TestCharset::anUndeclaredFieldInTheLocalesCodePageReadsRight()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    const Encoding legacy = charset::legacyEncodingForLocale(view(language));
    // A field is too short for a sure guess, so only two cases are demanded: the locale's code
    // page already reads it rightly, or it is UTF-8. A Cyrillic field in KOI8-R is skipped for a
    // Russian user, whose locale gives Windows-1251, because the same bytes are other letters
    // there.
    if (readAs(bytes, legacy) != text && label != "utf-8")
        QSKIP("a short field in another code page than the locale's needs the user's choice");
    QCOMPARE(readAs(bytes, charset::decide(view(bytes), "", "", legacy)), text);
}

void TestCharset::anUndeclaredParagraphIsGuessedAnywhere_data()
{
    // The code pages whose paragraphs uchardet tells apart without help,
    // for a user whose own code page is Windows-1252.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    // The names are compared as exact bytes with the label column, so they must be spelled as the
    // samples file spells them.
    const QList<QByteArray> guessed = {"windows-1251", "koi8-r",    "iso-8859-5", "ibm866",       "windows-1253",
                                       "iso-8859-7",   "shift_jis", "euc-jp",     "gbk",          "gb2312",
                                       "gb18030",      "big5",      "euc-kr",     "windows-1255", "windows-874",
                                       "windows-1252", "utf-8"};
    for (const Sample &sample : samples()) {
        if (sample.kind == "paragraph" && guessed.contains(sample.label))
            QTest::addRow("%s %s", sample.label.constData(), sample.language.constData())
                << sample.bytes << sample.text;
    }
}

void TestCharset::anUndeclaredParagraphIsGuessedAnywhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    // The fixed Windows-1252 stands for a reader whose locale gives no hint about the other
    // scripts in the list.
    QCOMPARE(readAs(bytes, charset::decide(view(bytes), "", "", Encoding::Windows1252)), text);
}

void TestCharset::shortValidUtf8IsWeighedWithTheLocale_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("expected");
    // CD B3 is also one valid UTF-8 sequence: 0x0D shifted left by six bits plus 0x33 gives
    // U+0373. Validity alone therefore can't settle which reading is meant, and the locale has to
    // tip the balance.
    const QByteArray ni = QByteArray::fromStdString(std::string("\xCD\xB3")); // "Ні" in Windows-1251
    QTest::newRow("Ні, Ukrainian user") << ni << QByteArray("uk_UA.UTF-8") << int(Encoding::Windows1251);
    QTest::newRow("Ні, Russian user") << ni << QByteArray("ru_RU") << int(Encoding::Windows1251);
    // Elsewhere it is the archaic Greek letter UTF-8 makes of it.
    QTest::newRow("Ні, French user") << ni << QByteArray("fr_FR.UTF-8") << int(Encoding::Utf8);
    QTest::newRow("Ні, Polish user") << ni << QByteArray("pl_PL") << int(Encoding::Utf8);
    // Real UTF-8 stays UTF-8: Cyrillic for a Cyrillic user, Latin letters
    // (ü reads as Cyrillic "Гј" in Windows-1251) for anybody.
    QTest::newRow("Да, Russian user") << QByteArray("\xD0\x94\xD0\xB0") << QByteArray("ru_RU") << int(Encoding::Utf8);
    // The hex escape takes as many hex digits as follow it. It ends after BC here only because "l"
    // is not one; a name with a letter from a to f in that place would need the literal split in
    // two.
    QTest::newRow("Müller, Russian user") << QByteArray("M\xC3\xBCller") << QByteArray("ru_RU") << int(Encoding::Utf8);
    QTest::newRow("Café, Japanese user") << QByteArray("Caf\xC3\xA9") << QByteArray("ja_JP") << int(Encoding::Utf8);
    QTest::newRow("山田, Japanese user") << QByteArray("\xE5\xB1\xB1\xE7\x94\xB0") << QByteArray("ja_JP")
                                         << int(Encoding::Utf8);
    // A long text that is valid UTF-8 is UTF-8.
    QTest::newRow("many Ні, Ukrainian user") << ni.repeated(40) << QByteArray("uk_UA") << int(Encoding::Utf8);
}

void TestCharset::shortValidUtf8IsWeighedWithTheLocale()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, locale);
    QFETCH(int, expected);
    // Each locale goes through legacyEncodingForLocale() first, so a row checks that mapping and
    // the weighing together.
    QCOMPARE(int(charset::decide(view(bytes), "", "", charset::legacyEncodingForLocale(view(locale)))), expected);
}

void TestCharset::nothingSpeaksThenTheLocaleDoes_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("expected");
    // The language alone is not enough for some rows: "sr_RS@latin" and "sr_RS" differ by the
    // modifier, and Chinese differs by territory, with CN and SG giving GBK but TW and HK giving
    // Big5. A suffix such as ".UTF-8" must not change the answer, and a name without a language
    // falls back to Windows-1252.
    const QList<std::pair<const char *, Encoding>> rows = {
        {"pl_PL.UTF-8", Encoding::Windows1250},
        {"cs_CZ", Encoding::Windows1250},
        {"sk_SK", Encoding::Windows1250},
        {"hu_HU.UTF-8", Encoding::Windows1250},
        {"sl_SI", Encoding::Windows1250},
        {"hr_HR", Encoding::Windows1250},
        {"ro_RO", Encoding::Windows1250},
        {"sr_RS@latin", Encoding::Windows1250},
        {"ru_RU.UTF-8", Encoding::Windows1251},
        {"uk_UA", Encoding::Windows1251},
        {"be_BY", Encoding::Windows1251},
        {"bg_BG", Encoding::Windows1251},
        {"sr_RS", Encoding::Windows1251},
        {"mk_MK", Encoding::Windows1251},
        {"en_US.UTF-8", Encoding::Windows1252},
        {"de_DE", Encoding::Windows1252},
        {"fr_FR", Encoding::Windows1252},
        {"el_GR.UTF-8", Encoding::Windows1253},
        {"tr_TR", Encoding::Windows1254},
        {"az_AZ", Encoding::Windows1254},
        {"he_IL", Encoding::Windows1255},
        {"ar_EG.UTF-8", Encoding::Windows1256},
        {"fa_IR", Encoding::Windows1256},
        {"ur_PK", Encoding::Windows1256},
        {"lt_LT", Encoding::Windows1257},
        {"lv_LV", Encoding::Windows1257},
        {"et_EE", Encoding::Windows1257},
        {"vi_VN", Encoding::Windows1258},
        {"th_TH", Encoding::Windows874},
        {"ja_JP.UTF-8", Encoding::ShiftJis},
        {"zh_CN.UTF-8", Encoding::Gbk},
        {"zh_SG", Encoding::Gbk},
        {"ko_KR.UTF-8", Encoding::EucKr},
        {"zh_TW.UTF-8", Encoding::Big5},
        {"zh_HK", Encoding::Big5},
        {"C", Encoding::Windows1252},
        {"POSIX", Encoding::Windows1252},
        {"", Encoding::Windows1252},
    };
    // The empty locale gets a readable row name of its own, since the name is what a test report
    // shows.
    for (const auto &[locale, encoding] : rows)
        QTest::newRow(*locale ? locale : "(none)") << QByteArray(locale) << int(encoding);
}

void TestCharset::nothingSpeaksThenTheLocaleDoes()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, expected);
    QCOMPARE(int(charset::legacyEncodingForLocale(view(locale))), expected);
    // Plain ASCII says nothing: the locale's code page is the text's.
    QCOMPARE(int(charset::decide("name=Ivan+Petrov", "", "", Encoding(expected))), expected);
    // Nor does a declared "us-ascii", which all form data is.
    QCOMPARE(int(charset::decide("name=Ivan", "", "us-ascii", Encoding(expected))), expected);
    // The program's environment is read in the C library's order.
    if (!locale.isEmpty()) {
        // An empty LC_ALL must count as unset, so that LC_CTYPE is asked next and wins over LANG.
        // With "ru_RU" in LC_CTYPE and "C" in LANG the answer must be Windows-1251, not the
        // Windows-1252 that "C" gives.
        qputenv("LC_ALL", "");
        qputenv("LC_CTYPE", locale);
        qputenv("LANG", "C");
        QCOMPARE(int(charset::userLegacyEncoding()), expected);
        // Now LC_ALL holds the locale and must win over the "C" in LC_CTYPE. As the answer has to
        // follow these changes from row to row, userLegacyEncoding() can't keep the result of an
        // earlier call.
        qputenv("LC_ALL", locale);
        qputenv("LC_CTYPE", "C");
        QCOMPARE(int(charset::userLegacyEncoding()), expected);
        qunsetenv("LC_ALL");
        qunsetenv("LC_CTYPE");
        qunsetenv("LANG");
    }
}

void TestCharset::labelsAreReadAsBrowsersReadThem_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("expected");
    // Several labels lead to a wider encoding than the one they name: ISO-8859-1 to Windows-1252,
    // ISO-8859-9 to Windows-1254, GB2312 to GBK and TIS-620 to Windows-874. Case and surrounding
    // blanks don't matter. The value -1 stands for a label that gives no encoding.
    const QList<std::pair<const char *, int>> rows = {
        {"UTF-8", int(Encoding::Utf8)},
        {"utf8", int(Encoding::Utf8)},
        {"ISO-8859-1", int(Encoding::Windows1252)},
        {"latin1", int(Encoding::Windows1252)},
        {"cp1251", int(Encoding::Windows1251)},
        {"Windows-1251", int(Encoding::Windows1251)},
        {"x-cp1251", int(Encoding::Windows1251)},
        {"KOI8-R", int(Encoding::Koi8R)},
        {"csKOI8R", int(Encoding::Koi8R)},
        {"ISO_8859-2:1987", int(Encoding::Iso8859_2)},
        {"latin2", int(Encoding::Iso8859_2)},
        {"iso-8859-9", int(Encoding::Windows1254)},
        {"ISO-8859-15", int(Encoding::Iso8859_15)},
        {"Shift_JIS", int(Encoding::ShiftJis)},
        {"windows-31j", int(Encoding::ShiftJis)},
        {"x-sjis", int(Encoding::ShiftJis)},
        {"GB2312", int(Encoding::Gbk)},
        {"GBK", int(Encoding::Gbk)},
        {"GB18030", int(Encoding::Gb18030)},
        {"EUC-KR", int(Encoding::EucKr)},
        {"ks_c_5601-1987", int(Encoding::EucKr)},
        {"Big5", int(Encoding::Big5)},
        {"TIS-620", int(Encoding::Windows874)},
        {"EUC-JP", int(Encoding::EucJp)},
        {" windows-1253 ", int(Encoding::Windows1253)},
        {"x-mac-cyrillic", -1},
        {"no such thing", -1},
        {"", -1},
    };
    for (const auto &[label, expected] : rows)
        QTest::newRow(*label ? label : "(empty)") << QByteArray(label) << expected;
}

void TestCharset::labelsAreReadAsBrowsersReadThem()
{
    QFETCH(QByteArray, label);
    QFETCH(int, expected);
    const std::optional<Encoding> found = charset::fromName(view(label));
    // An empty optional becomes -1, which lets one int column hold both outcomes.
    QCOMPARE(found ? int(*found) : -1, expected);
}

void TestCharset::theCharsetFieldIsFoundInFormDataAndText()
{
    QCOMPARE(charset::findCharsetField("a=1&_charset_=windows-1251&b=2"), "windows-1251");
    QCOMPARE(charset::findCharsetField("a=1\r\n_charset_=koi8-r\r\nb=2"), "koi8-r");
    // Both the name and the value are percent-decoded before use; %5F is the underscore.
    QCOMPARE(charset::findCharsetField("%5Fcharset%5F=Shift%5FJIS"), "Shift_JIS");
    // The name has to match as a whole, so "x_charset_" and "charset" don't count, and a
    // "_charset_" without an equals sign has no value to give. The answer is then the empty
    // string, which decide() accepts as no field.
    QCOMPARE(charset::findCharsetField("x_charset_=utf-8&charset=utf-8&_charset_"), "");
    QCOMPARE(charset::findCharsetField(""), "");
}

void TestCharset::piecesWeighAsTheWholeDoes()
{
    // The Detector must carry its state from one feed() to the next, because the result for a
    // sample may not depend on where the input was cut. Three different code pages are tried, as
    // the locale takes part in the weighing.
    for (const Sample &sample : samples()) {
        for (const Encoding legacy : {Encoding::Windows1252, Encoding::Windows1251, Encoding::ShiftJis}) {
            charset::Detector detector(legacy);
            // One byte at a time: a UTF-8 sequence is always split.
            for (const char byte : sample.bytes)
                detector.feed(std::string_view(&byte, 1));
            QCOMPARE(detector.result(), charset::decide(view(sample.bytes), "", "", legacy));
        }
    }
}

void TestCharset::randomBytesComeBackExactly_data()
{
    QTest::addColumn<int>("encoding");
    // newRow() reads the name up to a zero byte, so the names in charset::encodings() must be
    // terminated by one.
    for (const charset::Info &info : charset::encodings())
        QTest::newRow(info.name.data()) << int(info.encoding);
}

void TestCharset::randomBytesComeBackExactly()
{
    QFETCH(int, encoding);
    const Encoding e = Encoding(encoding);
    // The global generator is seeded anew for each run, so a failure can't be repeated by running
    // again. The checks on the bytes therefore report them in hex.
    auto *random = QRandomGenerator::global();
    for (int round = 0; round < 200; ++round) {
        // High bytes are most of them, so that multi-byte characters, cut
        // ones and invalid ones all come up.
        QByteArray bytes(int(random->bounded(1, 300)), Qt::Uninitialized);
        // One byte in four falls in 0x00 to 0x7F and the others in 0x80 to 0xFF. The length is 1
        // to 299, since bounded() leaves out its upper limit.
        for (char &b : bytes)
            b = char(random->bounded(4) == 0 ? random->bounded(0x80) : random->bounded(0x80, 0x100));
        const QString shown = textcodec::toDisplay(bytes, e);
        // Invalid bytes must survive as well, so toDisplay() has to show them in a form that
        // fromDisplay() can tell from real characters.
        const std::optional<QByteArray> back = textcodec::fromDisplay(shown, e);
        QVERIFY2(back.has_value(), bytes.toHex().constData());
        QCOMPARE(back->toHex(), bytes.toHex());
        // Cut anywhere, a piece's incomplete tail joined to the next piece
        // shows the same text.
        const qsizetype cut = random->bounded(bytes.size() + 1);
        const QByteArray first = bytes.first(cut);
        // The tail is the part of a character that the cut has split off. With a cut at 10 and 2
        // bytes held, the first piece shows bytes 0 to 7 and the second starts at byte 8, so no
        // byte is lost or shown twice.
        const qsizetype held = textcodec::incompleteTail(first, e);
        // The longest characters, in UTF-8 and GB18030, take four bytes, so at most three can be
        // waiting for the rest.
        QVERIFY(held <= 3);
        QCOMPARE(textcodec::toDisplay(first.chopped(held), e) + textcodec::toDisplay(bytes.sliced(cut - held), e),
                 shown);
    }
}

// Uses the same rows: one for each encoding that the program lists.
void TestCharset::everyCharacterOfACodePageComesBack_data() { randomBytesComeBackExactly_data(); }

void TestCharset::everyCharacterOfACodePageComesBack()
{
    QFETCH(int, encoding);
    const charset::Codec &codec = charset::Codec::of(Encoding(encoding));
    // Every one- and two-byte sequence: what reads as a character is written
    // back as the same bytes, and the character fits the encoding.
    for (int first = 0x80; first < 0x100; ++first) {
        // A single-byte code page needs one round for each first byte, 128 in all. The others get
        // the full 128 times 256 pairs, and the end pointer passed to next() keeps the decoder
        // within the bytes that count.
        for (int second = 0; second < (codec.singleByte() ? 1 : 0x100); ++second) {
            const unsigned char pair[2] = {static_cast<unsigned char>(first), static_cast<unsigned char>(second)};
            const charset::Codec::Unit unit = codec.next(pair, pair + (codec.singleByte() ? 1 : 2));
            if (unit.character == charset::Codec::kNoCharacter)
                continue;
            char back[4];
            const int length = codec.encode(unit.character, back);
            // A character may use just the first byte of the pair, so the comparison goes by
            // unit.length and not by two. Since encode() has one answer for a character, two byte
            // sequences that read as the same character can't both pass: next() has to give
            // kNoCharacter for the one that is not written back.
            QCOMPARE(length, unit.length);
            QCOMPARE(QByteArray(back, length), QByteArray(reinterpret_cast<const char *>(pair), unit.length));
        }
    }
}

// The moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
FORMWREN_TEST_GUILESS_MAIN(TestCharset)
#include "tst_charset.moc"
