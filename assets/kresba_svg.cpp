// The SVG pictures drawn with Qt SVG: used by the build step that rasterises them and by
// the program's SVG module (svg_modul.h) for sizes that step did not make.

#include "assets/kresba.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace artwork {

QImage vykresli_svg(const QString& jmeno, QSize velikost, qreal pomer)
{
    if (velikost.isEmpty() || pomer <= 0 || !platne_jmeno(jmeno))
        return {};
    const QString cesta = QStringLiteral(":/assets/%1.svg").arg(jmeno);
    if (!QFile::exists(cesta))
        return {};
    QSvgRenderer kresba(cesta);
    if (!kresba.isValid())
        return {};
    const QSizeF vlastni = kresba.viewBoxF().size().scaled(QSizeF(velikost), Qt::KeepAspectRatio);
    const QRectF cil(QPointF((velikost.width() - vlastni.width()) / 2.0,
                             (velikost.height() - vlastni.height()) / 2.0),
                     vlastni);

    QImage obraz((QSizeF(velikost) * pomer).toSize(), QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(pomer);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    kresba.render(&p, cil);
    p.end();
    return obraz;
}

}  // namespace artwork
