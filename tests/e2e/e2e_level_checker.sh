#!/usr/bin/env bash
# The level checker finds faulty levels: a level that a mere dash of a line wins (checked), and a
# level that no candidate stroke wins (searched). Both are small fixture levels beside this script
# whose scenes the checker generates into its scratch folder, off the shipped scene list.
# Arguments: the inkshield binary and a scratch directory.
set -uo pipefail
bin="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
checker="$here/../../tools/levels/check_levels.py"
rm -rf "$out" && mkdir -p "$out"
status=0

expect() {  # name expected-exit output-file pattern...
  local name="$1" want="$2" log="$3" got
  got="$4"
  shift 4
  if [ "$got" != "$want" ]; then
    cat "$log"; echo "FAIL: $name: exit status $got, expected $want"; status=1; return
  fi
  for pattern in "$@"; do
    if ! grep -qE -- "$pattern" "$log"; then
      cat "$log"; echo "FAIL: $name: no line matches '$pattern'"; status=1; return
    fi
  done
  echo "ok: $name"
}

python3 "$checker" check "$here/checker/won_without_line.json" --no-margins --jobs 3 --bin "$bin" \
  --work "$out/won" >"$out/won.log" 2>&1
rc=$?
# The winning stroke itself wins; only the dash and the losing stroke are faults.
expect "won without a line" 1 "$out/won.log" "$rc" \
  "^won_without_line +FAULTY win: [123] stars" "FAULT: no line won: won without a line" \
  "FAULT: lose won: should have lost" "1 levels checked, 1 faulty: won_without_line"
if grep -q "FAULT: win" "$out/won.log"; then echo "FAIL: the winning stroke was reported"; status=1; fi

python3 "$checker" search "$here/checker/unwinnable.json" --max-candidates 4 --jobs 3 --bin "$bin" \
  --work "$out/unwinnable" >"$out/unwinnable.log" 2>&1
rc=$?
expect "no candidate wins" 1 "$out/unwinnable.log" "$rc" "0 won, 4 lost" \
  "^unwinnable FAULTY: no candidate wins"
exit $status
