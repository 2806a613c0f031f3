#!/usr/bin/env python3
"""Checks that every level can be won and lost as its description says, and searches a winning
stroke for a new level.

check: for each level, plays headless (every run side by side on all cores):
  - its recorded winning stroke, the description's shifted copy and a slightly smaller and a
    slightly larger copy: each must win;
  - a short dash far from the capybaras (the least line that starts the level: a level waits for
    its line forever) and its recorded losing stroke: each must lose;
  - a few more perturbed copies of the winning stroke (moved, scaled, tilted): reported as the
    level's margin, how many of them still win.
  A level that breaks a "must" is faulty (the exit status is 1). Per level it reports the stars and
  the ink left of the winning stroke and the margin.

search: for each level, plays candidate strokes (domes, arcs, walls, enclosures, ramps around its
  capybaras, within its ink) until a few have won, plays the perturbed copies of the winners, and
  takes the most robust one (most copies won, then most ink left). With --write it becomes the
  description's "win" (and a candidate that lost becomes its "lose" if it has none), then
  gen_levels.py writes the level and the level is checked. A level that no candidate wins is
  faulty.

A level is a number (tools/levels/levels/Level N.json, played as "Scenes/Level N") or the path of
a description file, whose scene is generated into the scratch folder (search always plays such a
scene, so a new level needs no scene yet).

Run: python3 tools/levels/check_levels.py check [LEVEL...]       (no level: every description)
     python3 tools/levels/check_levels.py search LEVEL... [--write]
"""

import argparse
import concurrent.futures as futures
import copy
import glob
import json
import math
import os
import re
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import candidates  # noqa: E402
import gen_levels  # noqa: E402
import level_runs  # noqa: E402

DEFAULT_BINARY = os.path.join(gen_levels.ROOT, "build", "release", "app", "inkshield")
DEFAULT_STEPS = 200
# The dash of the no-line run: first where it is farthest from the capybaras; the next spot is
# tried when it cannot be drawn there (the run stays undecided).
DASH_SPOTS = [(4.9, 3.0), (4.9, 0.0), (4.9, -3.0)]
DASH_LENGTH = 0.32


class Level:
    """One level to check or search: its description, number, scene and recorded strokes."""

    def __init__(self, level_arg, runner, generate):
        if re.fullmatch(r"\d+", level_arg):
            self.number = int(level_arg)
            self.path = os.path.join(gen_levels.DESC_DIR, f"Level {self.number}.json")
            self.name = f"Level {self.number}"
        else:
            self.path = os.path.abspath(level_arg)
            m = re.search(r"Level (\d+)\.json$", self.path)
            self.number = int(m.group(1)) if m else 1
            self.name = os.path.splitext(os.path.basename(self.path))[0]
            generate = True
        with open(self.path) as f:
            self.desc = json.load(f)
        self.recorded = os.path.join(gen_levels.STROKES_DIR, f"Level {self.number}")
        self.use_recorded = not generate and os.path.isdir(self.recorded)
        self.scene = self.write_scene(runner) if generate else f"Scenes/Level {self.number}"

    def write_scene(self, runner):
        """The level's scene from its description, into the scratch folder."""
        with open(gen_levels.BASE) as f:
            base = json.load(f)
        desc = copy.deepcopy(self.desc)
        desc.setdefault("win", {"points": dash(DASH_SPOTS[0])})
        scene, _ = gen_levels.scene_for(self.number, desc, base, self.path)
        hint = gen_levels.find(scene["objects"], "Level/Hint")
        sprite = gen_levels.component(hint, "SpriteRenderer")
        if not os.path.exists(os.path.join(gen_levels.ASSETS, sprite["sprite"])):
            # A new level has no hint picture yet; the hint stays hidden in these runs anyway.
            sprite["sprite"] = "sprites/hints/Level 1.svg"
        path = os.path.join(runner.folder(self.name), f"{self.name}.scene.json")
        with open(path, "w") as f:
            json.dump(scene, f)
        return path

    @property
    def steps(self):
        return self.desc.get("customSteps") or DEFAULT_STEPS

    def frames(self, events):
        """Frames enough for a run of `events`: the stroke, the bees' release, the countdown and
        the win panel (as gen_levels.py counts them)."""
        return (events[-1]["frame"] + gen_levels.RELEASE_FRAMES
                + math.ceil(self.desc["time"] * 60) + 120)

    def recorded_stroke(self, kind):
        """The events of a recorded stroke (win, win_shifted, lose) and its frames."""
        if self.use_recorded:
            with open(os.path.join(self.recorded, f"{kind}.json")) as f:
                events = json.load(f)["events"]
            with open(os.path.join(self.recorded, "frames")) as f:
                return events, int(f.read())
        key = "lose" if kind == "lose" else "win"
        shift = self.desc.get("shift", [0.12, 0.12]) if kind == "win_shifted" else (0, 0)
        events = gen_levels.stroke_events(self.desc[key]["points"], shift)
        return events, self.frames(events)

    def capybara_x(self):
        xs = [p["capybara"][0] for p in self.desc["pieces"] if "capybara" in p]
        return sum(xs) / len(xs) if xs else 0.0


