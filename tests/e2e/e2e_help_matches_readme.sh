#!/usr/bin/env bash
# Every option that `inkshield --help` lists is explained in the README's option table, and the
# table names no option the game does not take (the README's other sections may name the options
# of its tools).
# Arguments: the inkshield binary and a scratch directory.
set -euo pipefail
bin="$1"
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
help="$("$bin" --help)"
offered="$(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)"
documented="$(grep -E -- '^\| `--' "$readme" | grep -oE -- '^\| `--[a-z][a-z-]+' | tr -d '|` ' | sort -u)"
missing="$(comm -23 <(echo "$offered") <(echo "$documented"))"
unknown="$(comm -13 <(echo "$offered") <(echo "$documented"))"
[[ -z "$missing" ]] || { echo "FAIL: README does not explain: $missing"; exit 1; }
[[ -z "$unknown" ]] || { echo "FAIL: README names options the game does not take: $unknown"; exit 1; }
echo "ok: --help and the README list the same options"
