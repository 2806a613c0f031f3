#!/usr/bin/env bash
# Level 1 in a real window under Xvfb, resized to a wide, a tall and a small shape: the picture
# covers the whole window, the level's background picture covers it edge to edge at its own
# aspect, and the ink bar and the countdown stay whole and inside it.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_game.sh"
window_preamble

bash "$here/xvfb_session.sh" 1600x1200x24 bash -s "$bin" "$out" "$here" <<'INNER'
set -euo pipefail
bin="$1"; out="$2"; here="$3"
source "$here/window_game.sh"
for shape in 1100x700 480x1000 330x500; do
  # The run lasts until it is stopped, so a slow machine cannot end it before the resize.
  game_start "$shape" --scene "Scenes/Level 1" --settings-dir "$out/settings"
  game_resize "${shape%x*}" "${shape#*x}"
  sleep 1.5  # frames drawn at the new size
  game_stop
done
INNER

for shape in 1100x700 480x1000 330x500; do
  python3 - "$out/$shape.png" "${shape%x*}" "${shape#*x}" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[4])
import png_tools

path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
img = png_tools.read_png(path)
if (img.width, img.height) != (want_w, want_h):
    sys.exit(f"FAIL: {path}: the picture is {img.width}x{img.height}, the window {want_w}x{want_h}")
# Nothing of the window is left undrawn: its far corners show the level, not the bare window.
for x, y in ((img.width - 1, img.height - 1), (img.width - 1, 0), (0, img.height - 1)):
    if png_tools.matches(img, x, y, (0xFF, 0xFF, 0xFF), 2) or png_tools.matches(img, x, y, (0, 0, 0), 2):
        sys.exit(f"FAIL: {path}: the corner {x},{y} is not drawn")
# The background picture's gradient runs from #BFE6FF (Level 1's sky colour) at its top to
# #FFF7E6 at its bottom. Fitted at its own aspect and centred, its paler middle lies on the
# window's middle row right to both side edges; a picture that does not cover leaves the plain
# sky there, and a stretched one moves the gradient's middle off that row.
MIDDLE, SKY = (0xDF, 0xEE, 0xF2), (0xBF, 0xE6, 0xFF)
for x in (1, img.width - 2):
    y = img.height // 2
    if not png_tools.matches(img, x, y, MIDDLE, 8):
        why = " (the plain sky)" if png_tools.matches(img, x, y, SKY, 4) else ""
        sys.exit(f"FAIL: {path}: at the edge {x},{y} the background is {img.pixel(x, y)}{why}, "
                 f"not the middle of its picture {MIDDLE}")
BAR, CLOCK = (0x46, 0x69, 0xE3), (0xFF, 0x9B, 0x3D)  # the ink bar's fill, the countdown's face
for name, colour in (("ink bar", BAR), ("countdown", CLOCK)):
    box = png_tools.colour_box(img, colour, tolerance=10)
    if box is None:
        sys.exit(f"FAIL: {path}: no {name} in the picture")
    left, top, right, bottom = box
    if left < 2 or top < 2 or right > img.width - 3 or bottom > img.height - 3:
        sys.exit(f"FAIL: {path}: the {name} ({box}) touches the window's edge")
# The interface scales with the window's width: the bar (with its drop) spans the same share of
# it in every shape.
left, _, right, _ = png_tools.colour_box(img, BAR, tolerance=10)
share = (right - left + 1) / img.width
if not 0.62 <= share <= 0.70:
    sys.exit(f"FAIL: {path}: the ink bar spans {share:.2f} of the width")
PY
done
echo "ok: the wide, tall and small windows show the level, its whole background, the ink bar and the countdown whole"