def dash(spot, side=1):
    x, y = spot
    return [(side * x - DASH_LENGTH / 2, y), (side * x + DASH_LENGTH / 2, y)]


def ink_cost(points):
    """The line points a stroke spends: one for every step of the finger."""
    return len(gen_levels.densify(points))


def stars_for(steps, used):
    """The stars the ink meter leaves after `used` points of `steps` (as InkBar rates it)."""
    left, third = steps - used, steps / 3
    return 3 if left >= 2 * third else 2 if left >= third else 1


# ------------------------------------------------------------------------------------- check

def check_runs(level, margins):
    """The runs of one level's check as (label, events, frames, expected, counts): `counts` says
    whether the run is a must (a fault when missed) or a margin (only counted)."""
    runs = []
    for kind, expected in (("win", "won"), ("win_shifted", "won"), ("lose", "lost")):
        events, frames = level.recorded_stroke(kind)
        runs.append((kind, events, frames, expected, "must"))
    win = level.desc["win"]["points"]
    for label, copy_of in candidates.REQUIRED_COPIES:
        events = gen_levels.stroke_events(copy_of(win))
        runs.append((label, events, level.frames(events), "won", "must"))
    for label, copy_of in candidates.MARGIN_COPIES if margins else []:
        events = gen_levels.stroke_events(copy_of(win))
        runs.append((label, events, level.frames(events), "won", "margin"))
    return runs


def no_line_run(level, runner, name):
    """The dash run: lost, or the result that shows the level won without a line."""
    side = -1 if level.capybara_x() > 0 else 1
    result = None
    for i, spot in enumerate(DASH_SPOTS):
        events = gen_levels.stroke_events(dash(spot, side))
        result = runner.play(level.scene, events, level.frames(events), f"{name}/no line {i}",
                             level.number)
        if result.outcome != "undecided":
            break
    return result


def check(levels, runner, pool, margins=True):
    """Checks the levels side by side, reporting each as soon as its runs are done; True when
    none is faulty."""
    jobs, left = {}, {}
    for level in levels:
        for label, events, frames, expected, counts in check_runs(level, margins):
            f = pool.submit(runner.play, level.scene, events, frames, f"{level.name}/{label}",
                            level.number)
            jobs[f] = (level, label, expected, counts)
        f = pool.submit(no_line_run, level, runner, level.name)
        jobs[f] = (level, "no line", "lost", "must")
        left[level.name] = sum(1 for j in jobs.values() if j[0] is level)
    results = {level.name: [] for level in levels}
    faulty = []
    for f in futures.as_completed(jobs):
        level, label, expected, counts = jobs[f]
        results[level.name].append((label, expected, counts, f.result()))
        left[level.name] -= 1
        if left[level.name]:
            continue
        faults, report = judge_level(level, results[level.name])
        if faults:
            faulty.append(level.name)
        print(report, flush=True)
        for fault in faults:
            print(f"    FAULT: {fault}", flush=True)
    print(f"{len(levels)} levels checked, {len(faulty)} faulty"
          + (f": {', '.join(sorted(faulty))}" if faulty else ""))
    return not faulty


