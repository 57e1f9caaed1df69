#include "AtomicFile.h"

#include "NativePath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Opens `path` for reading without waiting for a writer, and hands it to
// `file` only when it is a regular file. Fails with why it cannot be read.
Result<void> openRegularFile(const QString &path, QFile &file)
{
    int fd = -1;
    do {
        fd = ::open(nativepath::toNative(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Failure{path, QString::fromLocal8Bit(std::strerror(errno))};
    struct stat info = {};
    std::optional<QString> refusal;
    if (::fstat(fd, &info) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    else if (S_ISDIR(info.st_mode))
        refusal = QStringLiteral("Is a directory");
    else if (!S_ISREG(info.st_mode))
        refusal = QCoreApplication::translate("AtomicFile", "not a regular file");
    // A regular file never makes a read wait; blocking reads are simpler.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    if (refusal || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (!refusal)
            refusal = file.errorString();
        ::close(fd);
        return Failure{path, *refusal};
    }
    return {};
}
#else
Result<void> openRegularFile(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Failure{path, QStringLiteral("Is a directory")};
    if (info.exists() && !info.isFile())
        return Failure{path, QCoreApplication::translate("AtomicFile", "not a regular file")};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{path, file.errorString()};
    return {};
}
#endif

} // namespace

namespace {

// The whole of the regular file `path`; with a `limit`, nothing of a file
// larger than it.
Result<QByteArray> readRegularFile(const QString &path, const ReadLimit *limit)
{
    QFile file;
    if (Result<void> opened = openRegularFile(path, file); !opened)
        return opened.error();
    if (limit && file.size() > limit->bytes)
        return Failure{path, limit->reason};
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{path, file.errorString()};
    if (limit && data.size() > limit->bytes)
        return Failure{path, limit->reason};
    return data;
}

} // namespace

Result<QByteArray> readWholeFile(const QString &path) { return readRegularFile(path, nullptr); }

Result<QByteArray> readWholeFile(const QString &path, const ReadLimit &limit) { return readRegularFile(path, &limit); }

Result<void> writeFileAtomically(const QString &path, QByteArrayView data)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the disk refuses fails here and now. With
    // Qt's buffer in between, a full disk can go unnoticed until commit(),
    // which in Qt 6.4 may then still report success over an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{path, file.errorString()};
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.data() + written, data.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return Failure{path, reason.isEmpty() ? QCoreApplication::translate("AtomicFile", "Write error") : reason};
        }
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure{path, reason};
    }
    if (!file.commit())
        return Failure{path, file.errorString()};
    return {};
}
