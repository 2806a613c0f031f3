#!/usr/bin/env bash
# The menu in a real window under Xvfb, resized to a wide and a tall shape: its background
# covers the whole window (no border of the bare camera colour) and keeps its own proportions
# (the sun in it stays round, at the size and place the cover fit gives).
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble

shapes="1100x700 480x1000"
bash "$here/xvfb_session.sh" 1600x1200x24 bash -s "$bin" "$out" "$here" "$shapes" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"; shapes="$4"
source "$here/window_game.sh"
for shape in $shapes; do
  game_start "menu_$shape" --scene "Scenes/menu" --settings-dir "$out/settings"
  game_resize "${shape%x*}" "${shape#*x}"
  sleep 1.5  # frames drawn at the new size
  game_stop
done
INNER

for shape in $shapes; do
  python3 - "$out/menu_$shape.png" "${shape%x*}" "${shape#*x}" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[4])
import png_tools

path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
img = png_tools.read_png(path)
if (img.width, img.height) != (want_w, want_h):
    sys.exit(f"FAIL: {path}: the picture is {img.width}x{img.height}, the window {want_w}x{want_h}")
CAMERA = (0xBF, 0xE6, 0xF7)  # the menu camera's clear colour: seen only where nothing is drawn
# An uncovered border is a strip along a side; the sky's gradient meets the camera's colour in a
# few single pixels at most.
sides = {
    "top": [(x, 0) for x in range(img.width)],
    "bottom": [(x, img.height - 1) for x in range(img.width)],
    "left": [(0, y) for y in range(img.height)],
    "right": [(img.width - 1, y) for y in range(img.height)],
}
for side, points in sides.items():
    bare = [p for p in points if png_tools.matches(img, p[0], p[1], CAMERA, 4)]
    if len(bare) > 0.02 * len(points):
        sys.exit(f"FAIL: {path}: {len(bare)} pixels of the {side} side show the bare camera")

# The background (1080 x 1920) is scaled by the larger of canvas / sprite per side, the canvas
# keeping the reference width of 1080; its sun (centre 260 above the middle, filled radius 154)
# must come out round at that one scale.
canvas_h = 1080 * img.height / img.width
k = max(1.0, canvas_h / 1920) * img.width / 1080  # window pixels per sprite pixel
SUN = (0xFF, 0xE2, 0x7A)
spans = {}
for y in range(img.height):
    xs = [x for x in range(img.width) if png_tools.matches(img, x, y, SUN, 10)]
    if xs:
        spans[y] = max(xs) - min(xs) + 1
if not spans:
    sys.exit(f"FAIL: {path}: no sun in the background")
widest = max(spans.values())
centre = sum(y for y, s in spans.items() if s >= widest - 1) / sum(1 for s in spans.values() if s >= widest - 1)
want_width, want_centre = 308 * k, img.height / 2 - 260 * k
if abs(widest - want_width) > 0.04 * want_width + 2:
    sys.exit(f"FAIL: {path}: the sun is {widest} px wide, {want_width:.0f} expected")
if abs(centre - want_centre) > 0.03 * want_width + 3:
    sys.exit(f"FAIL: {path}: the sun's middle is at y {centre:.0f}, {want_centre:.0f} expected")
PY
done
echo "ok: the menu's background covers a wide and a tall window without distortion"
