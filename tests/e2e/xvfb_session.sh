#!/usr/bin/env bash
# Runs a command against a private Xvfb server: xvfb_session.sh WxHxD command [args...]
# The server picks a free display itself (-displayfd), so end-to-end runs started side by side
# never race for one display number as `xvfb-run -a` can.
set -euo pipefail
screen="$1"
shift
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 30 display <"$fifo" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
"$@"
