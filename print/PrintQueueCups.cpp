// Print jobs through CUPS: the document goes to the scheduler as one PDF and
// each step of the submission is checked, so that a queue that is missing,
// refuses jobs or loses the connection is reported instead of ignored.
//
// libcups is opened when the first job is sent, not linked: it brings some
// fifteen libraries with it (TLS, Kerberos, service discovery) whose loading
// would cost every start of the program about 10 ms, for a command that most
// runs never use. Qt's own print dialog reaches CUPS through a plugin of its
// own, so nothing else loads it at start-up.

#include "PrintJob.h"

#include "Error.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>

namespace printing {
namespace {

// The library's name on every system with CUPS 2, whose programming
// interface is the one this file is compiled against.
static_assert(CUPS_VERSION_MAJOR == 2);
constexpr const char *kCupsLibrary = "libcups.so.2";

// The functions this file calls, looked up by name in the library.
struct Cups
{
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsCancelJob2) cancelJob = nullptr;
    decltype(&::cupsCreateJob) createJob = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
};

// Opens the library once; what went wrong, if anything, is kept and given
// again to every later job.
const Cups &cups()
{
    static const auto loaded = []() -> std::pair<Cups, QString> {
        Cups found;
        void *library = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
        const auto failure = [] {
            const char *reason = dlerror();
            return reason ? QString::fromLocal8Bit(reason)
                          : QCoreApplication::translate("PrintQueue", "%1 is incomplete").arg(kCupsLibrary);
        };
        if (!library)
            return {found, failure()};
        const auto resolve = [library]<class Function>(Function &function, const char *name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            return function != nullptr;
        };
        const bool complete = resolve(found.addOption, "cupsAddOption") && resolve(found.cancelJob, "cupsCancelJob2")
            && resolve(found.createJob, "cupsCreateJob") && resolve(found.finishDocument, "cupsFinishDocument")
            && resolve(found.freeDests, "cupsFreeDests") && resolve(found.freeJobs, "cupsFreeJobs")
            && resolve(found.freeOptions, "cupsFreeOptions") && resolve(found.getJobs, "cupsGetJobs2")
            && resolve(found.getNamedDest, "cupsGetNamedDest") && resolve(found.getOption, "cupsGetOption")
            && resolve(found.lastErrorString, "cupsLastErrorString")
            && resolve(found.startDocument, "cupsStartDocument")
            && resolve(found.writeRequestData, "cupsWriteRequestData");
        if (!complete)
            return {Cups{}, failure()};
        return {found, QString()};
    }();
    if (!loaded.second.isEmpty())
        throw PrintError(
            QCoreApplication::translate("PrintQueue", "Printing needs the CUPS library, which cannot be used: %1")
                .arg(loaded.second));
    return loaded.first;
}

struct DestinationDeleter
{
    void operator()(cups_dest_t *dest) const { cups().freeDests(1, dest); }
};

class Options
{
public:
    ~Options() { cups().freeOptions(m_count, m_options); }
    void add(const char *name, const QByteArray &value)
    {
        m_count = cups().addOption(name, value.constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t *options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};

QString lastError() { return QString::fromUtf8(cups().lastErrorString()); }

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
    const int job = cups().createJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count(),
                                     options.options());
    if (job == 0)
        throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" refused the print job: %2")
                             .arg(name, lastError()));
    const auto abandon = [&](const QString &what) {
        const QString reason = lastError();
        cups().cancelJob(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw PrintError(
            QCoreApplication::translate("PrintQueue", "The print job for \"%1\" %2: %3").arg(name, what, reason));
    };
    if (cups().startDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        abandon(QCoreApplication::translate("PrintQueue", "could not be started"));
    if (cups().writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), std::size_t(pdf.size())) != HTTP_STATUS_CONTINUE)
        abandon(QCoreApplication::translate("PrintQueue", "could not be sent"));
    if (cups().finishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK)
        abandon(QCoreApplication::translate("PrintQueue", "was not accepted"));

    // A job the scheduler has already given up on is a failure too.
    cups_job_t *jobs = nullptr;
    const int count = cups().getJobs(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job)
            state = jobs[i].state;
    }
    cups().freeJobs(count, jobs);
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED)
        throw PrintError(
            QCoreApplication::translate("PrintQueue", "The printer \"%1\" stopped the print job").arg(name));
}

} // namespace

bool sendToSystemQueue(QPrinter &printer, const Document &document)
{
    QString name = printer.printerName();
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    const QByteArray queue = name.toUtf8();
    const std::unique_ptr<cups_dest_t, DestinationDeleter> dest(
        cups().getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr));
    if (!dest)
        throw PrintError(QCoreApplication::translate("PrintQueue", "The printer \"%1\" is not available").arg(name));
    const char *accepting = cups().getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && qstrcmp(accepting, "false") == 0)
        throw PrintError(
            QCoreApplication::translate("PrintQueue", "The printer \"%1\" is not accepting jobs").arg(name));

    Options options;
    options.add("media", mediaFor(document.layout));
    // The document holds every copy, in the order chosen.
    options.add("copies", "1");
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
