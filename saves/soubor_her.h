#pragma once
// The save file "tavrela.sav" in the working directory: the ten slot records one after
// the other, 2,600 bytes, no header.

#include <QString>

inline const QString soubor_her = QStringLiteral("tavrela.sav");

// Loads the slots. A missing file gets the defaults and is created with them (a failure to
// create it is not reported); a file that cannot be opened gets the defaults in memory and
// stays untouched. A file that ends early or cannot be read keeps the records read whole,
// the rest get their defaults, and the description of the failure is returned to be
// reported; otherwise the result is empty. Anything after the tenth record is not read.
QString nacti_sloty();

// Writes the ten slots. The old file is replaced only once the new one is complete, so a
// failure of any kind leaves it as it was; false then. In a directory where no new file may
// be created, a file the user may write is rewritten in place instead.
bool uloz_hry();
