#pragma once

// Whole-file reads and writes with errors that name the file and the reason.
//
// A write goes to a temporary file beside the target and replaces the target
// only once every byte is on disk, so a failure (a full disk, a folder the
// user may not write, a missing folder) leaves the old file exactly as it was
// and no temporary file behind. The caller decides what message the user sees.

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The whole content of `path`, or why it could not be read. Only a regular
// file is read: a folder is refused with "Is a directory", anything else
// (a FIFO, a device, a socket) with "not a regular file". The file is opened
// without waiting, so naming a FIFO that nobody writes never blocks. A
// failure's path is `path`.
[[nodiscard]] Result<QByteArray> readWholeFile(const QString &path);

// The most that a read takes: a larger file fails with `reason` before any
// of it is read.
struct ReadLimit
{
    qint64 bytes = 0;
    QString reason;
};

// The same, refusing a file larger than `limit` by its size before reading
// it (and one that grew past the limit while it was read).
[[nodiscard]] Result<QByteArray> readWholeFile(const QString &path, const ReadLimit &limit);

// Replaces the file at `path` with `data` as described above. A failure's
// path is `path`.
[[nodiscard]] Result<void> writeFileAtomically(const QString &path, QByteArrayView data);
