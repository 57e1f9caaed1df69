/*
 * Checks how a message is broken into lines and pages for printing. The tests run layOutMessage
 * against a RecordingTarget, which notes each drawn character with its page, position and clip
 * instead of painting it, and compare the notes with positions worked out by hand. With the
 * default target and an 8 point editor font, lines are 51 apart, characters are 20 wide and the
 * first one stands at 69, 69. The footer text and the splitting into grapheme clusters are also
 * tested directly, and the last two tests pass a StoppingProgress to watch the layout or to stop
 * it.
 */
#include "GraphemeClusters.h"
#include "MessageLayout.h"
#include "PrintFixtures.h"
#include "TestMain.h"

#include <algorithm>
#include <functional>
#include <vector>

using pagelayout::Rect;

namespace {

// One character drawn by the layout.
struct Drawn
{
    int page;
    Rect clip;
    int x;
    int y;
    // A string rather than a single char32_t, because a letter with combining marks is several
    // code points drawn as one.
    std::u32string character;
};

// A page target that records what the layout does, with the dialog's
// paper and margins and a width chosen by the test for each drawn character.
class RecordingTarget final : public pagelayout::PageTarget
{
public:
    explicit RecordingTarget(int pixelsPerInch = 96)
        : m_pixelsPerInch(pixelsPerInch)
    {}

    // Edges in the order left, top, right, bottom, which gives 69, 69, 2000, 2902. The expected
    // positions and clips below rest on these numbers.
    Rect marginRect() const override { return {69, 69, 2101 - 101, 2971 - 69}; }
    int marginLeft() const override { return 69; }
    int marginRight() const override { return 101; }
    int marginBottom() const override { return 69; }
    void newPage() override
    {
        // The layout calls this only to go on to a further page, as the count starts at 1. The
        // chosen font is lost with the old page: the height returns to its starting value.
        ++page;
        height = -28;
    }
    // Rounds points × pixelsPerInch / 72 to the nearest whole number and stores it negated. For 32
    // points at 96 pixels per inch that is (6144 + 72) / 144 = 43, which is the height expected
    // for an editor font of 8 points, so the layout asks for four times the editor's size.
    void setFontSize(int points) override { height = -((2 * points * m_pixelsPerInch + 72) / 144); }
    int fontHeight() const override { return height; }
    void textRect(const Rect &clip, int x, int y, std::u32string_view character) override
    {
        // The view is copied, as it need not outlive the call.
        drawn.push_back({page, clip, x, y, std::u32string(character)});
    }
    // The text is ignored: the width belongs to the character drawn last, found by its index in
    // `drawn`. This works only while the layout draws each character before it measures it; a
    // measurement ahead of the first drawing would ask for index -1.
    int textWidth(std::u32string_view) override { return width(int(drawn.size()) - 1); }
    void clearPageEntries() override { entries.clear(); }
    void addPageEntry(int pageNumber) override { entries.push_back(pageNumber); }

    // Tests replace this to give a chosen character, counted from 0 among the drawn ones, its own
    // width.
    std::function<int(int index)> width = [](int) { return 20; };
    int page = 1;
    int height = -28;
    std::vector<Drawn> drawn;
    std::vector<int> entries;

private:
    int m_pixelsPerInch;
};

std::u32string lines(int count, std::u32string_view line)
{
    std::u32string text;
    for (int i = 0; i < count; ++i) {
        text += line;
        text += U"\r\n";
    }
    return text;
}

// The print text of `editor`: the editor's characters and the footer.
std::u32string withFooter(const QByteArray &editor) { return pagelayout::printText(editor, textcodec::Encoding::Utf8); }

// Counts the two carriage returns ahead of the footer and the two separators of three characters
// between its parts. The carriage returns are not drawn, so tests that count drawn characters take
// 2 off.
constexpr int kFooterLength = int(2 + pagelayout::kFooterSignature.size() + 3 + pagelayout::kFooterWebAddress.size() + 3
                                  + pagelayout::kFooterCopyright.size());

} // namespace

