#!/usr/bin/env bash
# Level 1 won headless with a recorded stroke; the win panel's next button then moves the player
# on: the stored settings hold the won level's stars, the passed level and the next level count,
# and the log shows the next template looked up and one scene loaded (level 2, or the fallback
# while level 2 has no scene). A second run from the start scene plays Level 1 from the menu and
# skips it for a rewarded ad that the simulated user watches: the level is recorded with three
# stars and the player moves on the same way.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
rm -rf "$out" && mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }

# The winning stroke of Level 1 (a dome that keeps the bees off), then taps on the win panel's
# next button (reference point 0, -340
# of the 1080 x 1920 canvas: world y -340 / 96 at the camera's orthographic size 10) at the given
# frames, after the countdown of 9 s, the 1 s win delay and the panel's 0.7 s opening.
script() {
  local taps=() frame
  for frame in "$@"; do taps+=("$frame:0:$(python3 -c 'print(-340 / 96)')"); done
  python3 "$here/taps.py" --after "$here/levels/Level 1/win.json" "${taps[@]}"
}

run() {  # name frames taps...
  local name="$1" frames="$2"; shift 2
  script "$@" > "$out/$name.json"
  "$bin" --headless --scene "Scenes/Level 1" --settings-dir "$out/settings-$name" --seed 3 \
    --input "$out/$name.json" --frames "$frames" > "$out/$name.log" 2>&1 ||
    { cat "$out/$name.log"; fail "$name: the game exited with an error"; }
}

check() {  # name [stars]
  python3 - "$out/settings-$1/settings.json" "$out/$1.log" "$1" "${2:-0}" <<'PY'
import json, sys
settings, log, name = json.load(open(sys.argv[1])), open(sys.argv[2]).read(), sys.argv[3]
want = int(sys.argv[4])
# The move to the next level: after the reward when there is one (the menu logs its own load).
move = log.split("Give reward to player!!", 1)[-1]
def fail(why):
    sys.exit(f"FAIL: {name}: {why}\n{log}")
if settings.get("passedLevels") is None:
    fail("no win was recorded: was the level won, and its win panel open, before the tap?")
if settings.get("level") != 2:
    fail(f"the stored level count is {settings.get('level')}, not 2")
if settings.get("passedLevels") != 1:
    fail(f"passedLevels is {settings.get('passedLevels')}, not 1")
stars = json.loads(settings.get("stars", "{}")).get("stars", {})
if stars.get("keys") != [1] or len(stars.get("values", [])) != 1:
    fail(f"the star record is {settings.get('stars')}")
entry = stars["values"][0]
if entry.get("level") != 1 or entry.get("stars") not in ((want,) if want else (1, 2, 3)):
    fail(f"level count 1's entry is {entry}")
if settings.get("levelToPlay") is None or settings.get("NextLevel") != 1:
    fail("the move to the next level was not stored")
if "Loading 2, with" not in move and "There's no 2, -1 index" not in move:
    fail("level 2 was neither loaded nor looked for")
if move.count("Loading ") != 1 and "back to the menu" not in move:
    fail("not exactly one scene was loaded")
PY
}

run next 830 800  # the panel is open from about frame 730
check next

# The menu's play button (world 0, -2.35), then the level's skip button in the interface's block
# at the top left.
python3 "$here/taps.py" 60:0:-2.35 150:-4.635:5.208 > "$out/skip.json"
"$bin" --headless --settings-dir "$out/settings-skip" --seed 3 --input "$out/skip.json" \
  --ads fill,user=watch,rewardSeconds=1 --frames 300 > "$out/skip.log" 2>&1 ||
  { cat "$out/skip.log"; fail "skip: the game exited with an error"; }
grep -q "Give reward to player!!" "$out/skip.log" || { cat "$out/skip.log"; fail "skip: no reward"; }
check skip 3
echo "ok: level 1 won, or skipped for a reward, stores its stars and moves on to level count 2"
