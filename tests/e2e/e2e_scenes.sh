#!/usr/bin/env bash
# The demo scene draws headless and in a real window (when Xvfb is there); a broken scene file
# stops the game with one clear line and a non-zero exit code.
set -u
game="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --scene "Scenes/demo" --frames 5 --screenshot "$scratch/demo.png" \
  --settings-dir "$scratch/settings" || fail "the demo scene did not run headless"
[ -s "$scratch/demo.png" ] || fail "no screenshot of the demo scene"

printf '{"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]}\n' > "$scratch/bad.json"
"$game" --headless --scene "$scratch/bad.json" --frames 5 --settings-dir "$scratch/settings" \
  2> "$scratch/bad.err"
rc=$?
[ "$rc" -ne 0 ] || fail "a broken scene exited 0"
grep -q "NoSuchComponent" "$scratch/bad.err" || fail "the error does not name the bad type: $(cat "$scratch/bad.err")"
[ "$(grep -c '^\[error\]' "$scratch/bad.err")" -eq 1 ] || fail "expected one error line: $(cat "$scratch/bad.err")"

if command -v xvfb-run > /dev/null; then
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a "$game" --scene "Scenes/demo" --frames 20 \
    --screenshot "$scratch/window.png" --settings-dir "$scratch/settings" ||
    fail "the demo scene did not run in a real window"
  [ -s "$scratch/window.png" ] || fail "no screenshot of the real window"
else
  echo "skipped the real window: xvfb-run is not installed"
fi
echo "scenes: ok"