// The slots share no state through the class: each layout test makes its own target, so one can be
// changed or run alone.
class TestMessageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pitchFollowsTheCharacterHeight_data();
    void pitchFollowsTheCharacterHeight();
    void editorFontSizeIsInWholePoints();
    void linesStartOnePitchApart();
    void aPageHoldsFiftyThreeLines();
    void wrapsAtTheThresholdEvenInsideAWord_data();
    void wrapsAtTheThresholdEvenInsideAWord();
    void emptyEditorPutsTheFooterOnTheThirdLine();
    void fiftyThreeLinesStartPageTwoWithTwoEmptyLines();
    void tabsAndLoneLineFeedsTakeNoRoom();
    void noEmptyPageAfterAFooterThatEndsAPage();
    void printTextIsTheShownCharactersAndTheFooter_data();
    void graphemeClustersAreOneCharacterEach_data();
    void graphemeClustersAreOneCharacterEach();
    void aLetterWithItsAccentsIsMeasuredAndDrawnOnce();
    void printTextIsTheShownCharactersAndTheFooter();
    void progressCountsTheCharactersAndChangesNothing();
    void aStoppedLayoutEndsAtOnceAndReportsNoPages();
};

void TestMessageLayout::pitchFollowsTheCharacterHeight_data()
{
    QTest::addColumn<int>("editorPoints");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pitch");
    QTest::newRow("height 43 gives 51") << 8 << 96 << 43 << 51;
    // This row rules out a plain six fifths of the height: 45 × 6 / 5 is exactly 54, while 43 and
    // 53 come to 51 and 63 when cut to whole numbers and could not tell the difference.
    QTest::newRow("height 45 gives 53, not 54") << 8 << 101 << 45 << 53;
    QTest::newRow("height 53 gives 63") << 10 << 96 << 53 << 63;
}

void TestMessageLayout::pitchFollowsTheCharacterHeight()
{
    QFETCH(int, editorPoints);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, height);
    QFETCH(int, pitch);
    QCOMPARE(pagelayout::pitchFor(height), pitch);
    RecordingTarget target(pixelsPerInch);
    // A lone carriage return is enough to start a line, so `b`, the second drawn character, stands
    // one pitch down and its clip ends two pitches down.
    pagelayout::layOutMessage(target, U"a\rb", editorPoints);
    QCOMPARE(target.height, -height);
    QCOMPARE(target.drawn.at(1).y, 69 + pitch);
    QCOMPARE(target.drawn.at(1).clip.bottom, 69 + 2 * pitch);
}

void TestMessageLayout::editorFontSizeIsInWholePoints()
{
    // 11 × 72 / 96 is 8.25, which rounds down.
    QCOMPARE(pagelayout::pointsFromPixels(11, 96), 8);
    QCOMPARE(pagelayout::pointsFromPixels(13, 96), 10); // 9.75
    QCOMPARE(pagelayout::pointsFromPixels(6, 96), 5);   // 4.5 rounds upwards
}

void TestMessageLayout::linesStartOnePitchApart()
{
    RecordingTarget target;
    pagelayout::layOutMessage(target, lines(5, U"ab"), 8);
    // Ten drawn characters for five lines of `ab`: neither CR nor LF is drawn, and the pair moves
    // the pen down only once.
    QCOMPARE(target.drawn.size(), std::size_t(10));
    for (int k = 0; k < 5; ++k) {
        const Drawn &first = target.drawn.at(std::size_t(2 * k));
        const Drawn &second = target.drawn.at(std::size_t(2 * k + 1));
        QCOMPARE(first.y, 69 + 51 * k);
        QCOMPARE(first.x, 69);
        // The clip starts at the pen and is one pitch high, but its right edge stays at 2000
        // however far the pen has moved.
        QCOMPARE(first.clip, (Rect{69, 69 + 51 * k, 2000, 120 + 51 * k}));
        QCOMPARE(second.x, 89);
        QCOMPARE(second.clip, (Rect{89, 69 + 51 * k, 2000, 120 + 51 * k}));
    }
}

void TestMessageLayout::aPageHoldsFiftyThreeLines()
{
    RecordingTarget target;
    const int pages = pagelayout::layOutMessage(target, lines(120, U"x"), 8);
    // 120 lines at 53 a page fill two pages and leave 14 lines for the third.
    QCOMPARE(pages, 3);
    QCOMPARE(target.page, 3);
    QCOMPARE(target.entries, (std::vector<int>{1, 2, 3}));
    // With one character to a line, the index is the line counted from 0. Index 52 stands at 69 +
    // 52 × 51 = 2721. A further line at 2772 would end at 2823, still above the 2902 of the margin
    // rectangle, so the break comes earlier than the rectangle alone would ask.
    QCOMPARE(target.drawn.at(52).page, 1);
    QCOMPARE(target.drawn.at(52).y, 2721);
    QCOMPARE(target.drawn.at(53).page, 2);
    QCOMPARE(target.drawn.at(53).y, 69);
    QCOMPARE(target.drawn.at(106).page, 3);
}

