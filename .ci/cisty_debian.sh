#!/usr/bin/env bash
# The two commands of the README as a new user meets them: in a clean Debian 12 (debootstrap's
# minbase with git and sudo, bookworm main only), as an ordinary user with sudo, in a fresh
# clone. ./run.sh must install what playing needs, build and open the game's window (on an X
# server of ours, its socket bound in); a second ./run.sh must build nothing and the build must
# install; then ./test.sh must install what the tests need and pass whole.
#
# Runs as root. The minbase root is made once and kept as a tar file outside the clone
# (TAVRELA_CI_MEZIPAMET, default /var/cache/tavrela-ci), together with apt's downloaded
# packages; every run unpacks a fresh copy. The copy runs in mount and PID namespaces of its
# own, entered by pivot_root rather than chroot (the network test makes a user namespace, which
# the kernel refuses inside a chroot): its mounts and every process left in it end with it,
# whatever happens.
set -euo pipefail
zdroj="$(cd "$(dirname "$0")/.." && pwd)"
mezipamet="${TAVRELA_CI_MEZIPAMET:-/var/cache/tavrela-ci}"
vzor="$mezipamet/bookworm-minbase.tar"
uzivatel=hrac
cas_okna=1800   # seconds for the first ./run.sh to show the window (installing included)

krok() { echo "== clean Debian: $* ($(date +%T))"; }

# The Debian mirror this machine's apt uses (deb822 or one-line sources), for bookworm.
zrcadlo() {
    local soubor
    for soubor in /etc/apt/sources.list.d/*.sources; do
        [ -f "$soubor" ] || continue
        awk 'BEGIN{RS=""} /Suites:[^\n]*bookworm([ \n]|$)/ && /Components:[^\n]*main/ {
                 if (match($0, /URIs:[ \t]*[^ \t\n]+/)) { u = substr($0, RSTART, RLENGTH); sub(/URIs:[ \t]*/, "", u); print u; exit } }' "$soubor"
    done
    for soubor in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$soubor" ] || continue
        awk '$1 == "deb" && $3 == "bookworm" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/) { print $i; exit } }' "$soubor"
    done
}

if [ ! -s "$vzor" ]; then
    adresa="$(zrcadlo | head -n 1)"
    [ -n "$adresa" ] || { echo "No bookworm mirror in /etc/apt" >&2; exit 1; }
    command -v debootstrap >/dev/null || env DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
    krok "debootstrap from $adresa"
    mkdir -p "$mezipamet"
    novy="$(mktemp -d "$mezipamet/novy.XXXXXX")"
    debootstrap --variant=minbase --include=git,sudo,ca-certificates bookworm "$novy" "$adresa" >"$novy.log" 2>&1 \
        || { tail -n 30 "$novy.log" >&2; rm -rf "$novy"; exit 1; }
    tar -C "$novy" -cf "$vzor.novy" . && mv "$vzor.novy" "$vzor"
    rm -rf "$novy" "$novy.log"
fi

koren="$(mktemp -d /var/tmp/tavrela-cisty.XXXXXX)"
displej_adresar="$(mktemp -d)"
server=""
uklid() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    # A namespace still running (this script interrupted) ends with its first process.
    [ -z "${hra:-}" ] || pkill -KILL -P "$(pgrep -x -P "$hra" unshare || echo "$hra")" 2>/dev/null || true
    # Nothing is mounted out here (the namespaces took their mounts with them); a mount left
    # by a crash of this script would stop rm at the file system's edge.
    findmnt -rn -o TARGET | grep -F "$koren/" | sort -r | xargs -r -n 1 umount -l 2>/dev/null || true
    rm -rf --one-file-system "$koren" "$displej_adresar"
}
trap uklid EXIT

krok "unpacking the root"
tar -C "$koren" -xf "$vzor"
# The root directory of the system inside (the tar file keeps that of a temporary folder).
chmod 0755 "$koren"
cp /etc/resolv.conf "$koren/etc/resolv.conf"
# The root shares this machine's host name: sudo looks it up.
printf '127.0.0.1 localhost\n127.0.1.1 %s\n::1 localhost ip6-localhost ip6-loopback\n' "$(hostname)" > "$koren/etc/hosts"
mkdir -p "$mezipamet/apt" "$koren/var/cache/apt/archives"
chroot "$koren" useradd --create-home --shell /bin/bash "$uzivatel"
# sudo without a password: CI has no terminal (a player types theirs).
echo "$uzivatel ALL=(ALL:ALL) NOPASSWD: ALL" > "$koren/etc/sudoers.d/$uzivatel"
chmod 0440 "$koren/etc/sudoers.d/$uzivatel"
klon="$koren/home/$uzivatel/tavrela"
git clone --quiet --no-hardlinks "$zdroj" "$klon"
# What the clone does not yet hold: changes not committed in this tree.
(cd "$zdroj" && git ls-files -mo --exclude-standard -z | xargs -0 -r cp --parents -t "$klon")
chroot "$koren" chown -R "$uzivatel:" "/home/$uzivatel/tavrela"

