#!/usr/bin/env bash
# The level scenes, hint pictures and recorded level strokes are generated from the level
# descriptions in tools/levels/levels/: the committed files must be what the tool writes today.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/../../tools/levels/gen_levels.py" --check
