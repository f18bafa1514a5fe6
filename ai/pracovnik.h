#pragma once
// One piece of the engine's work for the window, on a worker thread of its own, one at a time,
// so that the window never waits for it. The worker touches no Qt object: what it makes it
// leaves where the caller's work puts it, wakes the window's loop through an eventfd that a
// QSocketNotifier of this object's thread watches, and ends; this thread joins it before the
// caller is told. So every hand-over between the threads is one the thread checker sees (the
// thread's start and join, the eventfd), also with a Qt whose own locks it cannot see.

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

class QSocketNotifier;

class Pracovnik : public QObject {
public:
    // The work, on the worker thread; it should end soon once the flag says so.
    using Prace = std::function<void(const std::atomic<bool>& stop)>;
    // Told on this object's thread, always from its event loop: true once the work returned,
    // false when it could not start (no thread, no descriptor) or threw.
    using Hotovo = std::function<void(bool)>;

    explicit Pracovnik(QObject* rodic);
    ~Pracovnik() override;   // stops the work running and waits for its thread
    Pracovnik(const Pracovnik&) = delete;
    Pracovnik& operator=(const Pracovnik&) = delete;

    // Work still running is stopped first and never told.
    void spust(Prace prace, Hotovo hotovo);
    // Asks the work running to end now; it is still told.
    void pospes() { stop_.store(true); }
    // Stops the work running and waits for its thread; it is never told.
    void zastav();
    // Whether a worker thread exists: the work runs or its end is on its way.
    bool bezi() const { return vlakno_.joinable(); }

private:
    void dorucit();

    std::thread vlakno_;
    std::atomic<bool> stop_{false};
    bool povedlo_ = false;   // written by the worker, read here only after joining it
    Hotovo hotovo_;
    int udalost_ = -1;       // the eventfd the worker signals
    unsigned selhani_ = 0;   // counts runs that could not start, and stops
    QSocketNotifier* budik_ = nullptr;
};