def judge_level(level, results):
    faults, margin_won, margin_all, stars = [], 0, 0, None
    for label, expected, counts, result in sorted(results, key=lambda r: r[0]):
        if label == "win":
            stars = result.stars
        if counts == "margin":
            margin_all += 1
            margin_won += result.outcome == "won"
            if result.outcome == "broken":
                faults.append(f"{label}: {result.why}\n{indent(result.tail)}")
            continue
        if result.outcome != expected:
            what = {"no line": "won without a line" if result.outcome == "won" else
                    "a short dash did not end the level"}.get(label, f"should have {expected}")
            why = f" ({result.why})" if result.why else ""
            faults.append(f"{label} {result.outcome}: {what}{why}\n{indent(result.tail)}")
    used = ink_cost(level.desc["win"]["points"])
    state = "FAULTY" if faults else "ok"
    margin = f"{margin_won}/{margin_all} perturbed copies win" if margin_all else "not played"
    report = (f"{level.name:<10} {state:<6} win: {stars or '-'} stars, ink left about "
              f"{level.steps - used}/{level.steps}; margin: {margin}")
    return faults, report


def indent(text):
    return "\n".join("      " + line for line in text.splitlines())


# ------------------------------------------------------------------------------------ search

def search(level, runner, pool, args, say):
    """The most robust winning candidate of the level as (name, points, copies won, copies), and
    a candidate that lost (or None); None for the first when no candidate wins. `say` reports."""
    max_ink = level.steps - 4
    cands = candidates.ordered(level.desc, ink_cost, max_ink)[:args.max_candidates]
    print(f"{level.name}: searching {len(cands)} candidates within {max_ink} ink points",
          flush=True)

    def quick(name, points):
        events = gen_levels.stroke_events(points)
        return runner.play(level.scene, events, level.frames(events), f"{level.name}/{name}",
                           level.number, quick=True)

    jobs = {pool.submit(quick, f"cand {i}", c[2]): c for i, c in enumerate(cands)}
    winners, losers, broken = [], [], []
    for f in futures.as_completed(jobs):
        if f.cancelled():
            continue
        cand, result = jobs[f], f.result()
        if result.outcome == "won":
            winners.append(cand)
            if len(winners) >= args.winners:
                for other in jobs:
                    other.cancel()
        elif result.outcome == "lost":
            losers.append(cand)
        elif result.outcome == "broken":
            broken.append((cand, result))
    for cand, result in broken[:1]:
        say(f"  {cand[1]}: {result.why}\n{indent(result.tail)}")
    say(f"  {len(winners)} won, {len(losers)} lost, {len(broken)} broken")
    loser = min(losers, key=lambda c: ink_cost(c[2])) if losers else None
    if not winners:
        return None, loser
    # The copies of the cheapest winners decide: runs still going at the early stop may have
    # added more winners than asked for.
    winners = sorted(winners, key=lambda c: ink_cost(c[2]))[:2 * args.winners]
    copies = candidates.REQUIRED_COPIES + candidates.MARGIN_COPIES
    jobs = {}
    for w, cand in enumerate(winners):
        for label, copy_of in copies:
            jobs[pool.submit(quick, f"win {w} {label}", copy_of(cand[2]))] = (w, label)
    wins = {w: set() for w in range(len(winners))}
    for f in futures.as_completed(jobs):
        w, label = jobs[f]
        if f.result().outcome == "won":
            wins[w].add(label)
    required = {label for label, _ in candidates.REQUIRED_COPIES}

    def score(w):
        return (required <= wins[w], len(wins[w]), -ink_cost(winners[w][2]))

    for w in sorted(wins, key=score, reverse=True):
        say(f"  {winners[w][1]}: {len(wins[w])}/{len(copies)} copies win, "
            f"{ink_cost(winners[w][2])} ink points")
    best = max(wins, key=score)
    return (winners[best][1], winners[best][2], len(wins[best]), len(copies)), loser


