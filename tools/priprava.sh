#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds.
# Sourced by run.sh and test.sh; they may set before sourcing:
#   sestaveni      the build directory (default build)
#   volby_cmake    extra CMake settings (an array)
#   dalsi_balicky  extra Debian packages (an array)
#   cile           the targets to build (an array; default all)
set -euo pipefail

sestaveni="${sestaveni:-build}"
[ -n "${volby_cmake+x}" ] || volby_cmake=()
[ -n "${dalsi_balicky+x}" ] || dalsi_balicky=()
[ -n "${cile+x}" ] || cile=()

balicky=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev fonts-wine
         desktop-file-utils appstream dpkg-dev file "${dalsi_balicky[@]}")
chybi=()
for b in "${balicky[@]}"; do
    dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chybi+=("$b")
done
if [ ${#chybi[@]} -gt 0 ]; then
    echo "Installing: ${chybi[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${chybi[@]}"
fi

cmake -S . -B "$sestaveni" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${volby_cmake[@]}"
cmake --build "$sestaveni" ${cile[@]+--target "${cile[@]}"}
