#pragma once

// The program's pictures, drawn from the SVG sources compiled into it.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace artwork {

QIcon programIcon();
QPixmap programPicture(QSize size);
QPixmap logo(QSize size);

} // namespace artwork
