#pragma once
// The save file "tavrela.sav" in the working directory: the ten slot records one after
// the other, 2,600 bytes, no header.
//
// Several copies of the game may share one folder (every copy started from the desktop's menu
// runs in the same one). Each copy keeps the table it read, so a save reads the file again
// under an exclusive lock on the file itself, replaces only the slot being saved and writes
// the result; readers take a shared lock. The lock needs no new blocks, so it also works on a
// full disk.

#include <QString>
#include <functional>

inline const QString soubor_her = QStringLiteral("tavrela.sav");
// Why the save file can be neither read nor written: something else stands under its name.
inline QString neni_obycejny_soubor() { return QStringLiteral("Soubor %1 není obyčejný soubor.").arg(soubor_her); }

// Loads the slots. A missing file gets the defaults and is created with them (a failure to
// create it is not reported); a file that cannot be opened gets the defaults in memory and
// stays untouched. A file that ends early or cannot be read keeps the records read whole,
// the rest get their defaults, and the description of the failure is returned to be
// reported; otherwise the result is empty. Anything after the tenth record is not read. A
// file that is no regular file (a pipe, a device) is never waited on: it counts as damaged,
// with the defaults in every slot.
QString nacti_sloty();

// Reads the table again, quietly, so that a slot another copy has saved shows up: once the
// file is no longer the one this copy last read or wrote, each record read whole replaces its
// slot, except a slot this copy changed and could not save yet. A file that cannot be read
// leaves the table as it is.
void obnov_sloty();

// How a save ended.
enum class Ulozeni {
    ulozeno,      // the file holds the ten slots
    neulozeno,    // the file is as it was before (or still missing)
    poskozeno,    // neither the new nor the old contents could be put back: it may be damaged
};

// Saves slot `cislo` (1..10) of the table: the file is read again under the lock, only that
// slot (and any slot whose earlier save failed) is replaced, and the table is then what the
// file holds. A slot that could not be saved stays changed in memory and goes to the file with
// the next save that succeeds.
//
// The new file is written beside the old one and takes its place only once it is complete and
// on the disk; the folder is then synced too. Where no file may be created beside it, or the
// disk has no room for one, the old file is overwritten in place, never shortened first: on a
// failure its old bytes are written back. The file is never deleted. A lock that another copy
// holds longer than a few seconds leaves everything as it was (neulozeno). Under the lock, the
// new files that saves killed midway left beside it are removed once they are a minute old.
Ulozeni uloz_slot(int cislo);

// Writes the ten slots as the table holds them, by the same route and under the same lock.
Ulozeni uloz_hry();

// Why the last save was not written, as the system's error number, 0 after one that was:
// EWOULDBLOCK when another copy held the file longer than the wait, ENOSPC or EDQUOT for a
// full disk, EACCES or EROFS for a folder or file that may not be written, EISDIR or EINVAL
// for a "tavrela.sav" that is a folder or no regular file, EFBIG over a size limit, EIO for
// the disk itself.
int chyba_ukladani();

// For tests. How long a save waits for another copy's lock, in milliseconds (the program's
// own wait is 3000 ms); a negative value restores that.
void nastav_cekani_na_zamek(int ms);
// The steps of a save where a test can make the system fail: the function gets the step and
// returns the error number to fail it with, or 0 to let it run; an empty function ends that.
enum class KrokUkladani {
    novy_soubor,   // writing the new file beside the old one
    na_miste,      // overwriting the old file in place
    slozka,        // syncing the folder after the new file took the old one's place
};
void nastav_selhani_ukladani(std::function<int(KrokUkladani)> selhani);
