#!/usr/bin/env python3
"""Writes the level scenes, their hint pictures and their recorded test strokes from the compact
level descriptions in tools/levels/levels/ (one "Level N.json" each; the descriptions are the
source, the output is committed).

Every level shares its camera, controller, sound, drawer, borders and interface with
assets/scenes/Level 1.json, which is the base: what others add there (components on the level
controller's object, interface pieces under the canvas, skin records) reaches every level when this
tool runs again. From its description each level takes:

- "time": the countdown in seconds (a digit picture is listed for every whole second of it);
- "customSteps": the ink of a full bar in line points (0 or absent: the ink meter's default);
- "sky" and "tint": the camera's background colour and the tint of the background picture (an
  interface image behind the level, fitted to cover the screen);
- "background" and "style": the landscape behind the level (see BACKGROUNDS, default "meadow")
  and the look of its ground (see GROUND_STYLES, default "grass");
- "pieces": the level's ground, platforms, planks, hazards, capybaras and nests (see PIECES);
- "win" and "lose": the recorded strokes of the tests, as polylines in world units; the winning
  one is also drawn as the level's hint picture, and "shift" moves a copy of it that must win too.

Run: python3 tools/levels/gen_levels.py            (all levels)
     python3 tools/levels/gen_levels.py --check    (fails when a committed output differs)
"""

import argparse
import copy
import glob
import json
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DESC_DIR = os.path.join(ROOT, "tools", "levels", "levels")
ASSETS = os.path.join(ROOT, "assets")
BASE = os.path.join(ASSETS, "scenes", "Level 1.json")
STROKES_DIR = os.path.join(ROOT, "tests", "e2e", "levels")

# The world: the camera shows 11.25 x 20 units around the origin on a 9:16 screen.
HALF_W, HALF_H = 5.625, 10.0
# Far enough below the screen's bottom that no sky shows under the ground on any screen shape.
GROUND_BOTTOM = -11.0
# Ground and pools that reach a side of the 9:16 picture go on this far, so that a wide window
# (whose walls stand at its own edges) shows the level's ground to its edges too.
WIDE_HALF_W = 18.0
# A capybara's spawn point stands this far above the surface under its feet.
CAPYBARA_FEET = 0.68
# Recorded strokes: the first touch comes at this frame (the level has placed its capybaras by
# then), and the finger moves this far in each frame (each step is one line point).
STROKE_FIRST_FRAME = 30
STROKE_STEP = 0.08
# A generous bound on the frames from the end of the stroke until every nest has released its bees.
RELEASE_FRAMES = 300
SKINS = ["Capybara", "CapybaraGirl", "FrenchCapybara", "Clown", "Doctor", "Dracula", "Faraon",
         "Pirat", "Santa"]


def num(v):
    """Rounds a float so that the output is stable and readable."""
    r = round(float(v), 4)
    return int(r) if r == int(r) else r


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if position is not None:
        o["position"] = [num(p) for p in position]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def instance(template, name, position, rotation=0, scale=None, overrides=None, **extra):
    o = {"template": template, "name": name, "position": [num(p) for p in position]}
    if rotation:
        o["rotation"] = num(rotation)
    if scale:
        o["scale"] = [num(s) for s in scale]
    if overrides:
        o["overrides"] = overrides
    o.update(extra)
    return o


def sprite(path, order):
    return {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}


def tiles(x0, x1, width=6.0):
    """Centres and horizontal scale of tiles `width` wide that cover x0..x1 edge to edge."""
    span = x1 - x0
    if span <= width:
        return [(x0 + x1) / 2], span / width
    n = math.ceil(span / width - 1e-6)
    step = (span - width) / (n - 1)
    return [x0 + width / 2 + i * step for i in range(n)], 1.0


def reach(x0, x1):
    """x0..x1, carried on past a side of the picture that it reaches."""
    return (-WIDE_HALF_W if x0 <= -HALF_W + 0.1 else x0, WIDE_HALF_W if x1 >= HALF_W - 0.1 else x1)


# The level's ground style (its "style"): the tiles of its top and of the soil under it.
GROUND_STYLES = {
    "grass": ("sprites/level/ground.svg", "sprites/level/soil.svg"),
    "sand": ("sprites/level/ground_sand.svg", "sprites/level/soil_sand.svg"),
    "snow": ("sprites/level/ground_snow.svg", "sprites/level/soil_snow.svg"),
}
# Backgrounds (the level's "background"): landscapes behind the level.
BACKGROUNDS = {
    "meadow": "sprites/ui/bg_level.svg",
    "dusk": "sprites/ui/bg_level_dusk.svg",
    "evening": "sprites/ui/bg_level_evening.svg",
    "desert": "sprites/ui/bg_level_desert.svg",
    "snow": "sprites/ui/bg_level_snow.svg",
    "forest": "sprites/ui/bg_level_forest.svg",
}
# Scenery that stands on the ground and touches nothing ("decor": [what, x, surface]): the
# sprite's height in world units (its foot stands on the surface).
DECOR = {"bush": 1.2, "flowers": 1.2, "rock": 1.1, "mushrooms": 1.2, "cactus": 2.2, "pine": 3.6,
         "fence": 1.2}


