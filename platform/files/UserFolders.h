#pragma once

// The per-user folders of the freedesktop base directory rules that the
// program's files live in. A variable that is unset, empty or not an absolute
// path is ignored, as those rules ask, and the usual default is used instead.

#include <QString>

namespace userfolders {

// $XDG_CONFIG_HOME, or ~/.config.
QString configHome();

// $XDG_DATA_HOME, or ~/.local/share.
QString dataHome();

// $XDG_CACHE_HOME, or ~/.cache.
QString cacheHome();

// $XDG_RUNTIME_DIR; empty when it is unset, since no other folder is known to
// be private to the user and to last exactly as long as the user's session.
QString runtimeDir();

} // namespace userfolders
