#!/usr/bin/env bash
# A rewarded ad watched to its end from the menu in a real window under Xvfb, with real clicks
# (xdotool) and the simulated user watching (--ads fill,user=watch): the gem counter opens the
# offer, its watch button shows the ad over the whole window, the reward comes before the close,
# and the gems are stored.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble
rm -rf "$out/settings"

bash "$here/xvfb_session.sh" 1600x1200x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
game_start rewarded --settings-dir "$out/settings" --ads fill,user=watch,rewardSeconds=1
for _ in $(seq 600); do
  grep -qF "Rewarded ad loaded !!" "$out/rewarded.log" && break
  kill -0 "$game" 2>/dev/null || { echo "FAIL: the game ended early"; cat "$out/rewarded.log"; exit 1; }
  sleep 0.1
done
grep -qF "Rewarded ad loaded !!" "$out/rewarded.log" ||
  { echo "FAIL: the menu preloaded no rewarded ad"; cat "$out/rewarded.log"; exit 1; }
sleep 0.5
# Menu canvas points (1080 x 1920 reference, kept across the window's width): the gem counter
# at the top left, then the offer's watch button below the centre.
game_press -360 854
sleep 2
game_press 0 -175
sleep 5
game_stop
INNER

log="$out/rewarded.log"
at=0
for line in "Rewarded ad full screen content opened." "Give reward to player!!" \
  "Rewarded ad full screen content closed."; do
  n="$(grep -nF -- "[info] $line" "$log" | head -n 1 | cut -d: -f1)"
  [[ -n "$n" && "$n" -gt "$at" ]] || { echo "FAIL: no \"$line\" in its place"; cat "$log"; exit 1; }
  at="$n"
done
python3 - "$out/settings/settings.json" <<'PY'
import json, sys
gems = json.load(open(sys.argv[1])).get("gems", 0)
if gems <= 0:
    sys.exit(f"FAIL: the reward stored no gems ({gems})")
PY
echo "ok: a rewarded ad watched from the menu grants its gems"