def ground(name, x0, x1, top, style="grass"):
    """A ground segment: grass (or the style's top) at `top`, soil below it down past the
    screen's bottom."""
    top_sprite, soil_sprite = GROUND_STYLES[style]
    x0, x1 = reach(x0, x1)
    xs, sx = tiles(x0, x1)
    cx = (x0 + x1) / 2
    height = top - GROUND_BOTTOM
    children = []
    scale = [num(sx), 1] if sx != 1 else None
    for i, x in enumerate(xs):
        t = obj(f"Grass {i}", [x - cx, -0.6], [sprite(top_sprite, 2)])
        if scale:
            t["scale"] = scale
        children.append(t)
    y, row = -1.75, 1
    while top + y + 0.6 > GROUND_BOTTOM:
        for i, x in enumerate(xs):
            t = obj(f"Soil {row}.{i}", [x - cx, y], [sprite(soil_sprite, 1)])
            if scale:
                t["scale"] = scale
            children.append(t)
        y -= 1.15
        row += 1
    # The capybara's head sensors ignore colliders named "ground"; bees bounce off "CantDrawOver".
    box = {"type": "BoxCollider", "fields": {"size": [num(x1 - x0), num(height)],
                                             "offset": [0, num(-height / 2)]}}
    children.insert(0, obj("ground", None, [box], layer="CantDrawOver"))
    return obj(name, [cx, top], None, children)


def pool(kind, name, x0, x1, surface, style):
    """Water or acid between x0 and x1 whose surface is at `surface`, on a floor of soil."""
    x0, x1 = reach(x0, x1)
    cx, w = (x0 + x1) / 2, x1 - x0
    liquid = instance(f"templates/{kind}.json", name, [cx, surface - 0.8], scale=[w / 6, 1])
    floor = ground(f"{name} Floor", x0, x1, surface - 1.7, style)
    return [liquid, floor]


def spawn_point(name, x, surface):
    return obj(name, [x, surface + CAPYBARA_FEET], [{
        "type": "SkinManager",
        "fields": {"capybaras": [f"templates/{s}.json" for s in SKINS]}}])


# Each piece of a description is one object with one key naming its kind; the optional keys
# "name", "rotation", "scale" and "overrides" apply to template pieces ("name", "scale" and
# "flip" to decor).
TEMPLATE_PIECES = {
    "block": "templates/GroundBlock.json",
    "platform": "templates/Platform.json",
    "platformShort": "templates/PlatformShort.json",
    "plank": "templates/Plank.json",
    "spikes": "templates/Spikes.json",
    "spike": "templates/Spike.json",
    "nest": "templates/BeeNest.json",
    "branch": "templates/Branch.json",
}
PIECES = sorted(list(TEMPLATE_PIECES) + ["groundFull", "ground", "water", "acid", "capybara",
                                         "decor"])


def decor(name, what, x, surface, piece, where):
    if what not in DECOR:
        sys.exit(f"{where}: unknown decor {what!r}: one of {sorted(DECOR)}")
    fields = {"sprite": f"sprites/level/{what}.svg", "sortingOrder": 2}
    if piece.get("flip"):
        fields["flipX"] = True
    o = obj(name, [x, surface + DECOR[what] / 2 - 0.04],
            [{"type": "SpriteRenderer", "fields": fields}])
    if piece.get("scale"):
        o["scale"] = [num(v) for v in piece["scale"]]
    return o


