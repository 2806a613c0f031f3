#!/usr/bin/env bash
# The menu's banner in a real window under Xvfb, with real pointer events (xdotool): a click on
# the strip opens the advertiser's page over the whole window, a click on its close button shuts
# it, and the menu with its banner is back.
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
click() {
  xdotool mousemove --window "$win" "$1" "$2" || { echo "FAIL: cannot move to $1,$2"; exit 1; }
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
# From the start scene (the network starts in 0.3 s) to the menu, whose banner loads in 0.5 s;
# a slow machine may take longer, so wait for the banner's own line.
game_start banner --settings-dir "$out/settings"
for _ in $(seq 600); do
  grep -qF "Banner view loaded an ad" "$out/banner.log" && break
  kill -0 "$game" 2>/dev/null || { echo "FAIL: the game ended early"; cat "$out/banner.log"; exit 1; }
  sleep 0.1
done
grep -qF "Banner view loaded an ad" "$out/banner.log" ||
  { echo "FAIL: the banner did not load"; cat "$out/banner.log"; exit 1; }
sleep 0.5
click $((WIDTH / 2)) $((HEIGHT - 12))  # the strip across the bottom
sleep 2
# The page's close button: a square of 12% of the window's shorter side, 30% of it in from the
# top right corner.
read -r cx cy < <(python3 -c "
s = max(48, min($WIDTH, $HEIGHT) * 0.12); m = s * 0.3
print(round($WIDTH - m - s / 2), round(m + s / 2))")
click "$cx" "$cy"
sleep 2
game_stop
INNER

log="$out/banner.log"
lines=("Banner view loaded an ad with response : " "Banner view was clicked." \
  "Banner view full screen content opened." "Banner view full screen content closed.")
at=0
for line in "${lines[@]}"; do
  n="$(grep -nF -- "[info] $line" "$log" | head -n 1 | cut -d: -f1)"
  [[ -n "$n" && "$n" -gt "$at" ]] || { echo "FAIL: no \"$line\" in its place"; cat "$log"; exit 1; }
  at="$n"
done
python3 - "$out/banner.png" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import png_tools
img = png_tools.read_png(sys.argv[1])
SHADE, STRIP = (23, 28, 38), (237, 242, 250)
if png_tools.matches(img, img.width // 2, img.height // 3, SHADE, 6):
    sys.exit("FAIL: the advertiser's page is still on screen")
if not png_tools.matches(img, 4, img.height - 3, STRIP, 6):
    sys.exit(f"FAIL: no banner strip at the bottom: {img.pixel(4, img.height - 3)}")
PY
echo "ok: the banner's page opens and closes with real clicks"
