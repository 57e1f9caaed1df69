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
// What is drawn on a page and what happens between pages is the caller's.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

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
