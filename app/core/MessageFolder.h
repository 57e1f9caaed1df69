#pragma once

// Where the message dialogs ("open .txt", "save as .txt") start. The
// installation's "messages" folder serves when the user may save there: an
// installation in the user's own prefix, or a shared folder that the
// administrator opened for the users. A system-wide installation's folder is
// the administrator's, so every other user gets a folder of their own in
// $XDG_DATA_HOME/formwren/messages, made the first time it is asked for. The
// dialogs themselves stay free to browse anywhere, the installation's folder
// included; this only picks where they open.

#include <QString>

// The installation's messages folder below `installPath`, whether or not it exists.
QString installedMessageFolder(const QString &installPath);

// The user's own messages folder, $XDG_DATA_HOME/formwren/messages (by
// default ~/.local/share/formwren/messages), whether or not it exists.
QString userMessageFolder();

// The folder the message dialogs start in: installedMessageFolder() when it
// is a folder the user may create files in, otherwise userMessageFolder(),
// which is made (readable by its owner only) when it is missing. A user
// folder that cannot be made is still returned: the dialog then opens where
// the toolkit chooses and the user can pick any folder.
QString messageStartFolder(const QString &installPath);
