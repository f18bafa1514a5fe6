#!/bin/sh
# Runs a command with its own X server on a display the server picks, and stops the server
# afterwards. Run it inside dbus-run-session for a session bus of its own.
set -eu
adresar=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$adresar/displej" 2>"$adresar/xvfb.log" &
server=$!
i=0
while [ ! -s "$adresar/displej" ] && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
if [ ! -s "$adresar/displej" ]; then
    cat "$adresar/xvfb.log" >&2
    kill $server 2>/dev/null || true
    rm -rf "$adresar"
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$adresar/displej")"
export DISPLAY
set +e
"$@"
vysledek=$?
kill $server
wait $server 2>/dev/null
rm -rf "$adresar"
exit $vysledek
