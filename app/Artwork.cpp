/*
 * Rasterises SVG resources into pixmaps of a requested size; the icon and both pictures share one
 * helper, which parses its resource anew on each call.
 */
#include "Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artwork {
namespace {

QPixmap render(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size);
    // A new QPixmap has undefined pixels, so areas the drawing leaves open would otherwise show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(render(QStringLiteral(":/formwren/formwren.svg"), QSize(side, side)));
    return icon;
}

QPixmap programPicture(QSize size) { return render(QStringLiteral(":/formwren/formwren.svg"), size); }

QPixmap logo(QSize size) { return render(QStringLiteral(":/formwren/logo.svg"), size); }

} // namespace artwork