# Our X server, outside; only its socket goes in.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$displej_adresar/cislo" 2>"$displej_adresar/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$displej_adresar/cislo" ] && break; sleep 0.1; done
[ -s "$displej_adresar/cislo" ] || { cat "$displej_adresar/xvfb.log" >&2; exit 1; }
cislo="$(cat "$displej_adresar/cislo")"

# Runs a command in the root as the user, in namespaces of its own. The mounts: /proc, /dev,
# /sys, a fresh /tmp, the X socket, and apt's package cache kept between runs.
v_koreni() {
    unshare --mount --pid --fork --kill-child --propagation private \
        bash -euo pipefail -c '
            koren=$1 cislo=$2 mezipamet=$3 uzivatel=$4; shift 4
            mount --bind "$koren" "$koren"
            mount -t proc proc "$koren/proc"
            mount --rbind /dev "$koren/dev"
            mount --rbind /sys "$koren/sys"
            mount -t tmpfs -o mode=1777 tmpfs "$koren/tmp"
            mkdir -m 1777 "$koren/tmp/.X11-unix"
            touch "$koren/tmp/.X11-unix/X$cislo"
            mount --bind "/tmp/.X11-unix/X$cislo" "$koren/tmp/.X11-unix/X$cislo"
            mount --bind "$mezipamet/apt" "$koren/var/cache/apt/archives"
            cd "$koren"
            mkdir -p .puvodni
            pivot_root . .puvodni
            umount -l /.puvodni
            rmdir /.puvodni
            exec /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
                /usr/bin/su --login "$uzivatel" -c "$*"
        ' v_koreni "$koren" "$cislo" "$mezipamet" "$uzivatel" "$@"
}

krok "./run.sh up to the game's window"
zacatek=$SECONDS
v_koreni "cd tavrela && DISPLAY=:$cislo ./run.sh" > "$displej_adresar/run.log" 2>&1 &
hra=$!
okno=""
for _ in $(seq $((cas_okna * 2))); do
    okno="$(DISPLAY=":$cislo" xdotool search --name '^Tavrela' 2>/dev/null | head -n 1 || true)"
    [ -n "$okno" ] && break
    kill -0 "$hra" 2>/dev/null || break
    sleep 0.5
done
if [ -z "$okno" ]; then
    tail -n 60 "$displej_adresar/run.log" >&2
    echo "./run.sh did not open the game's window" >&2
    exit 1
fi
echo "packages set up: $(grep -c '^Setting up' "$displej_adresar/run.log" || true)"
grep -E '^(Fetched|Need to get|After this operation)' "$displej_adresar/run.log" || true
# The game is ended with its namespace (no window manager here to close it): unshare ignores
# SIGTERM while it waits, so the namespace's first process is killed, which the kernel follows
# with every other process in it.
sdileni="$(pgrep -x -P "$hra" unshare || echo "$hra")"
pkill -KILL -P "$sdileni" || true
wait "$hra" 2>/dev/null || true
echo "window $okno shown after $((SECONDS - zacatek)) s; game ended"

krok "a second ./run.sh builds nothing; the build installs"
# --version: the game prints it and ends, so the second run needs no window.
v_koreni 'cd tavrela &&
          awk "!/^#/ { n++; if (n == 1 || \$1 < a) a = \$1; if (\$2 > b) b = \$2 } END { printf \"first build: %d steps in %.0f s\\n\", n, (b - a) / 1000 }" build/.ninja_log &&
          ./run.sh --version > /tmp/znovu.log 2>&1; cat /tmp/znovu.log;
          grep -q "no work to do" /tmp/znovu.log && grep -q "^Tavrela " /tmp/znovu.log &&
          cmake --install build --prefix "$HOME/.local" > /dev/null &&
          "$HOME/.local/bin/tavrela-engine" --version'


krok "./test.sh"
v_koreni "cd tavrela && CI='${CI:-true}' ./test.sh"
krok "done"
