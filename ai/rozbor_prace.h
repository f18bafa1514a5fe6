#pragma once
// The engine going through a finished game for the window, on the worker thread of a
// Pracovnik (ai/pracovnik.h), as the engine's searches go (ai/premysleni.h). How far it has
// got is an atomic counter the window reads whenever it likes.

#include "ai/motor/rozbor.h"
#include "ai/pracovnik.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class RozborPrace : public QObject {
public:
    // The whole game gone through; none when the game cannot be replayed or the work failed
    // (no memory for the engine's table, say).
    using Hotovo = std::function<void(const std::optional<motor::Rozbor>&)>;

    explicit RozborPrace(QObject* rodic) : QObject(rodic) {}

    // Goes through `tahy` (motor squares, PAS for a pass) on a new worker thread; `hotovo`
    // gets the result on this object's thread, always from its event loop. Work still running
    // is stopped first and its result never delivered.
    void spust(std::vector<int> tahy, motor::Zadani zadani, Hotovo hotovo);
    // Stops the work and waits for its thread (the engine stops within a few milliseconds);
    // its result never comes.
    void zastav() { prace_.zastav(); }
    // Whether a worker thread exists: the work runs or its result is on its way.
    bool bezi() const { return prace_.bezi(); }
    // The entries gone through so far, of celkem().
    int hotovo() const { return hotovo_.load(std::memory_order_relaxed); }
    int celkem() const { return celkem_; }

private:
    std::atomic<int> hotovo_{0};
    int celkem_ = 0;
    // Written by the worker, read by this object's thread only after joining it.
    std::optional<motor::Rozbor> vysledek_;
    // Last, so that it is the first to go: its thread is joined before the rest is. A child
    // too, so that its notifier is this object's.
    Pracovnik prace_{this};
};
