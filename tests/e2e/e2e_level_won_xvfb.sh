#!/usr/bin/env bash
# Level 1 won in a real window under Xvfb, with real pointer events (xdotool): the win panel with
# its three stars, whole in a wide window; in a tall one its next button moves the player on to
# level count 2 and loads its scene.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
rm -rf "$out/settings-won" "$out/settings-next"

bash "$here/xvfb_session.sh" 1600x1200x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
# A dome over the capybara that the bees cannot pass, drawn with under a third of the ink; the
# countdown of 9 s then runs out, the tick pops and 1 s later the win panel opens, storing the
# passed level at once, and takes 0.7 s to open. The runs go by real time (no --frames).
stroke="$here/strokes/round_dome_three_stars.json"
game_start won --scene "Scenes/Level 1" --settings-dir "$out/settings-won"
game_resize 1100 700
game_wait_level
game_stroke "$stroke"
game_wait_setting passedLevels 1
sleep 2
game_stop

game_start next --scene "Scenes/Level 1" --settings-dir "$out/settings-next" --seed 7
game_resize 480 1000
game_wait_level
game_stroke "$stroke"
game_wait_setting passedLevels 1
sleep 2
game_press 0 -340  # the win panel's next button
game_wait_setting level 2
sleep 2
game_stop
INNER

python3 - "$out" "$here" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
import png_tools
out = sys.argv[1]

def at(img, dx, dy):
    """The pixel at reference units from the window's centre on the panels' canvas."""
    s = img.height / 1920
    return round(img.width / 2 + dx * s), round(img.height / 2 - dy * s)

RIBBON, STAR, GREY = (0x45, 0xC4, 0x6C), (0xFF, 0xD9, 0x3D), (0x9A, 0x9A, 0xA8)
won = png_tools.read_png(f"{out}/won.png")
if (won.width, won.height) != (1100, 700):
    sys.exit(f"FAIL: won.png: {won.width}x{won.height}, not the wide window")
if not png_tools.matches(won, *at(won, 0, 440), RIBBON, 40):
    sys.exit(f"FAIL: won.png: no win panel (its ribbon) at the centre")
for dx, dy in ((-230, 80), (0, 110), (230, 80)):
    x, y = at(won, dx, dy + 30)
    if not png_tools.matches(won, x, y, STAR, 60):
        sys.exit(f"FAIL: won.png: the star at {dx},{dy} is not an earned one ({x},{y})")

settings = json.load(open(f"{out}/settings-next/settings.json"))
log = open(f"{out}/next.log").read()
if settings.get("level") != 2:
    sys.exit(f"FAIL: next: the stored level count is {settings.get('level')}, not 2")
if "Loading 2, with" not in log:
    sys.exit("FAIL: next: the scene of level 2 was not loaded")
nxt = png_tools.read_png(f"{out}/next.png")
if png_tools.matches(nxt, *at(nxt, 0, 440), RIBBON, 40):
    sys.exit("FAIL: next.png: the win panel is still open")
PY
echo "ok: Level 1 won shows the win panel with three stars; next moves on to level count 2"
