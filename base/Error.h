#pragma once

// The program's own exception family. Every failure the user is meant to see
// is one of these, and its message is exactly the text the error box shows
// (the box only adds a final full stop where one is missing).
//
// Commands never catch them: the application's event dispatch does, shows the
// standard error box and carries on. The subclasses exist so that tests and
// callers can tell kinds of failure apart; they add no data of their own.

#include <QByteArray>
#include <QString>

#include <exception>

class Error : public std::exception
{
public:
    explicit Error(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file that could not be read: "Cannot open file %s".
class FileOpenError : public Error
{
    using Error::Error;
};

// A file that could not be written: "Cannot create file %s".
class FileCreateError : public Error
{
    using Error::Error;
};

// A mail that was opened for its form attachment but has none, or cannot be
// read: "The mail %s has no form attachment", "Cannot read the mail %s (%s)".
class MailFileError : public Error
{
    using Error::Error;
};

// A settings (INI) file that could not be written: "Unable to write to %s".
class IniFileError : public Error
{
    using Error::Error;
};

// A registry operation that failed: "Failed to get data for '%s'" and friends,
// and a hive file that cannot be read or written.
class RegistryError : public Error
{
    using Error::Error;
};

// A file type that the desktop does not take as the registry registers it.
class AssociationError : public Error
{
    using Error::Error;
};

// A resource (such as a preview page) that could not be made.
class OutOfMemoryError : public Error
{
    using Error::Error;
};

// A print job that failed or was refused.
class PrintError : public Error
{
    using Error::Error;
};

// A command line the program cannot follow, such as an option without the
// words it needs.
class UsageError : public Error
{
    using Error::Error;
};
