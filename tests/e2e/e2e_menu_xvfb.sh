#!/usr/bin/env bash
# The menu in a real window under Xvfb, driven by real pointer events (xdotool): the game starts
# at its first scene and reaches the menu; the level grid scrolls by dragging and by the wheel
# and shows only what lies inside it; a skin bought with gems in the shop is the capybara of the
# level then chosen in the grid.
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
rm -rf "$out"
mkdir -p "$out/settings"
export XDG_DATA_HOME="$out/data"
unset SDL_VIDEODRIVER  # a real X window, not the offscreen target
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
here="$(cd "$(dirname "$0")" && pwd)"

bash "$here/xvfb_session.sh" 720x1280x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
settings="$out/settings/settings.json"

# settings KEY [VALUE]: reads a stored value, or writes one (absent VALUE: deletes the key).
setting() {
  python3 - "$settings" "$@" <<'PY'
import json, os, sys
path, key = sys.argv[1], sys.argv[2]
data = json.load(open(path)) if os.path.exists(path) else {}
if len(sys.argv) == 3:
    print(data.get(key, ""))
    sys.exit(0)
if sys.argv[3] == "-":
    data.pop(key, None)
else:
    data[key] = int(sys.argv[3])
json.dump(data, open(path, "w"))
PY
}

# start NAME: runs the game from its first scene until stop, and waits for the menu: the shop's
# selector stores the chosen skin when the menu starts, so that key reappears.
start() {
  name="$1"
  setting capybaraType -
  "$bin" --settings-dir "$out/settings" --screenshot "$out/$name.png" >"$out/$name.log" 2>&1 &
  game=$!
  win=""
  for _ in $(seq 300); do
    win="$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1 || true)"
    [[ -n "$win" ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$win" ]] || { echo "FAIL: $name: no game window appeared"; cat "$out/$name.log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$win")"  # WIDTH, HEIGHT
  for _ in $(seq 300); do
    [[ -n "$(setting capybaraType)" ]] && break
    sleep 0.1
  done
  [[ -n "$(setting capybaraType)" ]] || { echo "FAIL: $name: the menu did not start"; cat "$out/$name.log"; exit 1; }
  sleep 0.5
}

# stop: asks the game to quit as closing the window would; it writes its screenshot on the way.
stop() {
  kill -TERM "$game"
  wait "$game" || { echo "FAIL: $name: the game exited with an error"; cat "$out/$name.log"; exit 1; }
  [[ -s "$out/$name.png" ]] || { echo "FAIL: $name: no screenshot"; exit 1; }
}

# px X Y: a point of the 1080-unit-wide interface (from its top-left corner) in window pixels.
px() { python3 -c "import sys; f = $WIDTH / 1080; print(round($1 * f), round($2 * f))"; }
# tap X Y: a press and release there, as a finger would.
tap() {
  read -r x y < <(px "$1" "$2")
  xdotool mousemove --window "$win" "$x" "$y" mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.6
}

# The grid: the levels button, a drag of 200 units up that starts on the first cell, one wheel
# notch back.
start grid
tap 370 1460
# Building the grid's hundred cells takes a while in a sanitizer build on a busy machine; a
# drag must not start in the frame that builds it.
sleep 2
read -r x y < <(px 260 700)
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in $(seq 1 10); do
  read -r x y < <(px 260 $((700 - 20 * step)))
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.4
read -r x y < <(px 540 1000)
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.2
xdotool click 4  # the wheel, away from the player: back toward the first row
sleep 0.6
stop

# The shop: the second skin (100 gems) bought with 150, the shop closed, level 1 chosen in the
# grid.
setting gems 150
start shop
tap 370 1460
tap 990 100      # the grid's close button
tap 710 1460     # the skins button
tap 540 402      # the second card's lock
tap 990 100      # the shop's close button
tap 370 1460
tap 260 690      # the first cell
sleep 3
stop
INNER

python3 - "$out" "$here" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
import png_tools
out = sys.argv[1]

def fail(text):
    sys.exit("FAIL: " + text)

log = open(f"{out}/grid.log").read()
if "Loading level" in log:
    fail("the drag over the grid loaded a level")
img = png_tools.read_png(f"{out}/grid.png")
f = img.width / 1080
# The open first cell (cell_open's blue) lies 570..810 units from the top of the screen before
# any scrolling. After the drag (200 units) and the notch back (120) it is 80 units higher: its
# top is cut off at the grid's top edge (550), its bottom edge at 730 (the blue ends 22 units
# above it, where the cell's darker rim begins).
box = png_tools.colour_box(img, (0x3A, 0xA0, 0xFF), tolerance=10)
if box is None:
    fail("grid.png: no open cell in the grid")
left, top, right, bottom = box
if abs(top - 550 * f) > 4 or abs(bottom - 708 * f) > 6:
    fail(f"grid.png: the open cell's blue spans rows {top}..{bottom}, "
         f"not {550 * f:.0f} (clipped) .. {708 * f:.0f}")

settings = json.load(open(f"{out}/settings/settings.json"))
want = {"capybaraType": 1, "gems": 50, "skinCardBuy: 1": 1, "level": 1}
for key, value in want.items():
    if settings.get(key) != value:
        fail(f"after the purchase {key} is {settings.get(key)}, not {value}")
log = open(f"{out}/shop.log").read()
if "Loading level: 1" not in log:
    fail("the first cell did not load level 1")
img = png_tools.read_png(f"{out}/shop.png")
# The bought skin wears a pink bow, which the first skin has not.
if png_tools.colour_box(img, (0xFF, 0x6F, 0xA8), tolerance=10) is None:
    fail("shop.png: level 1 does not show the bought skin")
print("ok: the menu reached in a real window; the grid scrolls and clips; the bought skin plays")
PY
