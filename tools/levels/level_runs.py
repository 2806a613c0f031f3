"""Plays one level headless with one scripted stroke and reads its outcome.

A run is the game binary started on the level's scene with a stroke file (tools/levels/
gen_levels.py's format), a fixed frame count, its own settings folder and seed 1. The outcome comes
from the log and the stored settings, both of which must agree:

- won: the log says "Level won" once and never "Level lost", and the settings hold the level's
  stars (1 to 3) and a raised "passedLevels" (stored when the win panel opens, one second later);
- lost: the log says "Level lost" once and never "Level won", and no progress was stored;
- undecided: neither line appeared before the last frame (a level waits for its line forever);
- broken: the game exited with an error, or the log and the settings disagree.

A quick run (for searching) stops the game at the first sign of the outcome: "Level won", or a
hurt capybara ("Starting to lose 1..." / "Trying to lose 2..."), after which a win is refused,
or "Level lost". It reads no settings and reports no stars.
"""

import json
import os
import shutil
import subprocess
import tempfile

# Lines that settle a run: a win, or a capybara hurt (the level can no longer be won) or lost.
WON_LINE = "Level won"
LOST_LINE = "Level lost"
HURT_LINES = ("Starting to lose 1...", "Trying to lose 2...")

GAME_ENV = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}


class Result:
    """What one run showed: `outcome` is won, lost, undecided or broken; `stars` is set for a
    full run that won; `why` explains a broken run; `tail` is the end of the log."""

    def __init__(self, outcome, stars=None, why="", tail=""):
        self.outcome, self.stars, self.why, self.tail = outcome, stars, why, tail

    def __repr__(self):
        return f"Result({self.outcome}, stars={self.stars}, why={self.why!r})"


def write_stroke(path, events):
    with open(path, "w") as f:
        json.dump({"events": events}, f)


def play(binary, scene, stroke_file, frames, work, level, quick=False, timeout=900):
    """Plays `scene` ("Scenes/Level N" or a scene file) with `stroke_file` (None: no touch at all)
    for `frames` frames. `level` is the number the level's progress is stored under. `work` is a
    folder of this run's own (it is emptied first)."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    settings_dir = os.path.join(work, "settings")
    cmd = [binary, "--headless", "--scene", scene, "--frames", str(frames),
           "--settings-dir", settings_dir, "--seed", "1"]
    if stroke_file:
        cmd += ["--input", stroke_file]
    env = dict(os.environ, **GAME_ENV)
    log = []
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env=env, errors="replace")
    settled = None
    try:
        for line in proc.stdout:
            log.append(line.rstrip("\n"))
            if quick:
                if WON_LINE in line:
                    settled = "won"
                elif LOST_LINE in line or any(h in line for h in HURT_LINES):
                    settled = "lost"
                if settled:
                    proc.kill()
                    break
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return Result("broken", why=f"no exit after {timeout} s", tail=tail_of(log))
    finally:
        proc.stdout.close()
    tail = tail_of(log)
    if settled:
        return Result(settled, tail=tail)
    if proc.returncode != 0:
        return Result("broken", why=f"the game exited with {proc.returncode}", tail=tail)
    return judge(log, settings_dir, level, tail)


def judge(log, settings_dir, level, tail):
    text = "\n".join(log)
    won, lost = text.count(WON_LINE), text.count(LOST_LINE)
    path = os.path.join(settings_dir, "settings.json")
    settings = {}
    if os.path.exists(path):
        with open(path) as f:
            settings = json.load(f)
    stars = json.loads(settings.get("stars") or "{}").get("stars", {})
    entries = [v for v in stars.get("values", []) if v.get("level") == level]
    if won and lost:
        return Result("broken", why=f"the log says won {won} times and lost {lost} times",
                      tail=tail)
    if won:
        if won != 1:
            return Result("broken", why=f"the log says won {won} times", tail=tail)
        if not entries or entries[0].get("stars") not in (1, 2, 3):
            return Result("broken", why=f"won, but no stars stored: {settings.get('stars')}",
                          tail=tail)
        if settings.get("passedLevels", 0) < 1:
            return Result("broken", why=f"won, but passedLevels is "
                          f"{settings.get('passedLevels')}", tail=tail)
        return Result("won", stars=entries[0]["stars"], tail=tail)
    if lost:
        if lost != 1:
            return Result("broken", why=f"the log says lost {lost} times", tail=tail)
        if entries or settings.get("passedLevels"):
            return Result("broken", why=f"lost, but progress was stored: {settings}", tail=tail)
        return Result("lost", tail=tail)
    return Result("undecided", tail=tail)


def tail_of(log, n=12):
    return "\n".join(log[-n:])


class Runner:
    """Runs plays side by side, each in a folder of its own under one scratch folder."""

    def __init__(self, binary, work=None, keep=False):
        self.binary = os.path.abspath(binary)
        self.keep = keep
        self.work = work or tempfile.mkdtemp(prefix="inkshield-levels-")
        os.makedirs(self.work, exist_ok=True)

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def play(self, scene, events, frames, name, level, quick=False):
        """Plays the stroke `events` (None: no touch); `name` names the run's folder."""
        folder = os.path.join(self.work, name)
        os.makedirs(os.path.dirname(folder), exist_ok=True)
        stroke = None
        result = None
        try:
            if events is not None:
                stroke = folder + ".stroke.json"
                write_stroke(stroke, events)
            result = play(self.binary, scene, stroke, frames, folder, level, quick)
            return result
        finally:
            if not self.keep and result is not None and result.outcome != "broken":
                shutil.rmtree(folder, ignore_errors=True)
                if stroke:
                    os.remove(stroke)
