#!/usr/bin/env bash
# The menu's preview card, headless: it plays a clip (the card's picture changes from one moment
# to the next, and the rest of the menu does not), and a tap on the card hands the shown game's
# store page to the link opener as its one argument (a recording program stands in for the
# desktop's opener).
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out"
mkdir -p "$out"
cat >"$out/record-link" <<SH
#!/bin/sh
printf '%s\n' "\$#" "\$@" >>"$out/links"
SH
chmod +x "$out/record-link"
# The card's middle, in world units of the menu camera (96 reference units each).
cat >"$out/tap.json" <<'JSON'
{"events": [
  {"frame": 90, "phase": "began", "x": 4.29, "y": 1.2},
  {"frame": 92, "phase": "ended", "x": 4.29, "y": 1.2}
]}
JSON
run() {
  local name="$1"
  shift
  "$bin" --headless --scene "Scenes/menu" --seed 3 --settings-dir "$out/settings-$name" \
    --url-opener "$out/record-link" --screenshot "$out/$name.png" "$@" >"$out/$name.log" 2>&1 ||
    { echo "FAIL: the $name run failed"; cat "$out/$name.log"; exit 1; }
}
run early --frames 40
run late --frames 220
[[ ! -e "$out/links" ]] || { echo "FAIL: a link was opened without a tap"; exit 1; }
run tapped --frames 140 --input "$out/tap.json"
for _ in $(seq 100); do [[ -s "$out/links" ]] && break; sleep 0.1; done
[[ -s "$out/links" ]] || { echo "FAIL: the tap on the card opened no link"; cat "$out/tapped.log"; exit 1; }

python3 - "$out" "$here" <<'PY'
import json, glob, os, sys
sys.path.insert(0, sys.argv[2])
import png_tools

out = sys.argv[1]
assets = os.path.join(sys.argv[2], "..", "..", "assets", "previews")
stores = {json.load(open(f))["gameLinkOnPlayMarket"] for f in glob.glob(os.path.join(assets, "*.json"))}
lines = open(f"{out}/links").read().split("\n")
if len(lines) != 3 or lines[0] != "1" or lines[1] not in stores or lines[2] != "":
    sys.exit(f"FAIL: the opener was handed {lines!r}, not one of {sorted(stores)} alone")
log = open(f"{out}/tapped.log").read()
if f"Opening {lines[1]}" not in log:
    sys.exit("FAIL: the log does not say which link was opened")

early, late = png_tools.read_png(f"{out}/early.png"), png_tools.read_png(f"{out}/late.png")
# The card: 230 x 470 reference units about (412, 150) from the middle, half a pixel each; its
# clip's screen: 210 x 374 from 10 below its top.
def on_card(x, y):
    return 417 <= x <= 535 and 262 <= y <= 520
SCREEN = (0x2D, 0x24, 0x40)
clip = [(x, y) for y in range(298, 475, 2) for x in range(428, 525, 2)]
bare = sum(1 for x, y in clip if png_tools.matches(late, x, y, SCREEN, 6))
if bare > 0.2 * len(clip):
    sys.exit(f"FAIL: the card's screen is empty ({bare} of {len(clip)} pixels bare)")
changed = sum(1 for x, y in clip if early.pixel(x, y) != late.pixel(x, y))
if changed < 0.1 * len(clip):
    sys.exit(f"FAIL: the clip does not move ({changed} of {len(clip)} pixels changed)")
rest = [(x, y) for y in range(0, 960, 6) for x in range(0, 540, 6) if not on_card(x, y)]
moved = sum(1 for x, y in rest if early.pixel(x, y) != late.pixel(x, y))
if moved:
    sys.exit(f"FAIL: {moved} pixels changed away from the card")
PY
echo "ok: the menu's card plays its clip, and a tap opens its store page with one argument"
