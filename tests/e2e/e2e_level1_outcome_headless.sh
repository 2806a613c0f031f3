#!/usr/bin/env bash
# Level 1 played headless to its end with recorded strokes: a bar dropped far from the capybara
# leaves it open, the bees reach it and the level is lost; a dome over it keeps the bees off until
# the countdown runs out and the level is won, with its stars stored.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail

bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
export XDG_DATA_HOME="$out/data"

run() {  # name stroke frames
  local name="$1" stroke="$2" frames="$3"
  rm -rf "$out/settings-$name"
  if ! "$bin" --headless --seed 7 --scene "Scenes/Level 1" --settings-dir "$out/settings-$name" \
      --input "$here/levels/Level 1/$stroke" --frames "$frames" --screenshot "$out/$name.png" \
      >"$out/$name.log" 2>&1; then
    echo "FAIL: $name: the game exited with an error"; tail -20 "$out/$name.log"; exit 1
  fi
}

# setting NAME KEY: the stored value of KEY, or nothing when it is not stored.
setting() {
  python3 - "$out/settings-$1/settings.json" "$2" <<'PY'
import json, sys
try:
    doc = json.load(open(sys.argv[1]))
except FileNotFoundError:
    sys.exit(0)
v = doc.get(sys.argv[2])
if v is not None: print(v if not isinstance(v, (dict, list)) else json.dumps(v))
PY
}

# Open: the line lands at about 0.7 s; the bees need a few seconds to reach the capybara, and the
# losing sequence then takes about 3 s more.
run open lose.json 900
grep -q "Scanning" "$out/open.log" || { echo "FAIL: open: the path grid was never scanned"; exit 1; }
grep -q "Level lost" "$out/open.log" || { echo "FAIL: open: the level was not lost"; tail -30 "$out/open.log"; exit 1; }
if grep -q "Level won" "$out/open.log"; then echo "FAIL: open: the level was also won"; exit 1; fi
grep -q "Starting to lose 1..." "$out/open.log" || { echo "FAIL: open: no losing sequence"; exit 1; }
[[ -z "$(setting open passedLevels)" ]] || { echo "FAIL: open: a lost level raised passedLevels"; exit 1; }

# Enclosed: the countdown of 9 s starts once the nest has released its bees; the win is recorded
# after the win delay of 1 s.
run enclosed win.json 900
grep -q "Level won" "$out/enclosed.log" || { echo "FAIL: enclosed: the level was not won"; tail -30 "$out/enclosed.log"; exit 1; }
if grep -q "Level lost\|Starting to lose" "$out/enclosed.log"; then
  echo "FAIL: enclosed: a bee got through"; exit 1
fi
[[ "$(setting enclosed passedLevels)" == "1" ]] || {
  echo "FAIL: enclosed: passedLevels is '$(setting enclosed passedLevels)', not 1"; cat "$out/settings-enclosed/settings.json"; exit 1; }
setting enclosed stars | grep -q '"level"' || { echo "FAIL: enclosed: no stars stored"; exit 1; }
echo "ok: the open capybara is stung and the level lost; the enclosed one wins and its stars are stored"
