#!/usr/bin/env bash
# Peak resident memory of the game in a real window under Xvfb, the way a player goes: the start
# scene, the menu, level 1 from the play button, a stroke that wins it, the win panel, back to
# the menu and the level grid (and the screenshot that the window helpers take at exit). Prints
# the peak (from /usr/bin/time -v); with --heaptrack the run goes under heaptrack too, whose file
# tells what holds the heap at its peak. /proc/PID/smaps of the game tells the rest (libraries).
# Usage: bench/window_memory.sh BIN OUTDIR [--heaptrack] [game options...]
#   (BIN: a release build's app/inkshield; the GL renderer unless --software is passed.)
set -euo pipefail
bin="$(realpath "$1")"
out="$(realpath -m "$2")"
shift 2
wrap=()
if [[ "${1:-}" == "--heaptrack" ]]; then
  wrap=(heaptrack -o "$out/heaptrack")
  shift
fi
here="$(cd "$(dirname "$0")" && pwd)"
e2e="$here/../tests/e2e"
source "$e2e/window_game.sh"
window_preamble
rm -rf "$out/settings"
mkdir -p "$out/settings"
# The game's own wrapper: /usr/bin/time reports the peak of the game (and heaptrack's) process.
cat >"$out/game.sh" <<EOF
#!/usr/bin/env bash
exec /usr/bin/time -v -o "$out/time.txt" ${wrap[*]} "$bin" "\$@"
EOF
chmod +x "$out/game.sh"

bash "$e2e/xvfb_session.sh" 720x1280x24 bash -s "$out/game.sh" "$out" "$e2e" "$@" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; e2e="$3"; shift 3
source "$e2e/window_game.sh"
tap() {
  game_press "$(($1 - 540))" "$((960 - $2))"
  sleep 0.6
}
game_start memory --settings-dir "$out/settings" "$@"
# The window's pid is the game under the wrappers: find the window by its title.
sleep 4        # the start scene, then the menu
tap 540 1190   # play
game_wait_level
game_stroke "$e2e/strokes/round_dome_three_stars.json"
game_wait_setting passedLevels 1
sleep 2.5      # the win panel
game_press -230 -330  # its menu button
sleep 3
tap 370 1460   # the level grid
sleep 2
# The game itself, not its wrappers, gets the signal, so that they report on it.
kill -TERM "$(xdotool getwindowpid "$win")"
wait "$game"
INNER
grep -E "Maximum resident set size" "$out/time.txt"
