#pragma once
// Drawing the SVG pictures of the resources: what the build step rasterises into the
// pre-drawn pictures, and what draws a size that was not pre-drawn.

#include <QImage>
#include <QSize>
#include <QString>

namespace artwork {

// The picture `jmeno` (":/assets/<jmeno>.svg") drawn into `velikost` device-independent
// pixels at the device pixel ratio `pomer`: an image of velikost × pomer pixels carrying
// that ratio, the picture keeping its aspect and centred, on transparency. An unknown
// name or an empty size gives a null image.
QImage vykresli_svg(const QString& jmeno, QSize velikost, qreal pomer);

// Whether `jmeno` is a plain name of a picture: lower-case letters only.
bool platne_jmeno(const QString& jmeno);

}  // namespace artwork
