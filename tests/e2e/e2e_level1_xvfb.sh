#!/usr/bin/env bash
# Level 1 in a real window under Xvfb, the stroke drawn with real pointer events (xdotool):
# the kept line must fall and rest on the ground, as in the headless run.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 0
  fi
done
mkdir -p "$out"
export XDG_DATA_HOME="$out/data"
unset SDL_VIDEODRIVER  # a real X window, not the offscreen target
export SDL_AUDIODRIVER=dummy
# The X11 video path loads D-Bus and X libraries that keep allocations to the end of the process,
# some with stacks the leak checker cannot walk; in a sanitizer build that alone must not fail
# this run. The headless runs of the same level keep checking the game's own leaks.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

here="$(cd "$(dirname "$0")" && pwd)"
# The stroke of the headless run's arc_long.json, in world units; the game maps the camera's
# 11.25 x 20 units onto the window.
stroke="$here/../game/Line/strokes/arc_long.json"

bash "$here/xvfb_session.sh" 720x1280x24 bash -s "$bin" "$out" "$stroke" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; stroke="$3"
# Long enough for the window to appear, the stroke to be drawn and the line to settle; the run
# is ended below, or else after these frames.
"$bin" --scene "Scenes/Level 1" --settings-dir "$out/settings" --frames 1800 \
  --screenshot "$out/window.png" >"$out/window.log" 2>&1 &
game=$!
win=""
for _ in $(seq 300); do
  win="$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1 || true)"
  [[ -n "$win" ]] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$win" ]]; then
  echo "FAIL: no game window appeared"; cat "$out/window.log"; kill "$game" 2>/dev/null || true; exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$win")"  # WIDTH, HEIGHT
sleep 3  # let the level start (slow under a loaded machine)
# World point -> window pixel (origin top-left), for a camera of half height 10 centred at 0.
python3 - "$stroke" "$WIDTH" "$HEIGHT" >"$out/moves.txt" <<'PY'
import json, sys
events = json.load(open(sys.argv[1]))["events"]
w, h = int(sys.argv[2]), int(sys.argv[3])
units = 20.0 / h  # world units per pixel
for e in events:
    px = round(w / 2 + e["x"] / units)
    py = round(h / 2 - e["y"] / units)
    print(e["phase"], px, py)
PY
while read -r phase px py; do
  xdotool mousemove --window "$win" "$px" "$py"
  case "$phase" in
    began) xdotool mousedown 1 ;;
    ended) xdotool mouseup 1 ;;
  esac
  sleep 0.03
done <"$out/moves.txt"
# Judged once the line has settled and before the countdown ends the level (a panel then covers
# it): SDL turns the signal into a quit, and the game writes its screenshot as it exits.
sleep 4
kill -TERM "$game" 2>/dev/null || true
if ! wait "$game"; then echo "FAIL: the game exited with an error"; cat "$out/window.log"; exit 1; fi
INNER

[[ -s "$out/window.png" ]] || { echo "FAIL: no screenshot"; cat "$out/window.log"; exit 1; }
grep -q "before 2: " "$out/window.log" || { echo "FAIL: no line was built"; cat "$out/window.log"; exit 1; }
bash "$here/e2e_level1_headless.sh" --check-ink "$out/window.png" ground
echo "ok: the stroke drawn in a real window became a line resting on the ground"