def build_pieces(pieces, where, style="grass"):
    out, counts = [], {}

    def name_of(piece, kind):
        counts[kind] = counts.get(kind, 0) + 1
        default = {"groundFull": "Ground"}.get(kind, kind[0].upper() + kind[1:])
        return piece.get("name", default if counts[kind] == 1 else f"{default} {counts[kind]}")

    for i, piece in enumerate(pieces):
        kinds = [k for k in piece if k in PIECES]
        if len(kinds) != 1:
            sys.exit(f"{where}: pieces[{i}] must name one kind of {PIECES}: {piece}")
        kind = kinds[0]
        unknown = set(piece) - {kind, "name", "rotation", "scale", "overrides", "template", "flip"}
        if unknown:
            sys.exit(f"{where}: pieces[{i}]: unknown keys {sorted(unknown)}")
        v = piece[kind]
        name = name_of(piece, kind)
        if kind == "groundFull":
            out.append(ground(name, -HALF_W, HALF_W, v, style))
        elif kind == "ground":
            out.append(ground(name, *v, style))
        elif kind in ("water", "acid"):
            out.extend(pool(kind.capitalize(), name, *v, style))
        elif kind == "decor":
            out.append(decor(name, *v, piece, where))
        elif kind == "capybara":
            out.append(spawn_point(piece.get("name", "SpawnPoint" if counts[kind] == 1
                                              else f"SpawnPoint {counts[kind]}"), *v))
        else:
            out.append(instance(piece.get("template", TEMPLATE_PIECES[kind]), name, v,
                                piece.get("rotation", 0), piece.get("scale"),
                                piece.get("overrides")))
    return out


# ------------------------------------------------------------------------------------ strokes

def densify(points, step=STROKE_STEP):
    """The polyline resampled every `step` units along its length, its ends kept."""
    out = [tuple(points[0])]
    carry = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        seg = math.hypot(bx - ax, by - ay)
        d = step - carry
        while d <= seg:
            t = d / seg
            out.append((ax + (bx - ax) * t, ay + (by - ay) * t))
            d += step
        carry = seg - (d - step)
    if math.hypot(out[-1][0] - points[-1][0], out[-1][1] - points[-1][1]) > 1e-6:
        out.append(tuple(points[-1]))
    return out


def stroke_events(points, shift=(0, 0)):
    pts = [(x + shift[0], y + shift[1]) for x, y in densify(points)]
    events = []
    for i, (x, y) in enumerate(pts):
        phase = "began" if i == 0 else "moved"
        events.append({"frame": STROKE_FIRST_FRAME + i, "phase": phase, "x": num(x), "y": num(y)})
    x, y = pts[-1]
    events.append({"frame": STROKE_FIRST_FRAME + len(pts), "phase": "ended", "x": num(x),
                   "y": num(y)})
    return events


def stroke_file(events):
    lines = ",\n".join("  " + json.dumps(e) for e in events)
    return '{"events": [\n' + lines + "\n]}\n"


# --------------------------------------------------------------------------------------- hint

def hint_svg(points):
    """The winning line in the hint style (a dashed blue line on a white band, a dot where it
    starts and a pencil where it ends), 100 px a world unit, centred on the line's box."""
    pts = densify(points, 0.25)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    margin = 0.7
    x0, x1, y0, y1 = min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin
    w, h = (x1 - x0) * 100, (y1 - y0) * 100

    def px(p):
        return f"{(p[0] - x0) * 100:.1f},{(y1 - p[1]) * 100:.1f}"

    d = "M" + " L".join(px(p) for p in pts)
    sx, sy = (pts[0][0] - x0) * 100, (y1 - pts[0][1]) * 100
    ex, ey = (pts[-1][0] - x0) * 100, (y1 - pts[-1][1]) * 100
    body = (
        f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" '
        f'stroke-linejoin="round" opacity="0.85"/>'
        f'<path d="{d}" fill="none" stroke="#3AA0FF" stroke-width="14" stroke-linecap="round" '
        f'stroke-linejoin="round" stroke-dasharray="26 18"/>'
        f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="14" fill="#3AA0FF" stroke="#FFFFFF" '
        f'stroke-width="5"/>'
        f'<g transform="translate({ex:.1f},{ey - 42:.1f}) rotate(-25)">'
        f'<rect x="-12" y="-60" width="24" height="80" rx="4" ry="4" fill="#FFC63A" '
        f'stroke="#2D2440" stroke-width="4"/>'
        f'<polygon points="-12,20 12,20 0,42" fill="#F6D7A8" stroke="#2D2440" stroke-width="4" '
        f'stroke-linejoin="round"/><polygon points="-4,34 4,34 0,42" fill="#2D2440"/></g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}px" height="{h:.0f}px" '
           f'viewBox="0 0 {w:.0f} {h:.0f}">{body}</svg>\n')
    return svg, ((x0 + x1) / 2, (y0 + y1) / 2)


# -------------------------------------------------------------------------------------- scene

def find(objects, path):
    names = path.split("/")
    for o in objects:
        if o.get("name") == names[0]:
            if len(names) == 1:
                return o
            return find(o.get("children", []), "/".join(names[1:]))
    return None


def component(o, kind):
    for c in o.get("components", []):
        if c["type"] == kind:
            return c.setdefault("fields", {})
    return None


