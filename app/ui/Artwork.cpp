#include "Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artwork {
namespace {

QPixmap render(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    // Qt's SVG icon engine draws each size when it is first asked for, so
    // start-up pays for no picture that the desktop never shows.
    return QIcon(QStringLiteral(":/formwren/formwren.svg"));
}

QPixmap programPicture(QSize size) { return render(QStringLiteral(":/formwren/formwren.svg"), size); }

QPixmap logo(QSize size) { return render(QStringLiteral(":/formwren/logo.svg"), size); }

} // namespace artwork
