// Print jobs on platforms without CUPS: the pages are painted on the
// platform's own print engine and every step it reports is checked.

#include "PrintJob.h"

#include "Error.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

namespace printing {

bool sendToSystemQueue(QPrinter &printer, const Document &document)
{
    printer.setDocName(document.title);
    printer.setFullPage(true);
    // The document holds every copy, in the order chosen; the engine would
    // repeat them.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    const auto keepCopies = qScopeGuard([&printer, copies] { printer.setCopyCount(copies); });
    if (!printer.setPageLayout(document.layout))
        throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" cannot use this paper")
                             .arg(printer.printerName()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" is not available")
                             .arg(printer.printerName()));
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    for (int index = 0; index < document.pageCount; ++index) {
        if (index > 0 && !printer.newPage()) {
            printer.abort();
            throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" failed on page %2")
                                 .arg(printer.printerName())
                                 .arg(index + 1));
        }
        document.drawPage(painter, index, sheet);
        // A stopped job is abandoned: the print engine discards what it has.
        if (document.afterPage && !document.afterPage(index + 1)) {
            printer.abort();
            return false;
        }
    }
    if (!painter.end())
        throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" did not take the print job")
                             .arg(printer.printerName()));
    return true;
}

} // namespace printing
