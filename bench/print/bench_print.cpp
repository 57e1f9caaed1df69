// How fast the Print command lays a message out and records it, how fast a
// recorded page is repainted, and how much memory the pages take; side by
// side with Qt's own QTextDocument::print into a print preview of the same
// text in the same font.
//
// Run on the offscreen platform at 96 pixels per inch:
//   QT_QPA_PLATFORM=offscreen bench_print

#include "MessageLayout.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "Unit2.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A decoded form of `size` bytes: one field per line, lines of 20 to 80
// characters of words, as a long mailed form reads.
QByteArray decodedForm(qsizetype size)
{
    // The seed is fixed so that runs with the same standard library measure the same text.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> lineLength(20, 80);
    std::uniform_int_distribution<int> wordLength(2, 9);
    // Drawn as int and cast to char later, since the standard does not allow char as the type of a
    // uniform_int_distribution.
    std::uniform_int_distribution<int> letter('a', 'z');
    QByteArray text;
    // The last line overshoots `size` by at most 90 bytes: text of size - 1, then a line of up to
    // 89 characters and CR LF. The extra 100 therefore avoids a reallocation.
    text.reserve(size + 100);
    int field = 0;
    while (text.size() < size) {
        QByteArray line = "field" + QByteArray::number(++field) + "=";
        const int length = lineLength(random);
        // Whole words are added until the drawn length is reached, so a line can pass it: at 79 of
        // 80 characters, a word of 9 and its blank make 89.
        while (line.size() < length) {
            for (int i = wordLength(random); i > 0; --i)
                line += char(letter(random));
            line += ' ';
        }
        text += line + "\r\n";
    }
    // The cut may fall inside a word or between CR and LF, but not inside a UTF-8 sequence, since
    // the text is plain ASCII.
    text.truncate(size);
    return text;
}

// Characters in the print text: the message and the footer.
qsizetype printedCharacters(const QByteArray &text) { return text.size() + 96; }

