#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds.
# Sourced by run.sh and test.sh; they may set before sourcing:
#   sestaveni      the build directory (default build)
#   volby_cmake    extra CMake settings (an array)
#   dalsi_balicky  extra Debian packages (an array)
#   pro_testy      when not empty, the packages the tests need too
#   cile           the targets to build (an array; default all)
set -euo pipefail

sestaveni="${sestaveni:-build}"
[ -n "${volby_cmake+x}" ] || volby_cmake=()
[ -n "${dalsi_balicky+x}" ] || dalsi_balicky=()
[ -n "${cile+x}" ] || cile=()

# What building and running the game needs.
balicky=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev fonts-wine
         python3-fonttools qt6-translations-l10n "${dalsi_balicky[@]}")
if [ -n "${pro_testy:-}" ]; then
    # The installed files checked as a desktop and Debian check them.
    balicky+=(desktop-file-utils appstream file man-db groff-base)
    # The Debian packages built from a copy of the source tree (git), checked by lintian and
    # hardening-check (devscripts); dpkg-buildpackage checks for build-essential.
    balicky+=(git dpkg-dev debhelper lintian devscripts build-essential)
    # A whole game under an X server of its own, read through AT-SPI as a screen reader does.
    # ImageMagick's import takes the screen's pixels.
    balicky+=(xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi imagemagick)
    # The accessibility events seen inside a test: Qt's private platform interface switches
    # on the accessibility the offscreen platform leaves off.
    balicky+=(qt6-base-private-dev)
    # A network game whose peer vanishes: packets dropped by a firewall rule in a network of
    # the test's own.
    balicky+=(nftables)
    # Orca itself listens to the program under that X server, with a window manager, in
    # Czech: the Czech locale and keyboard layout; xprop (x11-utils) sees the window manager
    # come up.
    balicky+=(orca openbox locales x11-xkb-utils x11-utils)
fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
chybi=()
for b in "${balicky[@]}"; do
    dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chybi+=("$b")
done
if [ ${#chybi[@]} -gt 0 ]; then
    echo "Installing: ${chybi[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    # Through env: sudo would drop the variable from the environment it passes on.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${chybi[@]}"
fi

if [ -n "${pro_testy:-}" ] && ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
    echo "Generating the locale cs_CZ.UTF-8"
    "${sudo_cmd[@]}" sed -i 's/^# *\(cs_CZ\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen
fi

cmake -S . -B "$sestaveni" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${volby_cmake[@]}"
cmake --build "$sestaveni" ${cile[@]+--target "${cile[@]}"}
