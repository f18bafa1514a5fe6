#include "ai/pracovnik.h"

#include <QSocketNotifier>
#include <QTimer>
#include <stdexcept>
#include <utility>
#include <sys/eventfd.h>
#include <unistd.h>

Pracovnik::Pracovnik(QObject* rodic) : QObject(rodic)
{
    // Without it (no descriptor left) every run fails, and says so.
    udalost_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (udalost_ < 0)
        return;
    budik_ = new QSocketNotifier(udalost_, QSocketNotifier::Read, this);
    connect(budik_, &QSocketNotifier::activated, this, [this] { dorucit(); });
}

Pracovnik::~Pracovnik()
{
    zastav();
    delete budik_;
    if (udalost_ >= 0)
        close(udalost_);
}

void Pracovnik::spust(Prace prace, Hotovo hotovo)
{
    zastav();
    try {
        if (udalost_ < 0)
            throw std::runtime_error("no eventfd");
        stop_.store(false);
        povedlo_ = false;
        vlakno_ = std::thread([this, prace = std::move(prace)] {
            try {
                prace(stop_);
                povedlo_ = true;
            } catch (...) {
                // Out of memory for the engine's table, say: the caller hears of a failure.
            }
            const std::uint64_t jedna = 1;
            // The worker's last act; one write per run cannot fill the counter.
            [[maybe_unused]] const ssize_t n = write(udalost_, &jedna, sizeof jedna);
        });
    } catch (const std::exception&) {
        // No thread (the system's limit): the failure comes as an end would, from the event
        // loop, never from inside this call.
        ++selhani_;
        QTimer::singleShot(0, this, [this, cislo = selhani_, hotovo = std::move(hotovo)] {
            if (cislo == selhani_ && !bezi())
                hotovo(false);
        });
        return;
    }
    hotovo_ = std::move(hotovo);
}

void Pracovnik::zastav()
{
    ++selhani_;   // a failure not yet told is not told
    if (!vlakno_.joinable())
        return;
    stop_.store(true);
    vlakno_.join();
    // Its wake-up, if it came, is taken here, so that it is not taken for the next run's.
    std::uint64_t n = 0;
    [[maybe_unused]] const ssize_t precteno = read(udalost_, &n, sizeof n);
    hotovo_ = {};
}

void Pracovnik::dorucit()
{
    // Nothing to read: the wake-up belonged to a run stopped since.
    std::uint64_t n = 0;
    if (read(udalost_, &n, sizeof n) != sizeof n || !vlakno_.joinable())
        return;
    // The worker has done its work and is ending.
    vlakno_.join();
    const Hotovo hotovo = std::exchange(hotovo_, {});
    if (hotovo)
        hotovo(povedlo_);
}
