// Benchmark helper: starts a program on the X display and watches it from outside.
//
//   hlidac [--cekat [--klid-po SECONDS]] PROGRAM [ARGUMENTS...]
//
// Prints one line of figures, "name=value" separated by spaces:
//   okno_ms    milliseconds from the start of the program to the first window mapped
//   usazeno_ms milliseconds to the settled first screen: a window as wide as the screen is
//              mapped, no other window of the program is, and the program has used no CPU
//              for half a second (only with --cekat)
//   rss_kib    resident memory once settled (only with --cekat)
//   klid_ms    CPU time used in the two seconds after settling (only with --cekat), or in
//              the two seconds after SECONDS more of rest with --klid-po
// Then ends the program with SIGTERM and waits for it (valgrind writes its figures then).

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using hodiny = std::chrono::steady_clock;

long cpu_ms(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string radek;
    std::getline(stat, radek);
    const auto konec_jmena = radek.rfind(')');
    if (konec_jmena == std::string::npos)
        return -1;
    // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
    const char* p = radek.c_str() + konec_jmena + 2;
    long utime = 0, stime = 0;
    for (int pole = 3; pole <= 15 && *p; ++pole) {
        if (pole == 14)
            utime = std::strtol(p, nullptr, 10);
        if (pole == 15)
            stime = std::strtol(p, nullptr, 10);
        p = std::strchr(p, ' ');
        if (!p)
            break;
        ++p;
    }
    return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
}

long rss_kib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string radek;
    while (std::getline(status, radek))
        if (radek.rfind("VmRSS:", 0) == 0)
            return std::strtol(radek.c_str() + 6, nullptr, 10);
    return -1;
}

long ms_od(hodiny::time_point zacatek)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(hodiny::now() - zacatek).count());
}

}  // namespace

int main(int argc, char* argv[])
{
    int prvni = 1;
    bool cekat = false;
    int klid_po = 0;
    if (argc > 1 && std::strcmp(argv[1], "--cekat") == 0) {
        cekat = true;
        prvni = 2;
        if (argc > 3 && std::strcmp(argv[2], "--klid-po") == 0) {
            klid_po = std::atoi(argv[3]);
            prvni = 4;
        }
    }
    if (prvni >= argc) {
        std::fputs("použití: hlidac [--cekat [--klid-po SEKUND]] PROGRAM [ARGUMENTY...]\n", stderr);
        return 2;
    }

    xcb_connection_t* spojeni = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(spojeni)) {
        std::fputs("hlidac: no X display\n", stderr);
        return 1;
    }
    xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(spojeni)).data;
    const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(spojeni, obrazovka->root, XCB_CW_EVENT_MASK, &maska);
    xcb_flush(spojeni);
    const int fd = xcb_get_file_descriptor(spojeni);

    const auto zacatek = hodiny::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd);
        execvp(argv[prvni], argv + prvni);
        std::perror("hlidac: exec");
        _exit(127);
    }

    long okno = -1, usazeno = -1;
    bool siroke_okno = false;
    std::set<xcb_window_t> zobrazena;
    long posledni_cpu = -1;
    auto posledni_zmena = hodiny::now();
    const auto limit = std::chrono::minutes(10);

    while (hodiny::now() - zacatek < limit) {
        int stav = 0;
        if (waitpid(pid, &stav, WNOHANG) == pid) {
            std::fputs("hlidac: the program ended on its own\n", stderr);
            return 1;
        }
        while (xcb_generic_event_t* udalost = xcb_poll_for_event(spojeni)) {
            const int druh = udalost->response_type & 0x7f;
            if (druh == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(udalost);
                if (okno < 0)
                    okno = ms_od(zacatek);
                zobrazena.insert(m->window);
                auto* g = xcb_get_geometry_reply(spojeni, xcb_get_geometry(spojeni, m->window), nullptr);
                if (g && g->width >= obrazovka->width_in_pixels)
                    siroke_okno = true;
                std::free(g);
            } else if (druh == XCB_UNMAP_NOTIFY) {
                zobrazena.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(udalost)->window);
            } else if (druh == XCB_DESTROY_NOTIFY) {
                zobrazena.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(udalost)->window);
            }
            std::free(udalost);
        }
        if (okno >= 0 && !cekat)
            break;
        const long cpu = cpu_ms(pid);
        if (cpu != posledni_cpu) {
            posledni_cpu = cpu;
            posledni_zmena = hodiny::now();
        }
        if (siroke_okno && zobrazena.size() == 1 && hodiny::now() - posledni_zmena > std::chrono::milliseconds(500)) {
            usazeno = ms_od(zacatek) - 500;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(okno < 0 ? 1 : 20));
    }

    if (okno < 0 || (cekat && usazeno < 0)) {
        std::fputs("hlidac: no window within the time limit\n", stderr);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    std::printf("okno_ms=%ld", okno);
    if (cekat) {
        const long rss = rss_kib(pid);
        std::this_thread::sleep_for(std::chrono::seconds(klid_po));
        const long cpu_pred = cpu_ms(pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::printf(" usazeno_ms=%ld rss_kib=%ld klid_ms=%ld", usazeno, rss, cpu_ms(pid) - cpu_pred);
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(spojeni);
    return 0;
}
