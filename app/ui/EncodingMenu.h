#pragma once

// The encodings a user may choose, as every encoding menu of the program
// lists them: UTF-8, then a submenu for each script with its legacy
// encodings (charset::encodings()'s order). The main window's Encoding menu
// and the Submissions window's both come from here.

#include "TextCodec.h"

#include <QString>

#include <functional>

class QMenu;

namespace encodingmenu {

// Adds an entry for every encoding to `menu`, each made by `add` in the menu
// or submenu given, with the encoding's name.
void addEncodings(QMenu *menu, const std::function<void(QMenu *into, const QString &name, textcodec::Encoding)> &add);

// Names `menu` to a screen reader by its title, less the accelerator's mark,
// or less the accelerator itself where a translation adds it in parentheses
// ("エンコード(&N)").
void nameByTitle(QMenu *menu);

} // namespace encodingmenu