void TestMessageLayout::wrapsAtTheThresholdEvenInsideAWord_data()
{
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<bool>("wraps");
    // The pen starts at 69, so a width of 1830 ends at 1899 and 1829 one short of it. 1899 is the
    // right edge 2000 less the right margin 101, and reaching it is enough to wrap.
    QTest::newRow("a character ending at 1899 wraps the line") << 1830 << true;
    QTest::newRow("a character ending at 1898 does not") << 1829 << false;
    QTest::newRow("a character ending past the paper wraps") << 2500 << true;
}

void TestMessageLayout::wrapsAtTheThresholdEvenInsideAWord()
{
    QFETCH(int, firstWidth);
    QFETCH(bool, wraps);
    RecordingTarget target;
    // Only the first character gets the width under test, so where the second one stands tells
    // whether the line wrapped.
    target.width = [firstWidth](int index) { return index == 0 ? firstWidth : 20; };
    pagelayout::layOutMessage(target, U"word", 8);
    const Drawn &second = target.drawn.at(1);
    // The wide `w` stays on its line and the wrap takes effect after it, so the word is split
    // between its first two letters.
    QCOMPARE(second.character, std::u32string(U"o"));
    QCOMPARE(second.x, wraps ? 69 : 69 + firstWidth);
    QCOMPARE(second.y, wraps ? 120 : 69);

    // With even widths the 92nd character still starts before the threshold.
    RecordingTarget even;
    pagelayout::layOutMessage(even, std::u32string(100, U'm'), 8);
    // This character starts at 1889 and ends at 1909, past 1899, so the next one opens the second
    // line.
    QCOMPARE(even.drawn.at(91).x, 69 + 91 * 20);
    QCOMPARE(even.drawn.at(91).y, 69);
    QCOMPARE(even.drawn.at(92).x, 69);
    QCOMPARE(even.drawn.at(92).y, 120);
}

void TestMessageLayout::emptyEditorPutsTheFooterOnTheThirdLine()
{
    RecordingTarget target;
    const std::u32string text = withFooter(QByteArray());
    const int pages = pagelayout::layOutMessage(target, text, 8);
    QCOMPARE(pages, 1);
    QCOMPARE(target.entries, std::vector<int>{1});
    QCOMPARE(target.drawn.front().character, std::u32string(U"P"));
    QCOMPARE(target.drawn.front().x, 69);
    // The two carriage returns ahead of the footer leave two empty lines: 69 + 2 × 51 = 171.
    QCOMPARE(target.drawn.front().y, 171);
    QCOMPARE(int(target.drawn.size()), kFooterLength - 2);
}

void TestMessageLayout::fiftyThreeLinesStartPageTwoWithTwoEmptyLines()
{
    RecordingTarget target;
    QByteArray editor;
    for (int i = 0; i < 53; ++i)
        editor += "line\r\n";
    const int pages = pagelayout::layOutMessage(target, withFooter(editor), 8);
    QCOMPARE(pages, 2);
    QCOMPARE(target.entries, (std::vector<int>{1, 2}));
    // Each line draws four characters, so the 53 lines take indexes 0 to 211 and the footer begins
    // at 212.
    const Drawn &lastText = target.drawn.at(53 * 4 - 1);
    QCOMPARE(lastText.page, 1);
    QCOMPARE(lastText.y, 2721);
    const Drawn &footer = target.drawn.at(53 * 4);
    QCOMPARE(footer.page, 2);
    QCOMPARE(footer.character, std::u32string(U"P"));
    // The empty lines ahead of the footer are kept at the top of a new page, so it starts at 171
    // and not at 69.
    QCOMPARE(footer.y, 171);
}

void TestMessageLayout::tabsAndLoneLineFeedsTakeNoRoom()
{
    RecordingTarget target;
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and `d` is one.
    pagelayout::layOutMessage(target,
                              U"a\tb\nc\x01"
                              U"d",
                              8);
    QCOMPARE(target.drawn.size(), std::size_t(4));
    for (int i = 0; i < 4; ++i) {
        // The tab, the line feed and the control character are neither drawn nor given a width, so
        // the four letters stand 20 apart on the first line.
        QCOMPARE(target.drawn.at(std::size_t(i)).x, 69 + 20 * i);
        QCOMPARE(target.drawn.at(std::size_t(i)).y, 69);
    }
}

