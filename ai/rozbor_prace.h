#pragma once
// The engine going through a finished game for the window, on a worker thread of its own, as
// the engine's searches do (ai/premysleni.h): the worker touches no Qt object; its result
// waits in this object, an eventfd watched by a QSocketNotifier of the window's thread wakes
// the window's loop, and that thread joins the worker before it reads the result. How far it
// has got is an atomic counter the window reads whenever it likes.

#include "ai/motor/rozbor.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QSocketNotifier;

class RozborPrace : public QObject {
public:
    // The whole game gone through; none when the game cannot be replayed or the work failed
    // (no memory for the engine's table, say).
    using Hotovo = std::function<void(const std::optional<motor::Rozbor>&)>;

    explicit RozborPrace(QObject* rodic);
    ~RozborPrace() override;   // stops the work and waits for its thread
    RozborPrace(const RozborPrace&) = delete;
    RozborPrace& operator=(const RozborPrace&) = delete;

    // Goes through `tahy` (motor squares, PAS for a pass) on a new worker thread; `hotovo`
    // gets the result on this object's thread, always from its event loop. Work still running
    // is stopped first and its result never delivered.
    void spust(std::vector<int> tahy, motor::Zadani zadani, Hotovo hotovo);
    // Stops the work and waits for its thread (the engine stops within a few milliseconds);
    // its result never comes.
    void zastav();
    // Whether a worker thread exists: the work runs or its result is on its way.
    bool bezi() const { return vlakno_.joinable(); }
    // The entries gone through so far, of celkem().
    int hotovo() const { return hotovo_.load(std::memory_order_relaxed); }
    int celkem() const { return celkem_; }

private:
    void dorucit();

    std::thread vlakno_;
    std::atomic<bool> stop_{false};
    std::atomic<int> hotovo_{0};
    int celkem_ = 0;
    Hotovo po_dokonceni_;
    // Made for each run and let go after it: a rozbor is rare, its table is large.
    std::unique_ptr<motor::Hledani> hledani_;
    // Written by the worker, read by this object's thread only after joining it.
    std::optional<motor::Rozbor> vysledek_;
    int udalost_ = -1;   // the eventfd the worker signals
    unsigned selhani_ = 0;   // counts runs that could not start, and stops
    QSocketNotifier* budik_ = nullptr;
};
