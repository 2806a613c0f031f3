#!/usr/bin/env bash
# The start scene brings up the simulated ad network and opens the menu, whose banner stands at
# the bottom of the window; --ads scripts the network (an offline one still reaches the menu and
# retries the banner every 2 s); a --ads the game does not understand stops it with one line.
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 90 --settings-dir "$out/settings" --screenshot "$out/menu.png" \
  2>"$out/menu.log" || fail "the start scene did not run: $(cat "$out/menu.log")"
grep -qF "[info] Banner view loaded an ad with response : Response ID: sim-1, Ad source: simulated network" \
  "$out/menu.log" || fail "the menu's banner did not load: $(cat "$out/menu.log")"
grep -qF "[info] Rewarded ad loaded !!" "$out/menu.log" || fail "no rewarded preload"
python3 - "$out/menu.png" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import png_tools
img = png_tools.read_png(sys.argv[1])
# The strip's light background along the bottom edge, left of its centred texts.
for x in (4, img.width // 10):
    if not png_tools.matches(img, x, img.height - 3, (237, 242, 250), 4):
        sys.exit(f"FAIL: no banner strip at the bottom ({x}): {img.pixel(x, img.height - 3)}")
PY

# About 6.7 s of game: the menu's first banner request and two retries, each 2 s after the last
# failure, which the network reports 0.5 s after the request; one error line each.
"$bin" --headless --frames 400 --ads offline --settings-dir "$out/settings" 2>"$out/offline.log" ||
  fail "an offline network stopped the game: $(cat "$out/offline.log")"
failures="$(grep -cF "[error] Banner view failed to load an ad with error : Code: 2, Message: Network error: the device is offline." "$out/offline.log" || true)"
[ "$failures" -eq 3 ] || fail "expected 3 banner failures offline, saw $failures: $(cat "$out/offline.log")"

if "$bin" --headless --frames 5 --ads sometimes 2>"$out/bad.log"; then
  fail "a --ads the game does not understand was accepted"
fi
head -n 1 "$out/bad.log" | grep -q "fill is fill, nofill, offline or flaky, not 'sometimes'" ||
  fail "the first line does not say what is wrong: $(cat "$out/bad.log")"
echo "ok: the start scene opens the menu with its banner, --ads scripts the network"
