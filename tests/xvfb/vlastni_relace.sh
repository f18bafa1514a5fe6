#!/bin/sh
# Runs a command in a session of its own: its own runtime folder and home, so that the
# accessibility bus's socket, settings and caches are never shared with another run side by
# side; its own D-Bus session; and its own X server (pod_xvfb.sh).
set -eu
koren=$(mktemp -d)
mkdir -m 700 "$koren/run" "$koren/home"
XDG_RUNTIME_DIR="$koren/run"
HOME="$koren/home"
XDG_CONFIG_HOME="$koren/home/.config"
XDG_CACHE_HOME="$koren/home/.cache"
XDG_DATA_HOME="$koren/home/.local/share"
export XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
set +e
dbus-run-session -- sh "$(dirname "$0")/pod_xvfb.sh" "$@"
vysledek=$?
rm -rf "$koren"
exit $vysledek
