#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReadResult readWholeFile(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        result.error = IoError{path, QStringLiteral("Is a directory")};
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = IoError{path, file.errorString()};
        return result;
    }
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = IoError{path, file.errorString()};
        result.data.clear();
    }
    return result;
}

std::optional<IoError> writeFileAtomically(const QString &path, QByteArrayView data)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the disk refuses fails here and now. With
    // Qt's buffer in between, a full disk can go unnoticed until commit(),
    // which in Qt 6.4 may then still report success over an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return IoError{path, file.errorString()};
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.data() + written, data.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return IoError{path, reason.isEmpty() ? QStringLiteral("Write error") : reason};
        }
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return IoError{path, reason};
    }
    if (!file.commit())
        return IoError{path, file.errorString()};
    return std::nullopt;
}
