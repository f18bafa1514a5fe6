/*
 * Sets the keepalive and time-out options on a socket one by one and reports whether the system
 * took them all.
 */
#include "net/hlidani.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
bool nastav(qintptr fd, int uroven, int volba, int hodnota)
{
    return ::setsockopt(int(fd), uroven, volba, &hodnota, sizeof hodnota) == 0;
}
} // namespace

bool hlidej_spojeni(qintptr deskriptor)
{
    if (deskriptor < 0)
        return false;
    bool ok = nastav(deskriptor, SOL_SOCKET, SO_KEEPALIVE, 1);
    // The call stands before "&& ok" so that one refused option does not skip the rest. Probing
    // gives up after 10 + 4 × 5 = 30 s, matching hlidani_odezva_ms.
    ok = nastav(deskriptor, IPPROTO_TCP, TCP_KEEPIDLE, hlidani_klid) && ok;
    ok = nastav(deskriptor, IPPROTO_TCP, TCP_KEEPINTVL, hlidani_interval) && ok;
    ok = nastav(deskriptor, IPPROTO_TCP, TCP_KEEPCNT, hlidani_sond) && ok;
    ok = nastav(deskriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, hlidani_odezva_ms) && ok;
    return ok;
}
