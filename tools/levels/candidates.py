"""The family of candidate strokes a level's winning line is searched in, and the perturbed copies
that measure how robust a stroke is.

Strokes are polylines in world units (as in a level description's "win"). Candidates are built
around the level's capybaras (each alone, and all of them together when there are several) from
the description's pieces: a capybara piece [x, surface] stands with its feet on `surface` and is
about CAPY_HALF_W wide on each side and CAPY_HEIGHT tall. The nests' side decides where walls go.
"""

import itertools
import math

CAPY_HALF_W = 0.85
CAPY_HEIGHT = 2.1
# The drawn line cannot start or pass inside ground, so feet stop a little above the surface.
FOOT = 0.15
# Within the screen's sides (the borders are walls the line cannot cross).
X_LIMIT = 5.45


def rotate(points, degrees, about):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    ax, ay = about
    return [(ax + (x - ax) * c - (y - ay) * s, ay + (x - ax) * s + (y - ay) * c) for x, y in points]


def anchor(points):
    """The bottom centre of a stroke's box: scaling and tilting about it keeps feet on the ground."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return ((min(xs) + max(xs)) / 2, min(ys))


def shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def scaled(points, factor):
    ax, ay = anchor(points)
    return [(ax + (x - ax) * factor, ay + (y - ay) * factor) for x, y in points]


def tilted(points, degrees):
    return rotate(points, degrees, anchor(points))


# The copies a recorded winning stroke must also win with (besides the description's own
# "shift"): a slightly smaller and a slightly larger line.
REQUIRED_COPIES = [("scaled 0.95", lambda p: scaled(p, 0.95)),
                   ("scaled 1.05", lambda p: scaled(p, 1.05))]

# The copies that measure a stroke's margin: how far a player's hand may stray and still win.
MARGIN_COPIES = [
    ("left 0.25", lambda p: shifted(p, -0.25, 0)),
    ("right 0.25", lambda p: shifted(p, 0.25, 0)),
    ("up 0.25", lambda p: shifted(p, 0, 0.25)),
    ("down 0.15", lambda p: shifted(p, 0, -0.15)),
    ("scaled 0.9", lambda p: scaled(p, 0.9)),
    ("scaled 1.1", lambda p: scaled(p, 1.1)),
    ("tilted -5", lambda p: tilted(p, -5)),
    ("tilted 5", lambda p: tilted(p, 5)),
]


def clamp_x(points):
    return [(max(-X_LIMIT, min(X_LIMIT, x)), y) for x, y in points]


def dome(cx, w, h, base_left, base_right, squareness=0.55, n=11):
    """Feet on the ground at cx -/+ w, a rounded top h above the ground."""
    pts = []
    for i in range(n):
        t = math.pi * (1 - i / (n - 1))
        base = base_left + (base_right - base_left) * i / (n - 1)
        pts.append((cx + w * math.cos(t), base + FOOT + (h - FOOT) * math.sin(t) ** squareness))
    return pts


def arc(cx, w, top, sag, n=9):
    """A roof: a flat arc from cx - w to cx + w whose middle is at `top`, its ends `sag` lower."""
    return [(cx + w * (2 * i / (n - 1) - 1), top - sag * (2 * i / (n - 1) - 1) ** 2)
            for i in range(n)]


def wall(x, bottom, h, lean):
    """An upright line from the ground, leaning `lean` units sideways at its top."""
    return [(x, bottom + FOOT), (x + lean, bottom + h)]


def enclosure(cx, cy, r, gap_degrees, n=16):
    """A ring around (cx, cy) open at the bottom by `gap_degrees`, drawn over the top."""
    start = 270 - gap_degrees / 2
    sweep = 360 - gap_degrees
    return [(cx + r * math.cos(math.radians(start - sweep * i / (n - 1))),
             cy + r * math.sin(math.radians(start - sweep * i / (n - 1)))) for i in range(n)]


def ramp(cx, y, half_length, degrees):
    """A straight line centred on (cx, y), tilted by `degrees`."""
    return rotate([(cx - half_length, y), (cx + half_length, y)], degrees, (cx, y))


def targets(desc):
    """Groups of capybaras one line must cover: each alone when there is one, otherwise all of them
    together (a line that shields only some of them loses)."""
    capys = [tuple(p["capybara"]) for p in desc["pieces"] if "capybara" in p]
    if not capys:
        return []
    capys.sort()
    return [capys]


def nest_sides(desc, cx):
    """-1 and/or +1: the sides of `cx` that the nests are on (both when unknown)."""
    sides = {(-1 if p["nest"][0] < cx else 1) for p in desc["pieces"] if "nest" in p}
    return sorted(sides) or [-1, 1]


def family(desc):
    """Every candidate of the family as (kind, name, points), in families of similar lines."""
    out = {"dome": [], "arc": [], "wall": [], "enclosure": [], "ramp": []}
    for group in targets(desc):
        left, right = group[0], group[-1]
        cx = (left[0] + right[0]) / 2
        half = (right[0] - left[0]) / 2 + CAPY_HALF_W
        top = max(s for _, s in group) + CAPY_HEIGHT
        low = min(s for _, s in group)
        for dx, extra, h in itertools.product((0, -0.3, 0.3), (0.45, 0.8, 1.2, 1.6),
                                               (2.5, 2.9, 3.4)):
            pts = dome(cx + dx, half + extra, h + (top - CAPY_HEIGHT - low), left[1], right[1])
            out["dome"].append(("dome", f"dome x{dx:+.1f} w{half + extra:.2f} h{h:.1f}", pts))
        for dx, extra, lift, sag in itertools.product((0, -0.3, 0.3), (0.5, 1.0, 1.5),
                                                      (0.4, 0.9), (0.6, 1.2)):
            pts = arc(cx + dx, half + extra, top + lift, sag)
            out["arc"].append(("arc", f"arc x{dx:+.1f} w{half + extra:.2f} lift{lift} sag{sag}",
                               pts))
        for side, d, h, lean in itertools.product(nest_sides(desc, cx), (0.4, 0.8),
                                                  (2.6, 3.4, 4.2), (0, 0.6, 1.2)):
            x = (right[0] if side > 0 else left[0]) + side * (CAPY_HALF_W + d)
            bottom = right[1] if side > 0 else left[1]
            pts = wall(x, bottom, h, -side * lean)
            out["wall"].append(("wall", f"wall side{side:+d} d{d} h{h} lean{lean}", pts))
        for r, gap in itertools.product((half + 0.5, half + 0.9, half + 1.3), (60, 110)):
            cy = low + 1.0
            pts = enclosure(cx, cy, r, gap)
            out["enclosure"].append(("enclosure", f"enclosure r{r:.2f} gap{gap}", pts))
        for lift, length, deg in itertools.product((0.4, 1.0), (0.4, 0.9),
                                                   (-25, -12, 0, 12, 25)):
            pts = ramp(cx, top + lift, half + length, deg)
            out["ramp"].append(("ramp", f"ramp lift{lift} l{half + length:.2f} deg{deg}", pts))
    return {k: [(kind, name, clamp_x(p)) for kind, name, p in v] for k, v in out.items()}


def ordered(desc, ink_cost, max_ink):
    """The candidates that fit the ink, interleaved across the families (so that an early stop has
    tried every kind), each family cheapest first."""
    fams = []
    for items in family(desc).values():
        fitting = [c for c in items if ink_cost(c[2]) <= max_ink]
        fitting.sort(key=lambda c: ink_cost(c[2]))
        fams.append(fitting)
    out = []
    for i in range(max((len(f) for f in fams), default=0)):
        out.extend(f[i] for f in fams if i < len(f))
    return out
