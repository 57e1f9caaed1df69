#include "MailOpening.h"

#include "Error.h"
#include "Globals.h"
#include "Language.h"
#include "MailLimits.h"
#include "MailReader.h"
#include "NativePath.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <limits>
#include <memory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mailopening {
namespace {

std::string_view viewOf(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

struct Choice
{
    QByteArray data;
    QString fault; // where and what, when the attachment was damaged
    std::string charset;
};

// The progress dialog shows once reading has taken this long.
constexpr int kProgressDelayMs = 500;
// How much of a file is looked at to tell a mail (see mail::recognise).
constexpr qint64 kHeadBytes = 64 * 1024;

QString cannotOpen(const QString &shownPath, const QString &reason)
{
    return QCoreApplication::translate("MailOpening", "Cannot open file %1 (%2)").arg(shownPath, reason);
}

// What the reading thread hands back. The thread owns it jointly with the
// window, so a cancelled reading can run on to its end on its own.
struct Reading
{
    std::atomic<bool> cancelled = false;
    std::vector<mail::Message> messages;
    QString openError; // the file could not be read
    QString mailError; // the mail could not be read
};

struct Cancelled
{
};

// Opens the regular file `path` for reading by its name's bytes (see
// NativePath.h), without waiting on a pipe or a device; false, with the
// reason in `error`, when it cannot.
bool openRegularFile(QFile &file, const QString &path, QString &error)
{
    const int fd = ::open(nativepath::toNative(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = QCoreApplication::translate("MailOpening", "not a regular file");
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        return false;
    }
    return true;
}

void readMail(Reading &reading, const QString &path, mail::Content content)
{
    QFile file;
    if (!openRegularFile(file, path, reading.openError))
        return;
    if (const phrase::Phrase over = mail::sizeOverLimit(std::size_t(file.size())); !over.empty()) {
        reading.mailError = language::shown(over);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reading.openError = file.errorString();
        return;
    }
    try {
        mail::readMessages(viewOf(bytes), content, [&reading](mail::Message &&message) {
            if (reading.cancelled)
                throw Cancelled();
            reading.messages.push_back(std::move(message));
        });
    } catch (const mail::MailError &error) {
        reading.mailError = language::shown(error.reason());
    } catch (const Cancelled &) {
    } catch (const std::bad_alloc &) {
        reading.mailError = QCoreApplication::translate("MailOpening", "there is not enough memory to read it");
    } catch (const std::exception &error) {
        // Nothing may escape the thread; the user learns what went wrong.
        reading.mailError = QString::fromUtf8(error.what());
    }
}

// Reads the mail in a thread of its own while the window goes on answering;
// nothing when the user cancelled. A cancelled thread is left to finish on
// its own (the limits keep that short) and is waited for when the program
// ends.
// A reading that the user cancelled goes on until GMime is done with the
// mail, which cannot be interrupted. GMime is shut down when the process
// ends, so the application waits for every such reading as it is destroyed,
// however the program (or a test) ends.
QList<QPointer<QThread>> &readers()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void waitForReaders()
{
    for (const QPointer<QThread> &thread : std::as_const(readers())) {
        if (thread) {
            thread->wait();
            delete thread.data();
        }
    }
    readers().clear();
}

void keepUntilTheEnd(QThread *thread)
{
    static const bool registered = [] {
        qAddPostRoutine(waitForReaders);
        return true;
    }();
    Q_UNUSED(registered);
    readers().removeAll(nullptr);
    readers().append(thread);
}

std::shared_ptr<Reading> readInBackground(QWidget *parent, const QString &path, mail::Content content)
{
    auto reading = std::make_shared<Reading>();
    QThread *thread = QThread::create([reading, path, content] { readMail(*reading, path, content); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    keepUntilTheEnd(thread);

    // A busy dialog without a share done: GMime reads a message in one call.
    QProgressDialog progress(QCoreApplication::translate("MailOpening", "Reading the mail %1...")
                                 .arg(nativepath::display(QDir::toNativeSeparators(path))),
                             QCoreApplication::translate("MailOpening", "Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("MailProgress"));
    progress.setWindowTitle(kApplicationTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    progress.reset();
    QEventLoop loop;
    bool finished = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    thread->start();
    // Until the dialog shows, the window repaints and answers but takes no
    // input (clicks and keys wait their turn), so that nothing starts while
    // the mail is read; then the dialog, modal to the window, keeps it so.
    QTimer::singleShot(kProgressDelayMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        progress.show();
        loop.exec();
    }
    if (!finished) {
        reading->cancelled = true;
        return nullptr;
    }
    return reading;
}

} // namespace

MailFileError cannotRead(const QString &path, const QString &reason)
{
    return MailFileError(QCoreApplication::translate("MailOpening", "Cannot read the mail %1 (%2)")
                             .arg(nativepath::display(QDir::toNativeSeparators(path)), reason));
}

Opening openIfMail(QWidget *parent, const QString &path)
{
    const QString shownPath = nativepath::display(QDir::toNativeSeparators(path));
    QFile file;
    QString error;
    if (!openRegularFile(file, path, error)) {
        // What is no regular file, or cannot be opened, is refused by the
        // window's own reading, with its message.
        return {};
    }
    // Read as the window reads any file: every line break CR LF.
    const std::string head = mail::withCrLf(viewOf(file.read(kHeadBytes)));
    const mail::Content content = mail::recognise(head);
    if (content == mail::Content::FormData)
        return {};
    file.close();

    const std::shared_ptr<Reading> reading = readInBackground(parent, path, content);
    if (!reading)
        return {true, std::nullopt, false, {}};
    if (!reading->openError.isEmpty())
        throw FileOpenError(cannotOpen(shownPath, reading->openError));
    if (!reading->mailError.isEmpty())
        throw cannotRead(path, reading->mailError);

    const bool mbox = content == mail::Content::Mbox;
    QList<Choice> choices;
    for (const mail::Message &message : reading->messages) {
        // A damaged mail may hold a cut attachment: showing it as if it were
        // whole would mislead, so the file is refused with the reason.
        if (!message.damage.empty()) {
            const QString reason = language::shown(message.damage);
            throw cannotRead(
                path,
                mbox ? QCoreApplication::translate("MailOpening", "message %1: %2").arg(message.number).arg(reason)
                     : reason);
        }
        int number = 0;
        for (const mail::FormAttachment &attachment : message.attachments) {
            ++number;
            Choice choice{
                QByteArray(attachment.data.data(), qsizetype(attachment.data.size())), {}, attachment.charset};
            if (!attachment.fault.empty()) {
                const QString which = mbox
                    ? QCoreApplication::translate("MailOpening", "message %1, ").arg(message.number)
                    : QString();
                const QString name = attachment.fileName.empty()
                    ? QString()
                    : QStringLiteral(" (%1)").arg(fromUtf8(attachment.fileName));
                choice.fault = QCoreApplication::translate("MailOpening", "%1form attachment %2%3: %4")
                                   .arg(which)
                                   .arg(number)
                                   .arg(name, language::shown(attachment.fault));
            }
            choices.append(std::move(choice));
        }
    }
    if (choices.isEmpty())
        throw MailFileError(
            QCoreApplication::translate("MailOpening", "The mail %1 has no form attachment").arg(shownPath));
    // Several forms are shown together, as a table: the caller's business.
    if (choices.size() > 1)
        return {true, std::nullopt, true, {}};
    const Choice &choice = choices.constFirst();
    if (!choice.fault.isEmpty()) {
        // Said before the text shows, so that nobody takes it for what was sent.
        QMessageBox box(QMessageBox::Warning, kApplicationTitle,
                        QCoreApplication::translate(
                            "MailOpening", "The mail %1 is damaged in %2. It is shown as far as it could be decoded.")
                            .arg(shownPath, choice.fault),
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("DamagedAttachment"));
        box.exec();
    }
    return {true, choice.data, false, choice.charset};
}

} // namespace mailopening
