#!/usr/bin/env bash
# Level 1 lost in a real window under Xvfb, with real pointer events (xdotool): a bar dropped far
# from the capybara leaves it open, the bees sting it and the game-over panel opens with the
# default skin's picture; its restart button, clicked, stores one restart and builds the level
# again, with the panel gone and no second outcome.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
rm -rf "$out/settings-lost" "$out/settings-restart"

bash "$here/xvfb_session.sh" 1600x1200x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
stroke="$here/levels/Level 1/lose.json"

# built: how many times the level has been built so far (each build logs its nests' bee counts).
built() { grep -c "dumbBeeCount" "$out/$game_name.log" || true; }

# The panel opens at the loss and takes 0.7 s of game time to fade and grow in.
game_start lost --scene "Scenes/Level 1" --settings-dir "$out/settings-lost" --seed 7
game_resize 540 960
game_wait_level
game_stroke "$stroke"
game_wait_log "Level lost" 120
sleep 2
game_stop

game_start restart --scene "Scenes/Level 1" --settings-dir "$out/settings-restart" --seed 7
game_resize 540 960
game_wait_level
game_stroke "$stroke"
game_wait_log "Level lost" 120
sleep 2
# The panel's restart button. On a slow machine the card may still be growing under the first
# click; click again only while no restart has been stored and the level not built again.
for attempt in 1 2 3; do
  game_press 0 -340
  for _ in $(seq 100); do
    [[ -s "$settings/settings.json" ]] && grep -q '"showRestartAdsCount"' "$settings/settings.json" && break 2
    [[ "$(built)" -ge 2 ]] && break 2
    sleep 0.1
  done
done
game_wait_setting showRestartAdsCount 1
for _ in $(seq 600); do
  [[ "$(built)" -ge 2 ]] && break
  sleep 0.1
done
[[ "$(built)" -ge 2 ]] || { echo "FAIL: restart: the level was not built again"; cat "$out/restart.log"; exit 1; }
sleep 1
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

RIBBON = (0x8A, 0x63, 0xD2)  # the game-over card's purple ribbon, clear of its crack and shine
BELLY = (0xD9, 0xAE, 0x84)
lost = png_tools.read_png(f"{out}/lost.png")
if (lost.width, lost.height) != (540, 960):
    sys.exit(f"FAIL: lost.png: {lost.width}x{lost.height}, not the 540x960 window")
for dx in (-220, 220):
    if not png_tools.matches(lost, *at(lost, dx, 381), RIBBON, 40):
        sys.exit(f"FAIL: lost.png: no game-over panel (its ribbon) at {dx},381")
# The default skin's picture: the crying brown capybara, its light belly at the card's centre.
if not png_tools.matches(lost, *at(lost, 0, -100), BELLY, 40):
    sys.exit("FAIL: lost.png: no capybara picture on the game-over card")

log = open(f"{out}/restart.log").read()
if log.count("Level lost") != 1:
    sys.exit(f"FAIL: restart: {log.count('Level lost')} \"Level lost\" lines, not one")
if "Level won" in log:
    sys.exit("FAIL: restart: the lost level was also won")
if log.count("dumbBeeCount") != 2:
    sys.exit(f"FAIL: restart: the level was built {log.count('dumbBeeCount')} times, not twice")
settings = json.load(open(f"{out}/settings-restart/settings.json"))
if settings.get("showRestartAdsCount") != 1:
    sys.exit(f"FAIL: restart: the stored showRestartAdsCount is {settings.get('showRestartAdsCount')}, not 1")
if settings.get("passedLevels") is not None:
    sys.exit("FAIL: restart: a lost level raised passedLevels")
again = png_tools.read_png(f"{out}/restart.png")
for dx in (-220, 220):
    if png_tools.matches(again, *at(again, dx, 381), RIBBON, 40):
        sys.exit("FAIL: restart.png: the game-over panel is still open")
PY
echo "ok: Level 1 lost shows the game-over panel; its restart button stores one restart and builds the level again"