void TestMessageLayout::noEmptyPageAfterAFooterThatEndsAPage()
{
    // Fifty lines put the footer on line 52, the last of the page; its last
    // character is wide enough to wrap the line past the page break.
    QByteArray editor;
    for (int i = 0; i < 50; ++i)
        editor += "x\r\n";
    const std::u32string text = withFooter(editor);
    const int printable = 50 + kFooterLength - 2;
    RecordingTarget target;
    // A width of 1 keeps the footer on one line up to its last character, whose 2000 carries the
    // pen past the threshold.
    target.width = [printable](int index) { return index == printable - 1 ? 2000 : 1; };
    const int pages = pagelayout::layOutMessage(target, text, 8);
    QCOMPARE(int(target.drawn.size()), printable);
    QCOMPARE(target.drawn.back().y, 2721);
    // The wrap alone must not open a page: the break waits until there is another character to
    // draw.
    QCOMPARE(pages, 1);
    QCOMPARE(target.page, 1);
    QCOMPARE(target.entries, std::vector<int>{1});

    // One more character after the wrap starts the next page.
    RecordingTarget longer;
    // The copied function still gives 2000 to the same index, because each target passes the index
    // from its own `drawn`. The added `!` comes after it and gets 1.
    longer.width = target.width;
    QCOMPARE(pagelayout::layOutMessage(longer, text + U"!", 8), 2);
    QCOMPARE(longer.drawn.back().page, 2);
    QCOMPARE(longer.drawn.back().y, 69);
}

void TestMessageLayout::printTextIsTheShownCharactersAndTheFooter_data()
{
    using Encoding = textcodec::Encoding;
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("characters");
    // Two bytes make the é and three the euro sign, and the line end passes through unchanged.
    QTest::newRow("UTF-8 gives one character per code point")
        << QByteArray("caf\xC3\xA9 \xE2\x82\xAC\r\n") << Encoding::Utf8 << QStringLiteral("caf\u00E9 \u20AC\r\n");
    QTest::newRow("Windows-1252 gives one character per byte")
        << QByteArray("caf\xE9 \x80") << Encoding::Windows1252 << QStringLiteral("caf\u00E9 \u20AC");
    // A Windows-1252 text that an edit made valid UTF-8 prints as it is
    // shown: byte for byte, not as the UTF-8 a second guess would take.
    QTest::newRow("valid UTF-8 in a Windows-1252 document stays Windows-1252")
        << QByteArray("caf\xC3\xA9") << Encoding::Windows1252 << QStringLiteral("caf\u00C3\u00A9");
    QTest::newRow("an empty editor gives the footer alone") << QByteArray() << Encoding::Utf8 << QString();
}

void TestMessageLayout::printTextIsTheShownCharactersAndTheFooter()
{
    QFETCH(QByteArray, editor);
    QFETCH(textcodec::Encoding, encoding);
    QFETCH(QString, characters);
    const std::u32string text = pagelayout::printText(editor, encoding);
    const QString footer = QStringLiteral(
        "\r\rPrinted by Formwren - formwren.example.org - \u00A9 2026 Formwren developers");
    QCOMPARE(QString::fromStdU32String(text), characters + footer);
    // QString counts UTF-16 units and the constant counts code points. The two agree because the
    // footer has no character beyond U+FFFF. This check ties the constant to the literal text
    // above.
    QCOMPARE(int(footer.size()), kFooterLength);
}

void TestMessageLayout::graphemeClustersAreOneCharacterEach_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("clusters");
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    QTest::newRow("plain letters stand alone") << s(u"ab") << QStringList{s(u"a"), s(u"b")};
    QTest::newRow("a letter keeps its combining acute")
        << s(u"Rene\u0301!") << QStringList{s(u"R"), s(u"e"), s(u"n"), s(u"e\u0301"), s(u"!")};
    QTest::newRow("a letter keeps two stacked marks")
        << s(u"a\u0323\u0302b") << QStringList{s(u"a\u0323\u0302"), s(u"b")};
    // This departs from Unicode's own clusters, which keep CR LF together. The layout treats the
    // two differently: CR starts a line and LF takes no room.
    QTest::newRow("CR and LF stay two characters") << s(u"a\r\nb") << QStringList{s(u"a"), s(u"\r"), s(u"\n"), s(u"b")};
    // A control character cannot carry a mark, so the mark begins a cluster of its own.
    QTest::newRow("a mark after a control character stands alone")
        << s(u"\t\u0301x") << QStringList{s(u"\t"), s(u"\u0301"), s(u"x")};
    QTest::newRow("a character beyond U+FFFF keeps its modifier")
        << s(u"\U0001F44D\U0001F3FDk") << QStringList{s(u"\U0001F44D\U0001F3FD"), s(u"k")};
    QTest::newRow("two regional indicators make one flag")
        << s(u"\U0001F1E9\U0001F1EA.") << QStringList{s(u"\U0001F1E9\U0001F1EA"), s(u".")};
    QTest::newRow("Hangul jamo join into one syllable")
        << s(u"\u1100\u1161\u11A8") << QStringList{s(u"\u1100\u1161\u11A8")};
}

