#pragma once

// Makes a file unwritable for the life of the object, also for the
// superuser: as root the file is marked immutable (file modes do not stop
// root); as anyone else its write permissions are taken away. The file's
// previous state is restored on destruction.

#include <QFileDevice>
#include <QString>

class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(QString path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Why the file could not be made read-only; empty when it is.
    const QString &error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    bool m_immutable = false;
    QFileDevice::Permissions m_permissions;
};
