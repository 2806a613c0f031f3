#!/usr/bin/env bash
# The menu in a real window under Xvfb, driven by real pointer events (xdotool), the game started
# at its start scene each time: the level grid scrolls by dragging and by the wheel and shows
# only what lies inside it; level 1 played from the play button and won leads back to the menu,
# whose grid shows its stars; gems earned with the gem ad buy a skin in the shop, and that skin is
# the capybara of the level then chosen in the grid.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
rm -rf "$out/settings"
mkdir -p "$out/settings"

bash "$here/xvfb_session.sh" 720x1280x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
store="$out/settings/settings.json"

# setting KEY: prints a stored value; setting KEY -: forgets it.
setting() {
  python3 - "$store" "$@" <<'PY'
import json, os, sys
path, key = sys.argv[1], sys.argv[2]
data = json.load(open(path)) if os.path.exists(path) else {}
if len(sys.argv) == 3:
    print(data.get(key, ""))
else:
    data.pop(key, None)
    json.dump(data, open(path, "w"))
PY
}

# start NAME ARGS...: runs the game from its start scene and waits for the menu. The shop's
# selector stores the chosen skin when the menu starts, so that key reappears.
start() {
  local name="$1"
  shift
  setting capybaraType -
  game_start "$name" --settings-dir "$out/settings" "$@"
  # The menu's points below are reference units of a 9:16 window (the game's own shape).
  [[ "$((WIDTH * 16))" == "$((HEIGHT * 9))" ]] || { echo "FAIL: a ${WIDTH}x${HEIGHT} window"; exit 1; }
  for _ in $(seq 300); do
    [[ -n "$(setting capybaraType)" ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$(setting capybaraType)" ]] || { echo "FAIL: $name: no menu"; cat "$out/$name.log"; exit 1; }
  sleep 0.5
}

# at X Y: window pixels of a point of the menu in reference units from its top-left corner.
at() { python3 -c "f = $WIDTH / 1080; print(round($1 * f), round($2 * f))"; }
# tap X Y: a press and release there, as a finger would.
tap() {
  game_press "$(($1 - 540))" "$((960 - $2))"
  sleep 0.6
}
open_grid() {
  tap 370 1460
  # A hundred cells take a while to build in a sanitizer build on a busy machine.
  sleep 2
}

# 1. The grid of a new player: a drag of 200 units up that starts on the first cell, then one
# wheel notch back.
start grid
open_grid
read -r x y < <(at 260 700)
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in $(seq 1 10); do
  read -r x y < <(at 260 $((700 - 20 * step)))
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.4
read -r x y < <(at 540 1000)
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.2
xdotool click 4  # the wheel, away from the player: back toward the first row
sleep 0.6
game_stop

# 2. Level 1 from the play button, won with a stroke that shields the capybara (the countdown of
# 9 s, the tick, the win panel 1 s later), the win panel's menu button, the grid.
start won
tap 540 1190
game_wait_level
game_stroke "$here/strokes/round_dome_three_stars.json"
game_wait_setting passedLevels 1
sleep 2.5  # the win panel opens 1 s after the win, in 0.7 s
game_press -230 -330  # the win panel's menu button (a canvas that keeps the height)
sleep 3
open_grid
game_stop

# 3. The shop: the second skin costs 100 gems; each press of its lock with too few opens the gem
# offer, whose ad the simulated user watches to its reward. Then level 1 from the grid.
start shop --ads fill,user=watch,latency=0.2,rewardSeconds=1,userDelay=0.2
tap 710 1460     # the skins button
for _ in 1 2; do
  tap 540 402    # the second card's lock
  tap 540 1135   # the offer's watch button
  sleep 3
done
tap 540 402
tap 990 100      # the shop's close button
open_grid
tap 260 690      # the first cell
game_wait_level
game_stop
INNER

python3 - "$out" "$here" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
import png_tools
out = sys.argv[1]

def fail(text):
    sys.exit("FAIL: " + text)

OPEN = (0x3A, 0xA0, 0xFF)  # a playable cell's blue
STAR, GREYS = (0xFF, 0xCD, 0x50), ((0x9A, 0xA0, 0xAE), (0x6C, 0x71, 0x80))  # earned, not earned

# 1. The open first cell lies 570..810 units from the top of the screen before any scrolling.
# After the drag (200 units) and the notch back (120) it is 80 units higher: its top is cut off
# at the grid's top edge (550), its bottom edge is at 730 (the blue ends 22 units above it,
# where the cell's darker rim begins).
if "Loading level" in open(f"{out}/grid.log").read():
    fail("the drag over the grid loaded a level")
img = png_tools.read_png(f"{out}/grid.png")
f = img.width / 1080
box = png_tools.colour_box(img, OPEN, tolerance=10)
if box is None:
    fail("grid.png: no open cell in the grid")
left, top, right, bottom = box
if abs(top - 550 * f) > 4 or abs(bottom - 708 * f) > 6:
    fail(f"grid.png: the open cell's blue spans rows {top}..{bottom}, "
         f"not {550 * f:.0f} (clipped) .. {708 * f:.0f}")

# 2. The win is stored, and the grid shows level 1's three stars and level 2 open, unstarred.
if "Loading level: 1" not in open(f"{out}/won.log").read():
    fail("won: the play button did not load level 1")
img = png_tools.read_png(f"{out}/won.png")
for x in (190, 260, 330):
    if not png_tools.matches(img, round(x * f), round(752 * f), STAR, 50):
        fail(f"won.png: level 1's star at {x} is not an earned one: {img.pixel(round(x * f), round(752 * f))}")
if not any(png_tools.matches(img, round(540 * f), round(752 * f), g, 24) for g in GREYS):
    fail(f"won.png: level 2 shows a star: {img.pixel(round(540 * f), round(752 * f))}")
if not png_tools.matches(img, round(460 * f), round(700 * f), OPEN, 10):
    fail("won.png: level 2 is not open")

# 3. Two gem ads of 50 paid for the 100-gem skin, which the level then shows.
settings = json.load(open(f"{out}/settings/settings.json"))
want = {"passedLevels": 1, "capybaraType": 1, "gems": 0, "skinCardBuy: 1": 1, "level": 1}
for key, value in want.items():
    if settings.get(key) != value:
        fail(f"after the purchase {key} is {settings.get(key)}, not {value}")
log = open(f"{out}/shop.log").read()
if log.count("Give reward to player!!") != 2:
    fail("shop: not two rewards")
if "Loading level: 1" not in log:
    fail("shop: the first cell did not load level 1")
img = png_tools.read_png(f"{out}/shop.png")
# The bought skin wears a pink bow, which the first skin has not.
if png_tools.colour_box(img, (0xFF, 0x6F, 0xA8), tolerance=10) is None:
    fail("shop.png: level 1 does not show the bought skin")
print("ok: the grid scrolls and clips; level 1 won shows its stars; gem ads buy the skin it plays")
PY
