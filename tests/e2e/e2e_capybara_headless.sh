#!/usr/bin/env bash
# Level 1 played headless, watching the capybara: with a line that shields nothing the bees come
# for it, it turns its head and pupils toward them and panics once they are near; with a dome
# drawn over it the bees stay out and, when the countdown ends, a grin replaces its head. Left
# open, it is stung: its head rolls to a side, it cries and the level is lost.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
export XDG_DATA_HOME="$out/data"

run() {  # name stroke frames
  local name="$1" stroke="$2" frames="$3"
  if ! "$bin" --headless --seed 1 --scene "Scenes/Level 1" --settings-dir "$out/settings-$name" \
      --input "$here/strokes/$stroke" --frames "$frames" --screenshot "$out/$name.png" \
      >"$out/$name.log" 2>&1; then
    echo "FAIL: $name: the game exited with an error"; cat "$out/$name.log"; exit 1
  fi
  [[ -s "$out/$name.png" ]] || { echo "FAIL: $name: no screenshot"; exit 1; }
}

# The dash is drawn from frame 20 to 45; the nest releases its bees from then on.
run calm dash_far_right.json 30
run gaze dash_far_right.json 290
run panic dash_far_right.json 410
# The first sting comes before frame 420; the crying face shows by 480; the level is lost by 520.
run hurt dash_far_right.json 500
run lost dash_far_right.json 560
# The dome is drawn from frame 20 to 168; the countdown of Level 1 ends near frame 700.
run grin dome_over_capybara.json 730

for name in calm gaze panic grin; do
  if grep -q "Starting to lose" "$out/$name.log"; then
    echo "FAIL: $name: the capybara was hurt"; exit 1
  fi
done
grep -q "Level won" "$out/grin.log" || { echo "FAIL: grin: the level was not won"; exit 1; }
for line in "Starting to lose 1..." "index: " "losing..."; do
  grep -qF "$line" "$out/hurt.log" || { echo "FAIL: hurt: no line '$line'"; exit 1; }
done
grep -q "Level lost" "$out/lost.log" || { echo "FAIL: lost: the level was not lost"; exit 1; }

python3 - "$out" "$here" <<'PY'
import os, sys
out, here = sys.argv[1], sys.argv[2]
sys.path.insert(0, here)
import png_tools

SWEAT = (0x7F, 0xD0, 0xFF)   # the drop on a panicking face
MOUTH = (0x5A, 0x1E, 0x1E)   # a panicking face's open mouth
TONGUE = (0xE5, 0x7A, 0x8A)  # the grin's tongue
TEARS = (0x5B, 0xB8, 0xF5)   # the crying face's tears

def shot(name):
    return png_tools.read_png(os.path.join(out, name + ".png"))

def head_box(img):
    # The capybara stands at world x -2.5 on the ground at y -6 (0.8 of the height from the top);
    # its head reaches about 2.3 units above the ground, and bees may push it to the left. The
    # camera shows 11.25 x 20 units.
    sx, sy = img.width / 11.25, img.height / 20
    x0, x1 = int((5.625 - 5.6) * sx), int((5.625 - 0.5) * sx)
    y0, y1 = int((10 + 3.6) * sy), int((10 + 6) * sy)
    return x0, y0, x1, y1

def count(img, colour, tolerance=10):
    x0, y0, x1, y1 = head_box(img)
    return sum(png_tools.matches(img, x, y, colour, tolerance)
               for y in range(y0, y1) for x in range(x0, x1))

def differs(a, b):
    x0, y0, x1, y1 = head_box(a)
    return sum(a.pixel(x, y) != b.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1))

calm, gaze, panic, hurt, grin = (shot(n) for n in ("calm", "gaze", "panic", "hurt", "grin"))
fails = []
if differs(calm, gaze) < 200:
    fails.append("gaze: the head looks as it did before the bees came")
if count(gaze, SWEAT) or count(gaze, MOUTH, 12) or count(gaze, TONGUE):
    fails.append("gaze: the face is not the worried one")
# The features are a few pixels at the headless window's size; the run is the same every time.
if count(panic, SWEAT) < 2 or count(panic, MOUTH, 12) < 20:
    fails.append("panic: no panicking face")
if count(hurt, TEARS) < 2:
    fails.append("hurt: no crying face")
if count(grin, TONGUE) < 3:
    fails.append("grin: no grin")
if count(grin, SWEAT):
    fails.append("grin: a panic face is still shown")
if fails:
    sys.exit("FAIL: " + "; ".join(fails))
PY
echo "ok: the capybara turns toward the bees, panics when they are near, cries when stung, grins on a win"
