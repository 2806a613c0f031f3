#!/usr/bin/env bash
# --show-fps puts the measured frame rate in the top-left corner and keeps it there when the
# start scene hands over to the menu; without it the corner shows the menu alone.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out"
mkdir -p "$out"
for run in plain fps; do
  extra=()
  [[ "$run" == fps ]] && extra=(--show-fps)
  "$bin" --headless --frames 200 --settings-dir "$out/settings-$run" \
    --screenshot "$out/$run.png" "${extra[@]}" >"$out/$run.log" 2>&1 ||
    { echo "FAIL: the $run run failed"; cat "$out/$run.log"; exit 1; }
done
python3 - "$out" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import png_tools

out = sys.argv[1]
plain, fps = png_tools.read_png(f"{out}/plain.png"), png_tools.read_png(f"{out}/fps.png")
# The strip (660 x 44 reference units at the top-left of a 540-pixel-wide window) lies darker
# over the menu, with light letters on it; the rest of the picture is the menu as it was.
area = [(x, y) for y in range(4, 20) for x in range(4, 320)]
darker = sum(1 for x, y in area if sum(plain.pixel(x, y)) - sum(fps.pixel(x, y)) > 150)
letters = sum(1 for x, y in area if min(fps.pixel(x, y)) > 235)
if darker < 0.6 * len(area) or letters < 0.03 * len(area):
    sys.exit(f"FAIL: no frame-rate strip in the corner ({darker} darker, {letters} letter pixels "
             f"of {len(area)})")
below = [(x, y) for y in range(200, 960, 7) for x in range(0, 540, 7)]
changed = sum(1 for x, y in below if plain.pixel(x, y) != fps.pixel(x, y))
if changed:
    sys.exit(f"FAIL: the frame-rate corner changed {changed} pixels away from the corner")
PY
# The start scene handed over to the menu, which asked for its banner.
grep -q "Banner view loaded" "$out/fps.log" || { echo "FAIL: the start scene never opened the menu"; cat "$out/fps.log"; exit 1; }
echo "ok: the frame-rate corner shows with --show-fps, across the load of the menu, and not without"
