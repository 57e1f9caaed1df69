// Print jobs through CUPS: the document goes to the scheduler as one PDF and
// each step of the submission is checked, so that a queue that is missing,
// refuses jobs or loses the connection is reported instead of ignored.

#include "PrintJob.h"

#include "Error.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace printing {
namespace {

struct DestinationDeleter
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};

class Options
{
public:
    ~Options() { cupsFreeOptions(m_count, m_options); }
    void add(const char *name, const QByteArray &value)
    {
        m_count = cupsAddOption(name, value.constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t *options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }

// The media option for the layout's paper: a standard size by its name,
// any other size by its exact dimensions.
QByteArray mediaFor(const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    if (size.id() != QPageSize::Custom)
        return size.key().toUtf8();
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height()).toUtf8();
}

void sendPdf(const QByteArray &queue, const QString &name, const QByteArray &title, const Options &options,
             const QByteArray &pdf)
{
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count(),
                                  options.options());
    if (job == 0)
        throw PrintError(QStringLiteral("The printer \"%1\" refused the print job: %2").arg(name, lastError()));
    const auto abandon = [&](const QString &what) {
        const QString reason = lastError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw PrintError(QStringLiteral("The print job for \"%1\" %2: %3").arg(name, what, reason));
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("could not be started"));
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), std::size_t(pdf.size())) != HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("could not be sent"));
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK)
        abandon(QStringLiteral("was not accepted"));

    // A job the scheduler has already given up on is a failure too.
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job)
            state = jobs[i].state;
    }
    cupsFreeJobs(count, jobs);
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED)
        throw PrintError(QStringLiteral("The printer \"%1\" stopped the print job").arg(name));
}

} // namespace

bool sendToSystemQueue(QPrinter &printer, const Document &document)
{
    QString name = printer.printerName();
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    const QByteArray queue = name.toUtf8();
    const std::unique_ptr<cups_dest_t, DestinationDeleter> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr));
    if (!dest)
        throw PrintError(QStringLiteral("The printer \"%1\" is not available").arg(name));
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && qstrcmp(accepting, "false") == 0)
        throw PrintError(QStringLiteral("The printer \"%1\" is not accepting jobs").arg(name));

    Options options;
    options.add("media", mediaFor(document.layout));
    options.add("copies", QByteArray::number(qMax(1, printer.copyCount())));
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
        options.add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.add("sides", "two-sided-short-edge");
        break;
    case QPrinter::DuplexNone:
        options.add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        break;
    }
    // The job is created only once every page is rendered, so a job that
    // is stopped while its pages are rendered never reaches the queue.
    const std::optional<QByteArray> pdf = renderPdf(document);
    if (!pdf)
        return false;
    sendPdf(queue, name, document.title.toUtf8(), options, *pdf);
    return true;
}

} // namespace printing
