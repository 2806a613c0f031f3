# Helpers for end-to-end runs of the game in a real window.
# window_preamble          (before the Xvfb session) skips the test without Xvfb, xdotool or
#                          python3, makes "$out" and sets the environment of a real window.
# Inside the session (source this file there again), with $bin and $out set:
# game_start NAME ARGS...  starts "$bin" with ARGS, its log in "$out/NAME.log" and its screenshot
#                          in "$out/NAME.png" at exit; sets game (the pid), win, WIDTH, HEIGHT and
#                          settings (the --settings-dir given).
# game_wait_log TEXT [S]   waits (up to S seconds, 60 by default) until the game's log holds TEXT.
# game_wait_level          waits until the level scene is built and has run its first second.
# game_wait_setting K V    waits (up to 60 s) until the stored setting K is saved with value V.
# game_resize W H          resizes the window and waits (up to 10 s) until it has that size.
# game_stroke FILE         draws a recorded stroke (world units) with the mouse.
# game_press X Y           clicks at a point given in reference units from the window's centre
#                          (x right, y up) of a canvas that keeps the reference height.
# game_stop                ends the run (SDL turns the signal into a quit) and waits for it; the
#                          game writes its screenshot as it exits.

window_preamble() {
  for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit 0
    fi
  done
  mkdir -p "$out"
  export XDG_DATA_HOME="$out/data"
  unset SDL_VIDEODRIVER  # a real X window, not the offscreen target
  export SDL_AUDIODRIVER=dummy
  # The X11 video path loads D-Bus and X libraries that keep allocations to the end of the
  # process, some with stacks the leak checker cannot walk; in a sanitizer build that alone must
  # not fail a run. The headless runs keep checking the game's own leaks.
  export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
}

game_start() {
  local name="$1"
  shift
  settings=""
  local previous=""
  for a in "$@"; do
    [[ "$previous" == "--settings-dir" ]] && settings="$a"
    previous="$a"
  done
  "$bin" "$@" --screenshot "$out/$name.png" >"$out/$name.log" 2>&1 &
  game=$!
  game_name="$name"
  win=""
  # A window that the video driver replaces while it starts up can be found first: the one taken
  # is the last found, still there and still the last half a second later.
  for _ in $(seq 600); do
    win="$(game_find_window)"
    if [[ -n "$win" ]] && xdotool getwindowgeometry "$win" >/dev/null 2>&1; then
      sleep 0.5
      [[ "$(game_find_window)" == "$win" ]] && xdotool getwindowgeometry "$win" >/dev/null 2>&1 &&
        break
    fi
    win=""
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$win" ]]; then
    echo "FAIL: $name: no game window appeared"
    game_list_windows
    cat "$out/$name.log"
    kill "$game" 2>/dev/null || true
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$win")"  # WIDTH, HEIGHT
}

# The game's visible window: found by its process, else by its title (one game runs per X
# server, and a scan of the window tree can miss a property of a window being remade).
game_find_window() {
  local found
  found="$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | tail -n 1 || true)"
  [[ -n "$found" ]] || found="$(xdotool search --onlyvisible --name '^inkshield$' 2>/dev/null | tail -n 1 || true)"
  echo "$found"
}

# What the X server holds, for a failure's report.
game_list_windows() {
  local w
  echo "windows on $DISPLAY:"
  for w in $(xdotool search --name '' 2>/dev/null || true); do
    echo "  $w name='$(xdotool getwindowname "$w" 2>/dev/null || true)'" \
      "pid=$(xdotool getwindowpid "$w" 2>/dev/null || echo none)" \
      "visible=$(xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$w" && echo yes || echo no)"
  done
  echo "game process $game: $(kill -0 "$game" 2>/dev/null && echo running || echo gone)"
}

game_wait_log() {
  local tries=$(( ${2:-60} * 10 ))
  for _ in $(seq "$tries"); do
    grep -qF "$1" "$out/$game_name.log" && return 0
    sleep 0.1
  done
  echo "FAIL: $game_name: the log never showed \"$1\""; cat "$out/$game_name.log"; exit 1
}

game_wait_level() {
  # Every nest logs its bee counts when the level is created.
  game_wait_log "dumbBeeCount"
  sleep 1
}

game_wait_setting() {
  local file="$settings/settings.json"
  for _ in $(seq 600); do
    if [[ -s "$file" ]] && python3 - "$file" "$1" "$2" <<'PY'
import json, sys
try:
    sys.exit(0 if str(json.load(open(sys.argv[1])).get(sys.argv[2])) == sys.argv[3] else 1)
except ValueError:
    sys.exit(1)
PY
    then return 0; fi
    sleep 0.1
  done
  echo "FAIL: $game_name: the setting $1 never became $2"; cat "$out/$game_name.log"; exit 1
}

game_resize() {
  xdotool windowsize "$win" "$1" "$2"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # A busy X server can take a while to apply the size: wait up to 10 s more for it.
  for _ in $(seq 50); do
    [[ "$WIDTH" == "$1" && "$HEIGHT" == "$2" ]] && break
    sleep 0.2
    eval "$(xdotool getwindowgeometry --shell "$win")"
  done
}

game_stroke() {
  # World point -> window pixel (origin top-left), for a camera of half height 10 centred at 0.
  python3 - "$1" "$WIDTH" "$HEIGHT" >"$out/$game_name.moves" <<'PY'
import json, sys
events = json.load(open(sys.argv[1]))["events"]
w, h = int(sys.argv[2]), int(sys.argv[3])
units = 20.0 / h  # world units per pixel
for e in events:
    print(e["phase"], round(w / 2 + e["x"] / units), round(h / 2 - e["y"] / units))
PY
  while read -r phase px py; do
    xdotool mousemove --window "$win" "$px" "$py"
    case "$phase" in
      began) xdotool mousedown 1 ;;
      ended) xdotool mouseup 1 ;;
    esac
    sleep 0.03
  done <"$out/$game_name.moves"
}

game_press() {
  local px py
  px="$(python3 -c "print(round($WIDTH / 2 + $1 * $HEIGHT / 1920))")"
  py="$(python3 -c "print(round($HEIGHT / 2 - $2 * $HEIGHT / 1920))")"
  xdotool mousemove --window "$win" "$px" "$py"
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

game_stop() {
  kill -TERM "$game" 2>/dev/null || true
  if ! wait "$game"; then
    echo "FAIL: $game_name: the game exited with an error"; cat "$out/$game_name.log"; exit 1
  fi
  [[ -s "$out/$game_name.png" ]] || { echo "FAIL: $game_name: no screenshot"; exit 1; }
}
