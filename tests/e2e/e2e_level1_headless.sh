#!/usr/bin/env bash
# Level 1 played headless with recorded strokes: a long stroke becomes a line that falls and
# rests on the ground; a stroke of two points is thrown away and the ink refilled.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail

# check_ink PNG ground|none: where the line's ink colour lies in a screenshot: resting on the
# ground (rows just above the ground's top, none at the drawn height), or nowhere.
check_ink() {
  python3 - "$1" "$2" "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" <<'PY'
import sys
sys.path.insert(0, sys.argv[3])
import png_tools

INK = (0x2D, 0x24, 0x40)  # the level's line colour
img = png_tools.read_png(sys.argv[1])
# The interface's outlines at the top (the meter, the caption, the buttons' block) share the ink's
# dark tone: look below them only.
found = png_tools.colour_rows(img, INK, tolerance=12, min_count=3, top=0.3)
if sys.argv[2] == "none":
    if found: sys.exit(f"FAIL: {sys.argv[1]}: ink on the screen where none should be")
    sys.exit(0)
if not found: sys.exit(f"FAIL: {sys.argv[1]}: no line in the screenshot")
# The stroke is drawn between world y -1.5 and -1.2 (about 0.57 of the height from the top); the
# ground's top is at world y -6 (0.8 of the height). A line resting on it lies just above.
top, bottom = min(found) / img.height, max(found) / img.height
if not (0.72 <= top and bottom <= 0.82):
    sys.exit(f"FAIL: {sys.argv[1]}: the line spans {top:.3f}..{bottom:.3f} of the height, "
             "not on the ground")
PY
}

# Used by the real-window run to judge its screenshot the same way.
if [[ "${1:-}" == "--check-ink" ]]; then
  check_ink "$2" "$3"
  exit
fi

bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
strokes="$here/../game/Line/strokes"
mkdir -p "$out"
export XDG_DATA_HOME="$out/data"

run() {  # name stroke frames
  local name="$1" stroke="$2" frames="$3"
  if ! "$bin" --headless --scene "Scenes/Level 1" --settings-dir "$out/settings-$name" \
      --input "$strokes/$stroke" --frames "$frames" --screenshot "$out/$name.png" \
      >"$out/$name.log" 2>&1; then
    echo "FAIL: $name: the game exited with an error"; cat "$out/$name.log"; exit 1
  fi
  [[ -s "$out/$name.png" ]] || { echo "FAIL: $name: no screenshot"; cat "$out/$name.log"; exit 1; }
}

# The kept line: drawn from frame 20 to 81, then 3 s to fall and settle.
run long arc_long.json 300
grep -q "before 2: " "$out/long.log" || { echo "FAIL: long: no outline line in the log"; cat "$out/long.log"; exit 1; }
# The thrown-away stroke: nothing is built, so no outline line.
run short two_points.json 120
if grep -q "before 2: " "$out/short.log"; then echo "FAIL: short: a two-point stroke built a line"; exit 1; fi

check_ink "$out/long.png" ground
check_ink "$out/short.png" none
echo "ok: the line rests on the ground; the two-point stroke left nothing"