def scene_for(n, desc, base, where):
    scene = copy.deepcopy(base)
    objects = scene["objects"]
    time = desc["time"]
    camera = component(find(objects, "Main Camera"), "Camera")
    camera["backgroundColor"] = desc.get("sky", "#BFE6FF")
    # The background picture covers the screen on any window shape (its canvas is drawn
    # behind the level's sprites, and its adapter fits the picture to the canvas).
    background = component(find(objects, "Background/Picture"), "Image")
    look = desc.get("background", "meadow")
    if look not in BACKGROUNDS:
        sys.exit(f"{where}: unknown background {look!r}: one of {sorted(BACKGROUNDS)}")
    background["sprite"] = BACKGROUNDS[look]
    if "tint" in desc:
        background["color"] = desc["tint"]
    else:
        background.pop("color", None)
    level = find(objects, "Level")
    engine = component(level, "GameEngine")
    engine["time"] = time
    for o in objects:
        manager = component(o, "LevelManager")
        if manager is not None:
            manager["level"] = n
    style = desc.get("style", "grass")
    if style not in GROUND_STYLES:
        sys.exit(f"{where}: unknown style {style!r}: one of {sorted(GROUND_STYLES)}")
    find(objects, "Level/Environment")["children"] = build_pieces(desc["pieces"], where, style)
    ink = component(find(objects, "Canvas/InkBar"), "InkBar")
    if desc.get("customSteps"):
        ink["customSteps"] = desc["customSteps"]
    else:
        ink.pop("customSteps", None)
    countdown = find(objects, "Canvas/Timer/Countdown")
    seconds = round(time)  # halves to even, as the countdown rounds
    component(countdown, "TimeCounter")["numbers"] = [
        f"sprites/ui/digit_{i}.svg" for i in range(seconds + 1)]
    component(countdown, "Image")["sprite"] = f"sprites/ui/digit_{seconds}.svg"
    # The hint: the winning line's picture where the line is drawn, hidden until asked for.
    svg, centre = hint_svg(desc["win"]["points"])
    hint = obj("Hint", [centre[0], centre[1]], [sprite(f"sprites/hints/Level {n}.svg", 20)],
               active=False)
    level["children"] = [c for c in level.get("children", []) if c.get("name") != "Hint"] + [hint]
    engine["hint"] = "Level/Hint"
    return scene, svg


def check_digits(n, time, where):
    seconds = round(time)
    missing = [i for i in range(seconds + 1)
               if not os.path.exists(os.path.join(ASSETS, "sprites", "ui", f"digit_{i}.svg"))]
    if missing:
        sys.exit(f"{where}: no digit picture for {missing}: raise MAX_COUNTDOWN in "
                 "tools/art/gen_sprites.py and run it")


def outputs(n, desc, base, where):
    check_digits(n, desc["time"], where)
    scene, svg = scene_for(n, desc, base, where)
    files = {
        os.path.join(ASSETS, "scenes", f"Level {n}.json"): json.dumps(scene, indent=1) + "\n",
        os.path.join(ASSETS, "sprites", "hints", f"Level {n}.svg"): svg,
    }
    strokes = os.path.join(STROKES_DIR, f"Level {n}")
    files[os.path.join(strokes, "win.json")] = stroke_file(stroke_events(desc["win"]["points"]))
    files[os.path.join(strokes, "win_shifted.json")] = stroke_file(
        stroke_events(desc["win"]["points"], desc.get("shift", [0.12, 0.12])))
    files[os.path.join(strokes, "lose.json")] = stroke_file(stroke_events(desc["lose"]["points"]))
    files[os.path.join(strokes, "frames")] = f"{play_frames(desc)}\n"
    return files


def play_frames(desc):
    """Frames enough for a recorded run to reach its end: the longest stroke, the bees' release,
    the countdown and the win panel."""
    longest = max(len(densify(desc[k]["points"])) for k in ("win", "lose"))
    return STROKE_FIRST_FRAME + longest + RELEASE_FRAMES + math.ceil(desc["time"] * 60) + 120


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="fail when a committed output differs")
    args = ap.parse_args()
    with open(BASE) as f:
        base = json.load(f)
    files = {}
    descs = sorted(glob.glob(os.path.join(DESC_DIR, "Level *.json")),
                   key=lambda p: int(re.search(r"Level (\d+)", p).group(1)))
    for path in descs:
        n = int(re.search(r"Level (\d+)\.json$", path).group(1))
        with open(path) as f:
            desc = json.load(f)
        files.update(outputs(n, desc, base, os.path.relpath(path, ROOT)))
    stale = []
    for path, text in files.items():
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if args.check and stale:
        sys.exit("out of date (run tools/levels/gen_levels.py): " + ", ".join(stale))
    print(f"{len(descs)} levels, {len(stale)} files {'stale' if args.check else 'written'}")


if __name__ == "__main__":
    main()
