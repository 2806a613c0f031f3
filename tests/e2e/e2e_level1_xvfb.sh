#!/usr/bin/env bash
# Level 1 in a real window under Xvfb, the stroke drawn with real pointer events (xdotool):
# the kept line must fall and rest on the ground, as in the headless run.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
# The stroke of the headless run's arc_long.json, in world units; the game maps the camera's
# 11.25 x 20 units onto the window.
stroke="$here/../game/Line/strokes/arc_long.json"

bash "$here/xvfb_session.sh" 720x1280x24 bash -s "$bin" "$out" "$stroke" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; stroke="$3"; here="$4"
source "$here/window_game.sh"
# By real time (no --frames), so that the wait below matches the game's clock on a slow machine.
game_start window --scene "Scenes/Level 1" --settings-dir "$out/settings"
game_wait_level
game_stroke "$stroke"
# Judged once the line has settled and before the countdown ends the level (a panel then covers
# it).
sleep 4
game_stop
INNER

grep -q "before 2: " "$out/window.log" || { echo "FAIL: no line was built"; cat "$out/window.log"; exit 1; }
bash "$here/e2e_level1_headless.sh" --check-ink "$out/window.png" ground
echo "ok: the stroke drawn in a real window became a line resting on the ground"
