#!/usr/bin/env bash
# A headless run draws only the picture of --screenshot. Each run below is played twice, once so
# and once with --draw-every-frame, and the two must agree in everything: the screenshot pixel
# for pixel, the log line for line and the stored settings. The runs: Level 1 won with its
# recorded dome, pictured while the bees fly (frame 200) and while the win panel opens (frame
# 760); a line drawn slowly, whose points are spaced in time; and taps on the menu's play button
# and then on the level's skip button (hits through the interfaces' layouts), which shows a
# rewarded ad over the whole window that the simulated user watches.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out" && mkdir -p "$out"
export XDG_DATA_HOME="$out/data"
win="$here/levels/Level 1/win.json"

# A slow stroke: a small arch drawn over four seconds, so slowly that most of its points are
# taken by the time rule of the line's spacing (a near point once 0.1 s have passed) rather than
# by distance; a drawn frame takes longer than a skipped one, and time here must be the frames'.
python3 - > "$out/crawl.json" <<'PY'
import json, math
n = 240
events = []
for i in range(n + 1):
    a = math.pi * (1 - i / n)
    phase = "began" if i == 0 else "ended" if i == n else "moved"
    events.append({"frame": 30 + i, "phase": phase,
                   "x": round(0.35 * math.cos(a), 4), "y": round(1 + 0.35 * math.sin(a), 4)})
print(json.dumps({"events": events}))
PY
# The menu's play button, then the level's skip button at the top left.
python3 "$here/taps.py" 60:0:-2.35 150:-4.635:5.208 > "$out/skip.json"

play() {  # name mode frames args...
  local name="$1" mode="$2" frames="$3"; shift 3
  local run="$out/$name-$mode" extra=()
  [[ "$mode" == drawn ]] && extra=(--draw-every-frame)
  "$bin" --headless "${extra[@]}" --seed 7 --settings-dir "$run.settings" --frames "$frames" \
    --screenshot "$run.png" "$@" > "$run.log" 2>&1 ||
    { cat "$run.log"; echo "FAIL: $name ($mode): the game exited with an error"; return 1; }
}

both() {  # name frames args...: the skipped and the drawn run side by side (two at a time)
  local mode pids=() status=0
  for mode in skipped drawn; do
    play "$1" "$mode" "${@:2}" & pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || status=1; done
  return $status
}
both flight 200 --scene "Scenes/Level 1" --input "$win"
both panel 760 --scene "Scenes/Level 1" --input "$win"
both crawl 300 --scene "Scenes/Level 1" --input "$out/crawl.json"
both skip 300 --ads fill,user=watch,rewardSeconds=1 --input "$out/skip.json"

python3 - "$out" "$here" flight panel crawl skip <<'PY'
import json, os, sys
out, here, names = sys.argv[1], sys.argv[2], sys.argv[3:]
sys.path.insert(0, here)
import png_tools

def settings(path):
    return json.load(open(path)) if os.path.exists(path) else {}

failed = False
for name in names:
    a, b = f"{out}/{name}-skipped", f"{out}/{name}-drawn"
    sa, sb = png_tools.read_png(a + ".png"), png_tools.read_png(b + ".png")
    if (sa.width, sa.height, sa.bpp) != (sb.width, sb.height, sb.bpp):
        print(f"FAIL: {name}: the screenshots differ in size")
        failed = True
    else:
        diff = [(x, y) for y in range(sa.height) for x in range(sa.width)
                if sa.rows[y][x * sa.bpp:(x + 1) * sa.bpp] != sb.rows[y][x * sb.bpp:(x + 1) * sb.bpp]]
        if diff:
            print(f"FAIL: {name}: {len(diff)} pixels differ, the first at {diff[0]}")
            failed = True
    la, lb = open(a + ".log").read().splitlines(), open(b + ".log").read().splitlines()
    if la != lb:
        first = next((i for i, (x, y) in enumerate(zip(la, lb)) if x != y), min(len(la), len(lb)))
        print(f"FAIL: {name}: the logs part at line {first + 1}:\n"
              f"  skipped: {la[first] if first < len(la) else '(end)'}\n"
              f"  drawn:   {lb[first] if first < len(lb) else '(end)'}")
        failed = True
    ka, kb = settings(a + ".settings/settings.json"), settings(b + ".settings/settings.json")
    if ka != kb:
        print(f"FAIL: {name}: the stored settings differ:\n  skipped: {ka}\n  drawn:   {kb}")
        failed = True
# The runs must have played what they stand for, or agreeing would prove little.
def log(name):
    return open(f"{out}/{name}-skipped.log").read()
for name, wanted in (("panel", "Level won"), ("skip", "Loading level: 1"),
                     ("skip", "Give reward to player!!")):
    if wanted not in log(name):
        print(f"FAIL: {name}: the log has no '{wanted}'")
        failed = True
if failed:
    sys.exit(1)
print("ok: runs that draw only their screenshot play, log, store and picture exactly as runs "
      "that draw every frame")
PY
