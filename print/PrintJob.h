#pragma once

// Printing a finished document on the printer that a QPrinter names: a PDF
// file or a queue of the system's printing service.
//
// Failures are never reported as success. The pages are first rendered as a
// PDF in memory; a PDF file is then written atomically, so a full disk or a
// folder that cannot be written is an error and leaves no half-written file;
// a queue is checked to exist and to accept jobs, and the job is sent and
// confirmed through the printing service's own interface (one source file
// per platform). Every failure throws PrintError with a message that names
// the printer or the file and says what went wrong.
//
// A job that the caller stops between pages leaves nothing behind: no file
// (not even part of one) and no job in a queue; the pages are rendered
// before a file is written or a job is created, so there is nothing to
// undo. Stopping is not a failure and throws nothing.
//
// What is drawn on a page and what happens between pages is the caller's;
// which pages, how many copies and in what order are decided once, from
// what printer setup offered (sheetsToPrint), and printed into the document
// itself, so that a PDF file and a queue get the same sheets.

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QPainter;
class QPrinter;
class QRectF;

namespace printing {

enum class Destination { None, PdfFile, SystemQueue };

// Where a job for `printer` would go; None when there is no printer at all
// (no queue installed and no PDF file chosen).
Destination destinationOf(const QPrinter &printer);

// The paper for a sheet of `width` × `height` millimetres in portrait: the
// standard size of exactly those dimensions, else a custom size.
QPageSize paperFor(double width, double height);

struct Document
{
    QString title;
    QPageLayout layout;
    int pageCount = 0;
    // Draws page `index` (from 0) stretched over `target`, the whole sheet.
    std::function<void(QPainter &painter, int index, const QRectF &target)> drawPage;
    // Runs after each page has been drawn, with the number of pages drawn
    // so far; returning false stops the job.
    std::function<bool(int pagesDone)> afterPage;
};

// What printer setup chose beyond the printer: which pages (1-based ranges,
// in the order given; none means every page), how many copies, whether the
// copies are collated (1 2 3, 1 2 3) or not (1 1, 2 2, 3 3), and whether the
// last page comes first.
struct PageChoice
{
    QList<std::pair<int, int>> ranges;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
};

// The choice `printer` holds after printer setup; `currentPage` (1-based)
// stands for the range "Current page".
PageChoice pageChoiceOf(const QPrinter &printer, int currentPage);

// The pages (from 0) of a document of `pageCount` pages as they come out of
// the printer, one entry per printed sheet, every copy included. A range
// past the last page is cut at the last page; a page named twice is printed
// twice, as asked.
QList<int> sheetsToPrint(const PageChoice &choice, int pageCount);

// `document` with only the sheets of `sheets` (pages of `document`, from 0),
// in that order.
Document withSheets(const Document &document, const QList<int> &sheets);

// Prints every page of `document` on `printer`; throws PrintError. Returns
// false when afterPage stopped the job.
bool printDocument(QPrinter &printer, const Document &document);

// The document as PDF bytes, nothing when afterPage stopped it; throws
// PrintError when a page cannot be made.
std::optional<QByteArray> renderPdf(const Document &document);

// Sends `document` to the system queue `printer` names; throws PrintError.
// Returns false when afterPage stopped the job. Implemented once per
// platform.
bool sendToSystemQueue(QPrinter &printer, const Document &document);

} // namespace printing
