#include "tools/trenink/proces.h"

#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "ai/motor/deska.h"

namespace trenink {

Proces::Proces(const std::string& prikaz)
{
    // A player gone away must not end the match by SIGPIPE: its answer is missing instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Closed on exec: a player started by another game's thread at the same time must not
    // keep this one's input open, or this player never sees its end and never exits.
    int do_nej[2], od_nej[2];
    if (pipe2(do_nej, O_CLOEXEC) != 0)
        return;
    if (pipe2(od_nej, O_CLOEXEC) != 0) {
        close(do_nej[0]);
        close(do_nej[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(do_nej[0], 0);
        dup2(od_nej[1], 1);
        close(do_nej[0]);
        close(do_nej[1]);
        close(od_nej[0]);
        close(od_nej[1]);
        execl("/bin/sh", "sh", "-c", prikaz.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(do_nej[0]);
    close(od_nej[1]);
    if (pid_ < 0) {
        close(do_nej[1]);
        close(od_nej[0]);
        return;
    }
    vstup_ = fdopen(do_nej[1], "w");
    vystup_ = fdopen(od_nej[0], "r");
}

Proces::~Proces()
{
    if (vstup_)
        std::fclose(vstup_);
    if (vystup_)
        std::fclose(vystup_);
    if (pid_ > 0)
        waitpid(pid_, nullptr, 0);
}

std::string radek_pozice(const motor::Pozice& p)
{
    std::string r(64, '-');
    for (int i = 0; i < 64; ++i)
        r[std::size_t(i)] = (p.hrac & motor::bit(i)) ? 'X' : (p.souper & motor::bit(i)) ? 'O' : '-';
    return r + " X\n";
}

int Proces::tah(const motor::Pozice& p)
{
    if (!vstup_ || !vystup_)
        return -2;
    const std::string r = radek_pozice(p);
    if (std::fputs(r.c_str(), vstup_) < 0 || std::fflush(vstup_) != 0)
        return -2;
    char odpoved[256];
    if (!std::fgets(odpoved, sizeof odpoved, vystup_))
        return -2;
    if (std::strncmp(odpoved, "pass", 4) == 0)
        return motor::tahy(p.hrac, p.souper) ? -2 : motor::PAS;
    if (odpoved[0] < 'a' || odpoved[0] > 'h' || odpoved[1] < '1' || odpoved[1] > '8')
        return -2;
    const int pole = (odpoved[1] - '1') * 8 + (odpoved[0] - 'a');
    return (motor::tahy(p.hrac, p.souper) & motor::bit(pole)) ? pole : -2;
}

} // namespace trenink
