#!/usr/bin/env bash
# The paid hint in a real window under Xvfb, with real pointer events (xdotool): from the start
# scene through the menu's play button into Level 1, where the hint button asks the simulated
# network for a rewarded ad; the simulated user watches it to its end, and the hint fades in.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
rm -rf "$out/settings"

bash "$here/xvfb_session.sh" 720x1280x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
game_start hint --settings-dir "$out/settings" --ads fill,user=watch,rewardSeconds=1
game_wait_log "Rewarded ad loaded !!"  # the menu has preloaded the rewarded ad
sleep 1
game_press 0 -226     # the menu's play button
game_wait_level
game_press -285 500   # the level's hint button
game_wait_log "Give reward to player!!"
sleep 2               # the hint's fade of 0.75 s
game_stop
INNER

python3 - "$out/hint.png" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import png_tools
img = png_tools.read_png(sys.argv[1])
HINT = (0x3A, 0xA0, 0xFF)  # the hint's dashed blue arc
# It arches over the capybara, between 0.55 and 0.8 of the height.
hits = sum(1 for y in range(int(0.55 * img.height), int(0.8 * img.height))
           for x in range(img.width) if png_tools.matches(img, x, y, HINT, 30))
if hits < 200:
    sys.exit(f"FAIL: {sys.argv[1]}: no hint over the capybara ({hits} pixels of its blue)")
PY
echo "ok: the hint button's rewarded ad, watched to its end, revealed the hint"
