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

namespace shellnotify {

// The themed icon that stands for `program` when a registration names the
// program file itself as the icon. Other programs get the icon named after
// their file; a registered picture file is used as it is.
void setProgramIconName(const QString &program, const QString &iconName);

// Brings the desktop's files in line with HKEY_CLASSES_ROOT. Throws
// FileCreateError ("Cannot create file %s (reason)") when a file cannot be
// written or removed, or when the desktop's database does not take it, and
// RegistryError when the hive cannot be read.
void associationsChanged();

} // namespace shellnotify
