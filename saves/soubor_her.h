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

// How a save ended.
enum class Ulozeni {
    ulozeno,      // the file holds the ten slots
    neulozeno,    // the file is as it was before (or still missing)
    poskozeno,    // neither the new nor the old contents could be put back: it may be damaged
};

// Writes the ten slots. The new file is written beside the old one and takes its place only
// once it is complete and on the disk. Where no file may be created beside it, the old file
// is overwritten in place, never shortened first: on a failure its old bytes are written
// back. The file is never deleted.
Ulozeni uloz_hry();
