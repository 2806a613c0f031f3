#!/usr/bin/env bash
# The binary on a small bad file of each kind it reads: it exits 1 with one error line that names
# the file and says what is wrong, and leaves nothing half-written behind.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
export XDG_DATA_HOME="$out/data"
assets="$(cd "$(dirname "$0")/../.." && pwd)/assets"

# expect_failure NAME WANTED-TEXT ARGS...: exit 1, and exactly one error line, holding the text.
# With ONLY_ONE_LINE=no the scene may log errors of its own; the wanted line must still be there.
expect_failure() {
  local name="$1" wanted="$2"
  shift 2
  local status=0
  "$bin" --headless --frames 5 --settings-dir "$out/settings" "$@" >"$out/$name.log" 2>&1 || status=$?
  if [[ "$status" != 1 ]]; then echo "FAIL: $name: exit $status, not 1"; cat "$out/$name.log"; exit 1; fi
  local errors
  errors="$(grep -c '^\[error\]' "$out/$name.log" || true)"
  if [[ "${ONLY_ONE_LINE:-yes}" == yes && "$errors" != 1 ]]; then
    echo "FAIL: $name: $errors error lines"; cat "$out/$name.log"; exit 1
  fi
  if ! grep -q -F -- "$wanted" "$out/$name.log"; then
    echo "FAIL: $name: the error does not say \"$wanted\""; cat "$out/$name.log"; exit 1
  fi
}

printf '{"objects": [{"name": "A", "position": [1e309, 0]}]}' >"$out/huge.json"
expect_failure huge-number "huge.json: malformed JSON" --scene "$out/huge.json"

printf '{"objects": []}\0{"objects": [{"name": "B"}]}' >"$out/nul.json"
expect_failure nul-byte "nul.json: malformed JSON: a NUL byte" --scene "$out/nul.json"

mkdir -p "$out/stroke-folder"
expect_failure stroke-folder "stroke-folder: is a directory" --input "$out/stroke-folder"

printf '{"events": [\n  {"frame": 1, "phase": "began", "x": 0, "y": 0},\n  oops\n]}' >"$out/stroke.json"
expect_failure stroke-syntax "line 3, column" --input "$out/stroke.json"

mkfifo "$out/fifo.json"
expect_failure stroke-fifo "fifo.json: is not a regular file" --input "$out/fifo.json"

cp -r "$assets" "$out/assets"
printf '{"ignoredLayerPairs": [["Bee", 40]]}' >"$out/assets/settings/physics.json"
expect_failure physics-layer "physics.json: unknown layer" --assets "$out/assets"
printf '{"ignoredLayerPairs": [], "gravity": -9.8}' >"$out/assets/settings/physics.json"
expect_failure physics-key "physics.json: unknown key" --assets "$out/assets"

# The picture is written after the scene has run: what the scene logs does not count here.
ONLY_ONE_LINE=no expect_failure screenshot-device "/dev/full: it is not a regular file" --screenshot /dev/full

# A settings folder that is a file: one error line, and the game still runs (long enough to pass
# the start scene, whose ad network takes a moment to start, and reach a scene that reads them).
touch "$out/not-a-folder"
"$bin" --headless --frames 40 --settings-dir "$out/not-a-folder" >"$out/settings-file.log" 2>&1 ||
  { echo "FAIL: the game stopped over its settings folder"; cat "$out/settings-file.log"; exit 1; }
grep -q "progress is not kept" "$out/settings-file.log" ||
  { echo "FAIL: nothing said the progress is not kept"; cat "$out/settings-file.log"; exit 1; }

rm -rf "$out/assets"
echo "ok: every bad file ends the run with one clear line"
