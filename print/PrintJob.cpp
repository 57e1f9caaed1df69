/*
 * Turns a Document into sheets for a PDF file or a system queue. pageChoiceOf reads the printer's
 * settings, sheetsToPrint expands them into a flat list of page indexes, and withSheets wraps the
 * document so that it draws that list; printDocument then needs no knowledge of ranges or copies.
 * For a PDF file, renderPdf draws into memory, withExactPageBoxes rewrites the page boxes, and the
 * file is written last. The functions share no state: what they need travels in their arguments.
 */
#include "PrintJob.h"

#include "AtomicFile.h"
#include "Error.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPageRanges>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

// Device units per inch of the PDF. renderPdf sets the writer to it and also sizes the target
// rectangle with it, so both must use the same value.
constexpr int kPdfResolution = 1200;

bool sameMillimetres(double a, double b) { return std::abs(a - b) < 0.005; }

// The paper of `layout` in points, unrounded (QPageLayout rounds points to
// whole numbers).
QSizeF exactPoints(const QPageLayout &layout)
{
    // fullRect follows the orientation, so a landscape layout gives the wider side first. 210.1 mm
    // becomes 210.1 × 72 / 25.4 = 595.559 points.
    return layout.fullRect(QPageLayout::Millimeter).size() * (72.0 / 25.4);
}

// `value` in as few characters as keep it exact to `decimals` places.
QByteArray shortNumber(double value, int decimals)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.contains('.')) {
        // Zeros are dropped only behind a decimal point, so 842.000000 becomes 842 while a whole
        // number such as 600 keeps its own zeros.
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // PDF accepts a number without its leading zero: -0.173228 becomes -.173228. A plain 0 has
    // lost its point by now and stays as it is.
    if (text.startsWith("0.") || text.startsWith("-0."))
        text.remove(text.indexOf('0'), 1);
    return text;
}

// Qt's PDF writer gives every page a box of whole points, so a paper of
// 210.1 × 297.1 mm would come out as 596 × 842 points. The pages are drawn
// over the exact paper from the top-left corner, and each box is rewritten
// in place to that paper: its top edge stays where the drawing starts, and
// the new text is padded to the old length so no offset in the file moves.
QByteArray withExactPageBoxes(QByteArray pdf, const QPageLayout &layout)
{
    const QRect written = layout.fullRectPoints();
    const QSizeF exact = exactPoints(layout);
    if (QSizeF(written.size()) == exact)
        return pdf;
    // This must match the writer's text byte for byte; if it does not, replace() finds nothing and
    // the whole-point boxes remain.
    const QByteArray oldBox = "/MediaBox [0 0 " + QByteArray::number(double(written.width()), 'f', 6) + ' '
        + QByteArray::number(double(written.height()), 'f', 6) + ']';
    QByteArray newBox;
    // Takes the most decimals that fit the old length, counting the closing bracket. For 210.1 ×
    // 297.1 mm the box is [0 -.173228 595.559055 842], which fits at six decimals: the top stays
    // at 842 and the bottom edge moves below zero by the missing 0.173228 points.
    for (int decimals = 6; decimals >= 2; --decimals) {
        newBox = "/MediaBox [0 " + shortNumber(written.height() - exact.height(), decimals) + ' '
            + shortNumber(exact.width(), decimals) + ' ' + shortNumber(written.height(), decimals);
        if (newBox.size() + 1 <= oldBox.size())
            break;
    }
    // If even two decimals are too long, the whole-point boxes are kept, since a longer text would
    // shift the offsets.
    if (newBox.size() + 1 > oldBox.size())
        return pdf;
    newBox += QByteArray(oldBox.size() - newBox.size() - 1, ' ') + ']';
    return pdf.replace(oldBox, newBox);
}

} // namespace

// A PDF printer without a file name counts as None even where queues are installed. A printer
// without a name still counts as a queue when the system has a default printer.
Destination destinationOf(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty() ? Destination::None : Destination::PdfFile;
    if (!printer.printerName().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty())
        return Destination::SystemQueue;
    return Destination::None;
}

QPageSize paperFor(double width, double height)
{
    // The first matching id wins. The sides are compared as given, not swapped, so callers pass
    // the portrait dimensions.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId == QPageSize::Custom)
            continue;
        const QSizeF size = QPageSize::size(pageId, QPageSize::Millimeter);
        if (sameMillimetres(size.width(), width) && sameMillimetres(size.height(), height))
            return QPageSize(pageId);
    }
    // ExactMatch keeps Qt from replacing a near-standard paper, such as 210.1 × 297.1 mm, with the
    // standard size.
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

