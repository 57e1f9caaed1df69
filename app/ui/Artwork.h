#pragma once

// The program's pictures, drawn from the SVG sources compiled into it.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace artwork {

// Drawn at each size when it is first needed.
QIcon programIcon();
QPixmap programPicture(QSize size);
QPixmap logo(QSize size);

} // namespace artwork