// One dialog serves the whole loop and its construction is not timed. The page and storage
// counters are read once afterwards, so they describe what the last recording left in the preview.
void recordMessage(benchmark::State &state)
{
    const QByteArray text = decodedForm(1 << 20);
    TForm2 dialog;
    for (auto _ : state)
        RecordMessage(dialog, text, textcodec::Encoding::Utf8, 8);
    const double characters = double(printedCharacters(text));
    state.counters["pages"] = dialog.PrintPreview1->TotalPages();
    // An inverted rate gives seconds per character: 1,048,672 characters in an iteration of
    // 104.8672 ms show as 100 ns.
    state.counters["per_char"] = benchmark::Counter(characters * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_char"] = double(dialog.PrintPreview1->StorageBytes()) / characters;
}
BENCHMARK(recordMessage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A dialog holding one page of about 2,000 characters.
struct OnePage
{
    OnePage()
    {
        QByteArray text;
        // Each row is 54 bytes, so the loop stops after 36 rows with 1,944 bytes.
        while (text.size() < 1900)
            text += "name=Jane Doe; street=Long Road 12; city=Springfield\r\n";
        RecordMessage(dialog, text, textcodec::Encoding::Utf8, 8);
        dialog.PrintPreview1->setFixedSize(425, 345);
    }
    TForm2 dialog;
};

// The argument is the zoom in percent. Recording happens in OnePage, before the loop, so only
// painting is timed.
void repaintVisiblePart(benchmark::State &state)
{
    OnePage page;
    TPrintPreview &preview = *page.dialog.PrintPreview1;
    preview.setZoom(int(state.range(0)));
    // Sized after the zoom is set, since scroll bars that appear or vanish could change the
    // viewport.
    QImage image(preview.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        preview.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(repaintVisiblePart)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

void playWholePage(benchmark::State &state)
{
    OnePage page;
    TPrintPreview &preview = *page.dialog.PrintPreview1;
    const double zoom = double(state.range(0)) / 100.0;
    // Page units are tenths of a millimetre. At 50 % one unit is about 0.189 pixels, which makes
    // the page of 2101 by 2971 units an image of 397 by 561 pixels; at 300 % it is 2382 by 3369.
    const double pixelsPerUnit = 0.1 / 25.4 * 96 * zoom;
    QImage image(qRound(2101 * pixelsPerUnit), qRound(2971 * pixelsPerUnit), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clearing the image is kept out of the time, since its cost grows with the zoom and is no
        // part of playing the page.
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        // Created anew in each pass, so that it has ended before the next fill touches the image.
        QPainter painter(&image);
        painter.scale(pixelsPerUnit, pixelsPerUnit);
        preview.Page(1).play(painter, QRectF());
    }
}
BENCHMARK(playWholePage)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

// The straightforward way, for comparison: every character drawn with its
// own clipped drawText into a QPicture page and measured with QFontMetrics.
class PictureTarget final : public pagelayout::PageTarget
{
public:
    PictureTarget() { open(); }
    ~PictureTarget() override { painter.end(); }

    // The paper is 2101 by 2971 tenths of a millimetre: the right edge is 2101 - 101 = 2000 and
    // the bottom edge 2971 - 69 = 2902. qtDocument sets the same paper and margins in millimetres.
    pagelayout::Rect marginRect() const override { return {69, 69, 2000, 2902}; }
    int marginLeft() const override { return 69; }
    int marginRight() const override { return 101; }
    int marginBottom() const override { return 69; }
    void newPage() override
    {
        // A painter works on one device at a time, so it must end before open() can begin on the
        // new picture. begin() also resets the font, so text on the new page needs setFontSize
        // again.
        painter.end();
        pages.push_back(std::make_unique<QPicture>());
        open();
    }
    void setFontSize(int points) override
    {
        // Converts points to pixels at 96 per inch, rounded to nearest in whole numbers: 8 points
        // give (1536 + 72) / 144 = 11, stored as -11. fontHeight() hands out the negative value;
        // the font gets the positive one.
        height = -((2 * points * 96 + 72) / 144);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(-height);
        painter.setFont(font);
        metrics = std::make_unique<QFontMetrics>(painter.font(), pages.back().get());
    }
    int fontHeight() const override { return height; }
    void textRect(const pagelayout::Rect &clip, int x, int y, std::u32string_view character) override
    {
        // QRect includes its bottom-right point while the clip's right and bottom are exclusive:
        // left 69 and right 80 cover columns 69 to 79.
        const QRect rect(QPoint(clip.left, clip.top), QPoint(clip.right - 1, clip.bottom - 1));
        painter.fillRect(rect, Qt::white);
        painter.setClipRect(rect);
        // `y` is the top of the text, but drawText expects the baseline, hence the added ascent.
        painter.drawText(x, y + metrics->ascent(), QString::fromUcs4(character.data(), qsizetype(character.size())));
    }
    int textWidth(std::u32string_view character) override
    {
        return metrics->horizontalAdvance(QString::fromUcs4(character.data(), qsizetype(character.size())));
    }
    // Page entries are not kept here, so they add nothing to the bytes counted.
    void clearPageEntries() override {}
    void addPageEntry(int) override {}

    std::vector<std::unique_ptr<QPicture>> pages;

private:
    void open()
    {
        // Only the first call adds a picture here; newPage() has already added its own.
        if (pages.empty())
            pages.push_back(std::make_unique<QPicture>());
        painter.begin(pages.back().get());
    }

    // Declared after `pages`, so it is destroyed before the pictures it paints on.
    QPainter painter;
    // Null until setFontSize is called, which must therefore come before textRect and textWidth.
    std::unique_ptr<QFontMetrics> metrics;
    int height = -28;
};

void pictureRecordMessage(benchmark::State &state)
{
    // An eighth of the text recordMessage uses, so compare the figures per character, not the
    // total times.
    const QByteArray text = decodedForm(1 << 17);
    const std::u32string characters = pagelayout::printText(text, textcodec::Encoding::Utf8);
    std::size_t bytes = 0;
    for (auto _ : state) {
        PictureTarget target;
        pagelayout::layOutMessage(target, characters, 8);
        state.PauseTiming();
        // Ends the painter so that the last picture is complete before its size is read. The extra
        // picture this opens holds no text.
        target.newPage();
        bytes = 0;
        for (const auto &page : target.pages)
            bytes += std::size_t(page->size());
        // Timing resumes before `target` goes out of scope, so freeing the pictures counts.
        state.ResumeTiming();
    }
    state.counters["per_char"] = benchmark::Counter(double(characters.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_char"] = double(bytes) / double(characters.size());
}
BENCHMARK(pictureRecordMessage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Qt's own way: the same text in a QTextDocument, printed into a print
// preview (which records every page as a QPicture).
QTextDocument *qtDocument(const QByteArray &text, QPrinter &printer)
{
    // The caller owns the document; both callers put it in a unique_ptr.
    auto *document = new QTextDocument;
    QFont font(QStringLiteral("Arial"));
    // The recorded pages draw an em of 4.3 mm.
    font.setPointSizeF(4.3 / 25.4 * 72);
    document->setDefaultFont(font);
    document->setPlainText(QString::fromUtf8(text));
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(210.1, 297.1), QPageSize::Millimeter), QPageLayout::Portrait,
                                      QMarginsF(6.9, 6.9, 10.1, 6.9), QPageLayout::Millimeter));
    return document;
}

void qtDocumentPrintMessage(benchmark::State &state)
{
    const QByteArray text = decodedForm(1 << 20);
    QPrinter printer(QPrinter::HighResolution);
    std::unique_ptr<QTextDocument> document(qtDocument(text, printer));
    QPrintPreviewWidget preview(&printer);
    // updatePreview() emits paintRequested, and this handler does the printing. It holds
    // `document` by reference, which is declared before `preview` and so outlives it.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&document](QPrinter *target) { document->print(target); });
    for (auto _ : state)
        preview.updatePreview();
    state.counters["pages"] = preview.pageCount();
    state.counters["per_char"] = benchmark::Counter(double(text.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// A fixed count of two passes instead of a minimum time.
BENCHMARK(qtDocumentPrintMessage)->Unit(benchmark::kMillisecond)->Iterations(2);

void qtDocumentRepaint(benchmark::State &state)
{
    QByteArray text;
    while (text.size() < 1900)
        text += "name=Jane Doe; street=Long Road 12; city=Springfield\r\n";
    QPrinter printer(QPrinter::HighResolution);
    std::unique_ptr<QTextDocument> document(qtDocument(text, printer));
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&document](QPrinter *target) { document->print(target); });
    preview.setFixedSize(425, 345);
    // Records the page before the loop, so that the loop times repainting alone.
    preview.updatePreview();
    preview.setZoomFactor(double(state.range(0)) / 100.0);
    // Covers the whole widget, whereas repaintVisiblePart renders just the viewport.
    QImage image(preview.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        preview.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(qtDocumentRepaint)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so the default must be in the
    // environment by then; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // Qt takes its own options out of argc and argv, leaving the rest for the benchmark library.
    // The benchmarks create widgets, so the application must exist before they run.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
