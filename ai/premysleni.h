#pragma once
// The engine's searches for the window: each on the worker thread of a Pracovnik
// (ai/pracovnik.h), one at a time, so that the window never waits for one. The result comes
// back to the window's thread as an event of its loop; a search stopped or replaced before
// its result is taken never delivers it. The worker leaves its result in this object, which
// this object's thread reads only after joining it.

#include "ai/motor/motor.h"
#include "ai/pracovnik.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class Premysleni : public QObject {
public:
    // The result; none when the search failed (no memory for its table, say).
    using Hotovo = std::function<void(const std::optional<motor::Vysledek>&)>;

    // The engine's table of at most `bajtu_tabulky`.
    explicit Premysleni(QObject* rodic, std::size_t bajtu_tabulky = motor::TABULKA_BAJTU)
        : QObject(rodic), bajtu_tabulky_(bajtu_tabulky)
    {
    }

    // Searches `pozice` on a new worker thread; `hotovo` gets the result on this object's
    // thread, always from its event loop. A search still running is stopped first and its
    // result never delivered. The engine's search object, with its table, is made by the
    // first search.
    void hledej(const motor::Pozice& pozice, motor::Zadani zadani, Hotovo hotovo);
    // Asks the search running to end now with the best move it has; its result still comes.
    void pospes() { prace_.pospes(); }
    // Stops the search running and waits for its thread (the engine stops within a few
    // milliseconds); its result never comes.
    void zastav() { prace_.zastav(); }
    // Whether a worker thread exists: a search runs or its result is on its way.
    bool bezi() const { return prace_.bezi(); }
    // Whether the engine has made its table; false while a search runs, which may be making it.
    bool ma_tabulku() const { return !bezi() && hledani_ && hledani_->ma_tabulku(); }

private:
    // Both written by the worker, read by this object's thread only after joining it.
    std::unique_ptr<motor::Hledani> hledani_;
    std::optional<motor::Vysledek> vysledek_;
    std::size_t bajtu_tabulky_;
    // Last, so that it is the first to go: its thread is joined before the rest is. A child
    // too, so that its notifier is this object's.
    Pracovnik prace_{this};
};
