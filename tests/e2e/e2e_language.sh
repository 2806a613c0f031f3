#!/usr/bin/env bash
# The text language comes from --language, else from the locale (LC_ALL, LC_MESSAGES, LANG);
# a Japanese label gets the Japanese font and its forced size, which the game logs as "50".
# A --language value that names no language stops the game with one clear line.
# Arguments: the inkshield binary and a scratch directory.
set -u
game="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

cat > "$scratch/texts.json" <<'JSON'
{
  "objects": [
    {"name": "Main Camera", "components": [{"type": "Camera", "fields": {"orthographicSize": 10}}]},
    {
      "name": "Localization",
      "components": [
        {"type": "LocalizationManager", "fields": {"russianFont": "DejaVu Sans", "japanese": "VL Gothic"}}
      ]
    },
    {
      "name": "Canvas",
      "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
      "children": [
        {
          "name": "Play",
          "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "Label", "fields": {"text": "Play", "fontSize": 120, "alignment": 4, "color": "#202020"}},
            {
              "type": "LocalizerText",
              "fields": {
                "texts": ["Play", "Jouer", "Spielen", "プレイ", "Jogar", "Играть", "Jugar", "Spelen", "Gioca", "Graj", "Oyna"],
                "size": 50
              }
            }
          ]
        }
      ]
    }
  ]
}
JSON

# run NAME [env...] -- [options...]: a short headless run of the text scene; stderr in NAME.err.
run() {
  local name="$1"; shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  env -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$game" --headless --frames 3 \
    --scene "$scratch/texts.json" --settings-dir "$scratch/settings" \
    --screenshot "$scratch/$name.png" "$@" 2> "$scratch/$name.err" ||
    fail "$name: the run failed: $(cat "$scratch/$name.err")"
}
japanese() { grep -qx '\[info\] 50' "$scratch/$1.err"; }

run option -- --language ja
japanese option || fail "--language ja did not choose Japanese: $(cat "$scratch/option.err")"
run lc_all LC_ALL=ja_JP.UTF-8 LANG=de_DE.UTF-8 --
japanese lc_all || fail "LC_ALL=ja_JP.UTF-8 did not choose Japanese"
run lang LANG=ja_JP.UTF-8 --
japanese lang || fail "LANG=ja_JP.UTF-8 did not choose Japanese"
run messages_first LC_MESSAGES=de_DE.UTF-8 LANG=ja_JP.UTF-8 --
japanese messages_first && fail "LC_MESSAGES=de_DE.UTF-8 lost to LANG"
run option_first LC_ALL=ja_JP.UTF-8 -- --language de
japanese option_first && fail "--language de lost to LC_ALL"
run english --
japanese english && fail "a run without a locale chose Japanese"
cmp -s "$scratch/option.png" "$scratch/english.png" && fail "the Japanese and English texts look the same"

"$game" --headless --frames 1 --language 'ja;rm' 2> "$scratch/bad.err"
[ $? -eq 2 ] || fail "a bad --language did not stop the game with exit code 2"
grep -q "language code" "$scratch/bad.err" || fail "the error does not explain the option: $(cat "$scratch/bad.err")"
echo "language: ok"
