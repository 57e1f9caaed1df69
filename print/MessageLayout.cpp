#include "MessageLayout.h"

#include "GraphemeClusters.h"
#include "TextCodec.h"
#include "WorkProgress.h"

#include <cstdlib>

namespace pagelayout {
namespace {

constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kFirstPrintable = 32;
// The page break comes this far above the bottom margin (counted twice).
constexpr int kPageBreakAllowance = 100;
// Characters laid out between two progress reports: a fraction of a
// millisecond of work.
constexpr qint64 kProgressStride = 1024;

} // namespace

std::u32string printText(QByteArrayView editorText, textcodec::Encoding encoding)
{
    std::u32string text;
    text.reserve(std::size_t(editorText.size()) + 128);
    textcodec::appendCodePoints(text, editorText, encoding);
    text.append({kCarriageReturn, kCarriageReturn});
    text.append(kFooterSignature);
    text.append(U" - ");
    text.append(kFooterWebAddress);
    text.append(U" - ");
    text.append(kFooterCopyright);
    return text;
}

int pointsFromPixels(int pixelHeight, int pixelsPerInch)
{
    // Whole-number arithmetic: (2 * h * 72 + dpi) / (2 * dpi) rounds halves up.
    const long long twice = 2LL * std::abs(pixelHeight) * 72;
    return int((twice + pixelsPerInch) / (2LL * pixelsPerInch));
}

int pitchFor(int height) { return (12 * height - 1) / 10; }

int layOutMessage(PageTarget &target, std::u32string_view text, int editorPoints, WorkProgress *progress)
{
    const int printPoints = 4 * editorPoints;
    target.setFontSize(printPoints);
    Rect line = target.marginRect();
    const int pitch = pitchFor(-target.fontHeight());
    line.bottom = line.top + pitch;
    target.clearPageEntries();
    target.addPageEntry(1);
    int page = 1;

    const auto breakLine = [&line, &target, pitch] {
        line.left = target.marginLeft();
        line.top += pitch;
        line.bottom = line.top + pitch;
    };

    // Progress is reported, and a stop asked for, between characters; once
    // stopped, the rest of the text is passed over without laying it out.
    ProgressSteps steps(progress, qint64(text.size()), kProgressStride);
    bool stopped = false;
    forEachGraphemeCluster(text, [&](std::u32string_view character) {
        if (stopped || !steps.next()) {
            stopped = true;
            return;
        }
        // The thresholds are read afresh for every character.
        const Rect margins = target.marginRect();
        if (line.top >= margins.bottom - target.marginBottom() - kPageBreakAllowance) {
            target.newPage();
            target.setFontSize(printPoints);
            line = target.marginRect();
            line.bottom = line.top + pitch;
            ++page;
            target.addPageEntry(page);
        }
        // A control character is a cluster of its own.
        const char32_t first = character.front();
        if (first < kFirstPrintable && first != kCarriageReturn)
            return;
        if (first == kCarriageReturn) {
            breakLine();
            return;
        }
        target.textRect(line, line.left, line.top, character);
        line.left += target.textWidth(character);
        if (line.left >= target.marginRect().right - target.marginRight())
            breakLine();
    });
    return stopped ? 0 : page;
}

} // namespace pagelayout