void TestMessageLayout::graphemeClustersAreOneCharacterEach()
{
    QFETCH(QString, text);
    QFETCH(QStringList, clusters);
    // Goes through code points so that a surrogate pair becomes one element; the splitter works on
    // UTF-32.
    const QList<uint> codePoints = text.toUcs4();
    const std::u32string ucs4(codePoints.begin(), codePoints.end());
    QStringList seen;
    pagelayout::forEachGraphemeCluster(ucs4, [&seen](std::u32string_view cluster) {
        seen << QString::fromUcs4(cluster.data(), qsizetype(cluster.size()));
    });
    QCOMPARE(seen, clusters);
}

void TestMessageLayout::aLetterWithItsAccentsIsMeasuredAndDrawnOnce()
{
    RecordingTarget target;
    pagelayout::layOutMessage(target, U"Rene\u0301e", 8);
    // Six code points, but five drawn characters, as the e and its accent count as one.
    QCOMPARE(target.drawn.size(), std::size_t(5));
    const Drawn &accented = target.drawn[3];
    QVERIFY(accented.character == U"e\u0301");
    // Every character advances the pen by its width (20 here), the accented
    // letter once, so the letter after it starts one width further on.
    QCOMPARE(accented.x, 69 + 3 * 20);
    QCOMPARE(target.drawn[4].x, 69 + 4 * 20);
    QCOMPARE(accented.clip.left, accented.x);
}

void TestMessageLayout::progressCountsTheCharactersAndChangesNothing()
{
    const std::u32string text = lines(300, U"progress");
    RecordingTarget plain;
    const int pages = pagelayout::layOutMessage(plain, text, 8);
    RecordingTarget watched;
    StoppingProgress progress(0);
    // The progress is asked at each report whether to go on, and a stop value of 0 makes it agree
    // each time, so this run must match the unwatched one.
    QCOMPARE(pagelayout::layOutMessage(watched, text, 8, &progress), pages);
    // 300 lines at 53 a page fill five pages and leave 35 lines for the sixth.
    QCOMPARE(pages, 6);
    QCOMPARE(watched.drawn.size(), plain.drawn.size());
    QCOMPARE(watched.drawn.back().page, plain.drawn.back().page);
    QCOMPARE(watched.drawn.back().y, plain.drawn.back().y);
    QCOMPARE(watched.entries, plain.entries);

    // Every report counts characters already laid out, in order, and the
    // last comes within one stride of the end.
    QCOMPARE(progress.total, qint64(text.size()));
    QVERIFY(!progress.reports.empty());
    QVERIFY(std::is_sorted(progress.reports.begin(), progress.reports.end()));
    QVERIFY(progress.reports.front() > 0);
    QVERIFY(progress.reports.back() <= progress.total);
    QVERIFY(progress.total - progress.reports.back() <= 1024);
    QCOMPARE(progress.ends, 1);
}

void TestMessageLayout::aStoppedLayoutEndsAtOnceAndReportsNoPages()
{
    const std::u32string text = lines(300, U"progress");
    RecordingTarget target;
    // The second report, after 2048 characters, asks to stop.
    StoppingProgress progress(2048);
    // A stopped layout returns 0, which no finished layout in these tests does. The first report,
    // 1024, is below 2048 and lets the work go on.
    QCOMPARE(pagelayout::layOutMessage(target, text, 8, &progress), 0);
    QCOMPARE(progress.reports.size(), std::size_t(2));
    // end() is called exactly once after a stop too, just as after a full run.
    QCOMPARE(progress.ends, 1);
    // Nothing was drawn after the second report; "progress" and its line
    // break are ten characters, eight of them drawn.
    const qint64 laidOut = progress.reports.back();
    QVERIFY(qint64(target.drawn.size()) <= laidOut);
    // 2048 characters are 204 whole lines and the eight letters of the next, so 1640 are drawn.
    // The bound is 2048 × 8 / 10 - 8 = 1630, which leaves slack for a report that falls inside a
    // line.
    QVERIFY(qint64(target.drawn.size()) >= laidOut * 8 / 10 - 8);
    // The whole text takes six pages, so a lower count shows that the layout did not run on to the
    // end.
    QVERIFY(target.page < 6);
}

FORMWREN_TEST_GUILESS_MAIN(TestMessageLayout)
#include "tst_messagelayout.moc"
