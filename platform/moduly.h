#pragma once
// The program's modules: libraries of its own that bring in what only some uses need (the
// audio libraries, Qt SVG), opened on the first such use, so that the program starts
// without them. They are looked for next to the executable (the build tree) and in the
// modules' folder of an installation, found from the executable's folder (bin/ or games/).

#include <QFunctionPointer>
#include <QString>

namespace moduly {

// The function `jmeno` of the module `modul` (a file name for QLibrary, without the
// platform's prefix and suffix), or null where no such module can be opened. The module
// stays loaded until the program ends.
QFunctionPointer funkce(const char* modul, const char* jmeno);

// One more folder to look in, before the others: the tests, which run from a folder of
// their own.
void pridej_slozku(const QString& slozka);

} // namespace moduly
