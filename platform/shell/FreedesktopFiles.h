#pragma once

// The text of the freedesktop files that tell a Linux desktop about a file
// type registered in HKEY_CLASSES_ROOT: a shared-mime-info package (the type,
// its description and a glob on the extension) and a desktop entry whose Exec
// line runs the registered command. Pure text in, text out: ShellNotify
// decides where the files go and when.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// One extension's registration as HKEY_CLASSES_ROOT holds it.
struct FileTypeRegistration
{
    QString extension;   // as registered, with its dot: ".ATT"
    QString description; // the file type's description
    QString name;        // the program's name on the desktop; empty: its file name
    QString icon;        // the desktop's icon: a themed name or a picture's path
    QString command;     // the command of the default verb; empty when none
};

namespace freedesktop {

// The MIME type that stands for an extension: ".ATT" -> application/x-formwren-att.
QString mimeTypeFor(const QString &extension);

// The base name shared by the extension's package and desktop entry:
// ".ATT" -> formwren-filetype-att. Every file this layer writes starts with
// kOwnPrefix, so that files of registrations that are gone can be found.
inline const QString kOwnPrefix = QStringLiteral("formwren-filetype-");
QString fileBaseName(const QString &extension);

// The shell command split into the program and its arguments. A program in
// quotes ends at a quote that is followed by a blank or the end; where
// several quotes could end it, the first that names an existing file wins
// (`isProgram`), so a program path may itself hold quotes.
struct ShellCommand
{
    QString program;
    QStringList arguments;
};
ShellCommand parseShellCommand(const QString &command, const std::function<bool(const QString &)> &isProgram);

// The Exec value (before the key file's own escaping) that runs `command`:
// the program and the arguments quoted only where the Desktop Entry rules
// ask, "%" doubled, and the file placeholder %1 (or %L) turned into %f.
//
// The program is left unquoted when it can be, because xdg-open on desktops
// it handles generically takes the Exec line's first word as the program,
// quotes and all. A program whose path holds "%" is started through
// `sh -c 'exec "$0" "$@"'`: GIO looks the Exec line's first word up on disk
// before it turns "%%" back into "%", so it would never find the program.
QString execLine(const ShellCommand &command);

// Whether `word` reaches a program unchanged however an Exec line is split:
// by the Desktop Entry rules, or at blanks with quotes kept and globs
// expanded, as xdg-open does on desktops it handles generically. No blank,
// quote, "%", glob or other character that the rules would have quoted.
bool isPlainWord(const QString &word);

// A string value escaped for a key file (backslash, line breaks, tabs, a
// leading blank).
QString escapeKeyFileValue(const QString &value);

// Text escaped for XML element content and double-quoted attributes;
// characters XML cannot hold become blanks.
QString escapeXml(const QString &text);

// The weight of the package's glob: the highest that shared-mime-info
// allows, so that the registration takes the extension over from packages
// that claim it at the default weight, as the registry's own owner does.
inline constexpr int kGlobWeight = 100;

// The shared-mime-info package for the registration.
QByteArray mimePackage(const FileTypeRegistration &registration, bool iconIsThemed);

// The desktop entry that opens the registration's files with its command.
QByteArray desktopEntry(const FileTypeRegistration &registration, const ShellCommand &command);

} // namespace freedesktop
