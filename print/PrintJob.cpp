#include "PrintJob.h"

#include "AtomicFile.h"
#include "Error.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace printing {
namespace {

constexpr int kPdfResolution = 1200;

bool sameMillimetres(double a, double b) { return std::abs(a - b) < 0.005; }

} // namespace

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
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId == QPageSize::Custom)
            continue;
        const QSizeF size = QPageSize::size(pageId, QPageSize::Millimeter);
        if (sameMillimetres(size.width(), width) && sameMillimetres(size.height(), height))
            return QPageSize(pageId);
    }
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QByteArray renderPdf(const Document &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Formwren"));
        writer.setPageLayout(document.layout);
        QPainter painter;
        if (!painter.begin(&writer))
            throw PrintError(QStringLiteral("The printed pages could not be prepared"));
        for (int index = 0; index < document.pageCount; ++index) {
            if (index > 0 && !writer.newPage())
                throw PrintError(QStringLiteral("Page %1 could not be started").arg(index + 1));
            const QRectF sheet(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
            document.drawPage(painter, index, sheet);
            if (document.afterPage)
                document.afterPage();
        }
        painter.end();
    }
    return buffer.data();
}

void printDocument(QPrinter &printer, const Document &document)
{
    switch (destinationOf(printer)) {
    case Destination::None:
        return;
    case Destination::PdfFile: {
        const QByteArray pdf = renderPdf(document);
        if (const auto error = writeFileAtomically(printer.outputFileName(), pdf))
            throw PrintError(QStringLiteral("Cannot write the PDF file %1 (%2)")
                                 .arg(QDir::toNativeSeparators(error->path), error->reason));
        return;
    }
    case Destination::SystemQueue:
        sendToSystemQueue(printer, document);
        return;
    }
}

} // namespace printing