PageChoice pageChoiceOf(const QPrinter &printer, int currentPage)
{
    PageChoice choice;
    switch (printer.printRange()) {
    case QPrinter::AllPages:
    // Both leave the ranges empty, which sheetsToPrint reads as the whole document.
    case QPrinter::Selection:
        break;
    case QPrinter::CurrentPage:
        choice.ranges.append({currentPage, currentPage});
        break;
    case QPrinter::PageRange:
        for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
            choice.ranges.append({range.from, range.to});
        // Used when the printer holds no range list. An end before the start is raised to it: from
        // 3 to 0 gives page 3 alone. A fromPage of 0 means none was set, and the whole document is
        // chosen.
        if (choice.ranges.isEmpty() && printer.fromPage() > 0)
            choice.ranges.append({printer.fromPage(), std::max(printer.fromPage(), printer.toPage())});
        break;
    }
    choice.copies = std::max(1, printer.copyCount());
    choice.collate = printer.collateCopies();
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

QList<int> sheetsToPrint(const PageChoice &choice, int pageCount)
{
    QList<int> pages;
    if (choice.ranges.isEmpty()) {
        for (int page = 0; page < pageCount; ++page)
            pages.append(page);
    }
    // Ranges are 1-based and the result 0-based. With 10 pages, the range 8 to 20 gives 7, 8, 9; a
    // range wholly past the end adds nothing, so the result can be empty.
    for (const auto &[from, to] : choice.ranges) {
        for (int page = std::max(from, 1); page <= std::min(to, pageCount); ++page)
            pages.append(page - 1);
    }
    // Reversing before the copies are made keeps copies grouped as asked: pages 0, 1, 2 in two
    // copies come out as 2 1 0 2 1 0 collated and 2 2 1 1 0 0 uncollated.
    if (choice.lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    QList<int> sheets;
    sheets.reserve(pages.size() * choice.copies);
    if (choice.collate) {
        for (int copy = 0; copy < choice.copies; ++copy)
            sheets.append(pages);
    } else {
        // The parentheses build a list of `copies` equal entries; braces would build a list of the
        // two numbers instead.
        for (const int page : pages)
            sheets.append(QList<int>(choice.copies, page));
    }
    return sheets;
}

Document withSheets(const Document &document, const QList<int> &sheets)
{
    // The result holds its own copies of the draw function and the sheet list, so a caller may
    // assign it over the document it passed in, as PrintAll does. afterPage is carried over and
    // from then on counts sheets, not source pages.
    Document chosen = document;
    chosen.pageCount = int(sheets.size());
    chosen.drawPage = [draw = document.drawPage, sheets](QPainter &painter, int index, const QRectF &target) {
        draw(painter, sheets.at(index), target);
    };
    return chosen;
}

std::optional<QByteArray> renderPdf(const Document &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and the writer before the buffer is read. The
        // painter is declared second so that it goes first, also on an early return or a throw.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Formwren"));
        writer.setPageLayout(document.layout);
        QPainter painter;
        if (!painter.begin(&writer))
            throw PrintError(QCoreApplication::translate("PrintJob", "The printed pages could not be prepared"));
        // The unrounded paper in device units; 595.559 points become about 9926. Its origin is the
        // sheet's corner only while the layout has no margins, as the one from PrintAll.
        const QSizeF paper = exactPoints(document.layout) * (kPdfResolution / 72.0);
        for (int index = 0; index < document.pageCount; ++index) {
            // begin() has already opened the first page, so newPage() is called from the second
            // one on.
            if (index > 0 && !writer.newPage())
                throw PrintError(
                    QCoreApplication::translate("PrintJob", "Page %1 could not be started").arg(index + 1));
            document.drawPage(painter, index, QRectF(QPointF(0, 0), paper));
            // The unfinished PDF goes with the buffer.
            if (document.afterPage && !document.afterPage(index + 1))
                return std::nullopt;
        }
        painter.end();
    }
    return withExactPageBoxes(buffer.data(), document.layout);
}

// Returns true for None without printing anything; a caller that must tell the two apart asks
// destinationOf first, as PrintAll does.
bool printDocument(QPrinter &printer, const Document &document)
{
    switch (destinationOf(printer)) {
    case Destination::None:
        return true;
    case Destination::PdfFile: {
        // The PDF is complete in memory before the file is touched, so a stopped job returns here
        // with nothing written.
        const std::optional<QByteArray> pdf = renderPdf(document);
        if (!pdf)
            return false;
        if (const Result<void> written = writeFileAtomically(printer.outputFileName(), *pdf); !written)
            throw PrintError(QCoreApplication::translate("PrintJob", "Cannot write the PDF file %1 (%2)")
                                 .arg(QDir::toNativeSeparators(written.error().path), written.error().reason));
        return true;
    }
    case Destination::SystemQueue:
        return sendToSystemQueue(printer, document);
    }
    return true;
}

} // namespace printing
