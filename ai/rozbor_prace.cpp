#include "ai/rozbor_prace.h"

#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <sys/eventfd.h>
#include <unistd.h>

RozborPrace::RozborPrace(QObject* rodic) : QObject(rodic)
{
    // Without it (no descriptor left) every run fails, and says so.
    udalost_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (udalost_ < 0)
        return;
    budik_ = new QSocketNotifier(udalost_, QSocketNotifier::Read, this);
    connect(budik_, &QSocketNotifier::activated, this, [this] { dorucit(); });
}

RozborPrace::~RozborPrace()
{
    zastav();
    delete budik_;
    if (udalost_ >= 0)
        close(udalost_);
}

void RozborPrace::spust(std::vector<int> tahy, motor::Zadani zadani, Hotovo hotovo)
{
    zastav();
    celkem_ = int(tahy.size());
    hotovo_.store(0);
    try {
        if (udalost_ < 0)
            throw std::runtime_error("no eventfd");
        const auto cas = std::chrono::system_clock::now().time_since_epoch();
        hledani_ = std::make_unique<motor::Hledani>(std::uint64_t(cas.count()));
        stop_.store(false);
        vysledek_.reset();
        vlakno_ = std::thread([this, tahy = std::move(tahy), zadani = std::move(zadani)] {
            try {
                vysledek_ = motor::rozeber(*hledani_, tahy, zadani,
                                           [this](int n, int) { hotovo_.store(n, std::memory_order_relaxed); },
                                           &stop_);
            } catch (...) {
                vysledek_.reset();
            }
            const std::uint64_t jedna = 1;
            // The worker's last act; one write per run cannot fill the counter.
            [[maybe_unused]] const ssize_t n = write(udalost_, &jedna, sizeof jedna);
        });
    } catch (const std::exception&) {
        // No thread or no memory: the failure comes as a result would, from the event loop.
        hledani_.reset();
        ++selhani_;
        QTimer::singleShot(0, this, [this, cislo = selhani_, hotovo = std::move(hotovo)] {
            if (cislo == selhani_ && !bezi())
                hotovo(std::nullopt);
        });
        return;
    }
    po_dokonceni_ = std::move(hotovo);
}

void RozborPrace::zastav()
{
    ++selhani_;   // a failure not yet told is not told
    if (!vlakno_.joinable())
        return;
    stop_.store(true);
    vlakno_.join();
    // Its wake-up, if it came, is taken here, so that it is not taken for the next run's.
    std::uint64_t n = 0;
    [[maybe_unused]] const ssize_t precteno = read(udalost_, &n, sizeof n);
    po_dokonceni_ = {};
    vysledek_.reset();
    hledani_.reset();
}

void RozborPrace::dorucit()
{
    // Nothing to read: the wake-up belonged to a run stopped since.
    std::uint64_t n = 0;
    if (read(udalost_, &n, sizeof n) != sizeof n || !vlakno_.joinable())
        return;
    vlakno_.join();
    hledani_.reset();
    std::optional<motor::Rozbor> vysledek = std::exchange(vysledek_, std::nullopt);
    // A run stopped from inside (never by zastav, which drops it) is no whole rozbor.
    if (vysledek && !vysledek->dokonceno)
        vysledek.reset();
    const Hotovo hotovo = std::exchange(po_dokonceni_, {});
    if (hotovo)
        hotovo(vysledek);
}
