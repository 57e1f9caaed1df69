#pragma once

// The shell's "file associations changed" notice. On a Linux desktop it
// reflects every file type that HKEY_CLASSES_ROOT registers for an extension
// into the user's freedesktop files, which file managers and launchers read:
//
//  - a shared-mime-info package in $XDG_DATA_HOME/mime/packages/,
//  - a desktop entry in $XDG_DATA_HOME/applications/ that runs the type's
//    command,
//  - the type's default application in $XDG_CONFIG_HOME/mimeapps.list, edited
//    line by line so that everything else in it stays as it was,
//
// then refreshes the desktop's caches with update-mime-database and
// update-desktop-database where they are installed. Files it wrote for a
// registration that is gone are removed, and so is its line in mimeapps.list.
// It reads the registry and never changes it.

#include <QString>
#include <QStringList>

namespace shellnotify {

// How the desktop names `program` (the desktop entry's Name) and the themed
// icon that stands for it when a registration names the program file itself
// as the icon. Other programs are named after their file and get the icon
// named after it; a registered picture file is used as it is.
void setProgramIdentity(const QString &program, const QString &name, const QString &iconName);

// Brings the desktop's files in line with HKEY_CLASSES_ROOT. Throws
// FileCreateError ("Cannot create file %s (reason)") when a file cannot be
// written or removed, or when the desktop's database does not take it, and
// RegistryError when the hive cannot be read, or when another user could
// have put commands into it (a hive file or one of its folders that another
// user owns or may write).
void associationsChanged();

// After associationsChanged(): asks the desktop's own tools (xdg-mime and
// gio, where installed) what they now make of a sample file name with
// `extension`, in lower and in upper case, and which program they open its
// type with. Throws AssociationError when a tool maps a sample name to
// another type or opens the type with another program (or none), and the
// errors of associationsChanged() when the hive cannot be used.
//
// Only a tool that tells types by name is asked about names: one that
// reads the content instead (xdg-mime falls back to file(1) where it knows
// no tool of the desktop's) cannot see an association at all. What could not
// be judged is given back, one line each, for the caller to pass on.
QStringList verifyAssociation(const QString &extension);

} // namespace shellnotify
