#pragma once
// Drawing from the SVG sources needs Qt SVG, which only a picture at a size or pixel ratio
// not rasterised at build time calls for: that drawing lives in a module of its own,
// opened then (platform/moduly.h), and the program starts without Qt SVG.

// The module's file name for QLibrary, without the platform's prefix and suffix.
#define TAVRELA_MODUL_SVG "tavrela_svg"
// The module's one entry, artwork::vykresli_svg:
//   void (const QString* jmeno, const QSize* velikost, double pomer, QImage* vysledek)
#define TAVRELA_VYKRESLI_SVG "tavrela_vykresli_svg"
