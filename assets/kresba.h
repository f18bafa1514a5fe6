#pragma once
// Drawing the artwork: the stones by code and the SVG pictures of the resources. The build
// step rasterises them into the pre-drawn pictures; a size not pre-drawn is drawn here.

#include <QImage>
#include <QSize>
#include <QString>
#include <array>

namespace artwork {

// The picture `jmeno` (":/assets/<jmeno>.svg") drawn into `velikost` device-independent
// pixels at the device pixel ratio `pomer`: an image of velikost × pomer pixels carrying
// that ratio, the picture keeping its aspect and centred, on transparency. An unknown
// name or an empty size gives a null image. It needs Qt SVG and has a library of its own
// (kresba_svg.cpp); the program reaches it only through its SVG module (svg_modul.h).
QImage vykresli_svg(const QString& jmeno, QSize velikost, qreal pomer);

// The four stone images (black, white, empty, draw) of 70 × 70 device-independent pixels
// at the device pixel ratio `pomer`, drawn by code.
std::array<QImage, 4> vykresli_kameny(qreal pomer);

// Whether `jmeno` is a plain name of a picture: lower-case letters only.
inline bool platne_jmeno(const QString& jmeno)
{
    if (jmeno.isEmpty())
        return false;
    for (QChar c : jmeno)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    return true;
}

}  // namespace artwork
