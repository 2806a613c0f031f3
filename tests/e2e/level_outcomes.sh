#!/usr/bin/env bash
# One level played headless with its recorded strokes (tests/e2e/levels/Level N, written by
# tools/levels/gen_levels.py): the winning stroke and its shifted copy must win, the losing stroke
# must lose. The outcome is read from the log ("Level won" / "Level lost") and from the stored
# settings (a win records the level's stars and the passed level; a loss records neither).
# Arguments: the inkshield binary, a scratch directory and the level number.
set -euo pipefail
bin="$1"
out="$2"
level="$3"
here="$(cd "$(dirname "$0")" && pwd)"
strokes="$here/levels/Level $level"
rm -rf "$out" && mkdir -p "$out"
frames="$(cat "$strokes/frames")"

play() {  # stroke expected
  local stroke="$1" expected="$2"
  local log="$out/$stroke.log" settings="$out/settings-$stroke"
  "$bin" --headless --scene "Scenes/Level $level" --settings-dir "$settings" --seed 1 \
    --input "$strokes/$stroke.json" --frames "$frames" >"$log" 2>&1 ||
    { cat "$log"; echo "FAIL: Level $level, $stroke: the game exited with an error"; return 1; }
  python3 - "$settings/settings.json" "$log" "$level" "$stroke" "$expected" <<'PY'
import json, os, sys
path, log, level, stroke, expected = sys.argv[1], open(sys.argv[2]).read(), int(sys.argv[3]), sys.argv[4], sys.argv[5]
settings = json.load(open(path)) if os.path.exists(path) else {}
def fail(why):
    tail = "\n".join(log.splitlines()[-15:])
    sys.exit(f"FAIL: Level {level}, {stroke} should have {expected}: {why}\n{tail}")
won, lost = log.count("Level won"), log.count("Level lost")
stars = json.loads(settings.get("stars") or "{}").get("stars", {})
entries = [v for v in stars.get("values", []) if v.get("level") == level]
if expected == "won":
    if won != 1 or lost:
        fail(f"the log says won {won} times, lost {lost} times")
    if not entries or entries[0].get("stars") not in (1, 2, 3):
        fail(f"no stars stored for the level: {settings.get('stars')}")
    if settings.get("passedLevels", 0) < 1:
        fail(f"passedLevels is {settings.get('passedLevels')}")
else:
    if lost != 1 or won:
        fail(f"the log says won {won} times, lost {lost} times")
    if entries or settings.get("passedLevels"):
        fail(f"a loss stored progress: {settings}")
print(f"ok: Level {level}, {stroke}: {expected}" + (f" with {entries[0]['stars']} stars" if entries else ""))
PY
}

# The three runs are independent: side by side, the level takes the time of its longest run.
play win won & a=$!
play win_shifted won & b=$!
play lose lost & c=$!
status=0
for job in $a $b $c; do wait "$job" || status=1; done
exit $status