def search_level(level_arg, runner, pool, args, lock):
    """Searches one level and writes its stroke if asked; True when a candidate won."""
    lines = []
    level = Level(level_arg, runner, generate=True)
    best, loser = search(level, runner, pool, args, lines.append)
    if best is None:
        lines.append(f"{level.name} FAULTY: no candidate wins")
    else:
        name, points, won, total = best
        lines.append(f"{level.name}: best {name} ({won}/{total} copies win, about "
                     f"{stars_for(level.steps, ink_cost(points))} stars)\n"
                     f'  "win": {json.dumps({"points": rounded(points)})}')
        if args.write:
            write_back(level, points, loser)
            lines.append(f"  written into {os.path.relpath(level.path, gen_levels.ROOT)}")
    with lock:
        print(f"{level.name}:\n" + "\n".join(lines), flush=True)
    return best is not None


def rounded(points):
    return [[gen_levels.num(round(x, 2)), gen_levels.num(round(y, 2))] for x, y in points]


def set_key(text, key, value):
    """`text` (a description) with its top-level `key` set to `value`, written on one line as the
    descriptions write their strokes; the rest of the text stays as it was."""
    line = f' "{key}": {json.dumps(value)}'
    pattern = re.compile(rf'^\s*"{key}":.*?(,?)$', re.M)
    if pattern.search(text):
        new = pattern.sub(lambda m: line + m.group(1), text, count=1)
    else:
        end = text.rstrip().rfind("}")
        new = text[:end].rstrip() + ",\n" + line + "\n}\n"
    if json.loads(new).get(key) != json.loads(json.dumps(value)):
        sys.exit(f"cannot write {key} into the description (write it by hand): {value}")
    return new


def write_back(level, points, loser):
    with open(level.path) as f:
        text = f.read()
    text = set_key(text, "win", {"points": rounded(points)})
    if "lose" not in level.desc and loser is not None:
        text = set_key(text, "lose", {"points": rounded(loser[2])})
    with open(level.path, "w") as f:
        f.write(text)


# -------------------------------------------------------------------------------------- main

def all_levels():
    paths = glob.glob(os.path.join(gen_levels.DESC_DIR, "Level *.json"))
    return sorted(str(int(re.search(r"Level (\d+)\.json$", p).group(1))) for p in paths)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter,
                                 epilog=__doc__.split("\n\n", 1)[1])
    ap.add_argument("mode", choices=["check", "search"])
    ap.add_argument("levels", nargs="*", help="level numbers or description files")
    ap.add_argument("--bin", default=DEFAULT_BINARY, help="the game binary (default: %(default)s)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs side by side")
    ap.add_argument("--work", help="scratch folder (default: a new temporary folder)")
    ap.add_argument("--no-margins", action="store_true",
                    help="check: play only the strokes that must win or lose")
    ap.add_argument("--keep", action="store_true", help="keep every run's log and settings")
    ap.add_argument("--winners", type=int, default=4,
                    help="search: stop after this many winning candidates")
    ap.add_argument("--max-candidates", type=int, default=400,
                    help="search: try at most this many candidates")
    ap.add_argument("--write", action="store_true",
                    help="search: write the best stroke into the description, run gen_levels.py "
                    "and check the level")
    args = ap.parse_args()
    if not os.path.exists(args.bin):
        sys.exit(f"no game binary at {args.bin} (build it, or pass --bin)")
    runner = level_runs.Runner(args.bin, args.work, args.keep)
    level_args = args.levels or (all_levels() if args.mode == "check" else [])
    if not level_args:
        sys.exit("search: name the levels to search")
    with futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        if args.mode == "check":
            levels = [Level(s, runner, generate=False) for s in level_args]
            sys.exit(0 if check(levels, runner, pool, not args.no_margins) else 1)
        # Levels side by side on the one pool of runs, so that no core waits for a level's last
        # runs.
        lock = threading.Lock()
        with futures.ThreadPoolExecutor(max_workers=len(level_args)) as levels_pool:
            found = list(levels_pool.map(
                lambda level_arg: search_level(level_arg, runner, pool, args, lock), level_args))
        failed = [level_arg for level_arg, ok in zip(level_args, found) if not ok]
        if args.write and len(failed) < len(level_args):
            subprocess.run([sys.executable, os.path.join(HERE, "gen_levels.py")], check=True)
            written = [s for s, ok in zip(level_args, found) if ok and re.fullmatch(r"\d+", s)]
            if written and not check([Level(s, runner, generate=False) for s in written],
                                     runner, pool):
                failed.append("check")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
