#!/usr/bin/env python3
# Writes a capybara template (assets/templates/<Skin>.json) from the sprite layout: the head-angle
# objects with their eye centres and pupils, the win grins, the fader and the seven head sensors
# under "collider". Its output is committed; run it again after the sprite layout changes:
#   tools/templates/gen_capybara_template.py assets/templates/Capybara.json Capybara
import json, math, os, sys

def r(v): return round(v, 4)

def hull(points):
    pts = sorted(set(points))
    def cross(o, a, b): return (a[0]-o[0])*(b[1]-o[1]) - (a[1]-o[1])*(b[0]-o[0])
    lo, up = [], []
    for p in pts:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], p) <= 0: lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(up) >= 2 and cross(up[-2], up[-1], p) <= 0: up.pop()
        up.append(p)
    return lo[:-1] + up[:-1]

def rounded_rect(x, y, w, h, rad, steps=3):
    # canvas px rect with rounded corners -> points
    out = []
    for cx, cy, a0 in [(x+w-rad, y+h-rad, 0), (x+rad, y+h-rad, 90), (x+rad, y+rad, 180), (x+w-rad, y+rad, 270)]:
        for k in range(steps + 1):
            a = math.radians(a0 + 90 * k / steps)
            out.append((cx + rad*math.cos(a), cy + rad*math.sin(a)))
    return out

def head_shape(angle):
    t = (angle - 3) / 3.0
    theta = t
    skull_cx = 100 - 16*t
    mz_cx = skull_cx + 50*math.sin(theta)*1.3
    mz_w = 100 - 6*abs(t)
    sk_w = 112 + 26*abs(t)
    pts = rounded_rect(skull_cx - sk_w/2, 46, sk_w, 106, 46) + rounded_rect(mz_cx - mz_w/2, 106, mz_w, 60, 28)
    # head canvas px (200 x 200, y down) -> units about the canvas centre, y up
    local = [(r((x-100)/100), r((100-y)/100)) for x, y in pts]
    return [list(p) for p in hull(local)]

def body_shape():
    pts = [(100 + 78*math.cos(2*math.pi*k/16), 86 + 62*math.sin(2*math.pi*k/16)) for k in range(16)]
    pts += [(38, 157), (82, 157), (118, 157), (162, 157)]
    local = [(r((x-100)/100), r((80-y)/100)) for x, y in pts]
    return [list(p) for p in hull(local)]

skin = sys.argv[2] if len(sys.argv) > 2 else "Capybara"
spr = f"sprites/capybara/{skin}"
head_offset = [0, 0.8]

def sr(sprite, order, color=None):
    f = {"sprite": sprite, "sortingOrder": order}
    if color is not None: f["color"] = color
    return {"type": "SpriteRenderer", "fields": f}

layout = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "capybara", "layout.json")))

def pupil_radius(worried, panic):
    # One pupil serves the worried and the panic face of an angle: it may stray from the worried
    # eye centre only as far as keeps it inside both eye whites.
    gap = math.hypot(panic["x"] - worried["x"], panic["y"] - worried["y"])
    return r(max(0.0, min(worried["eyeRadius"], panic["eyeRadius"] - gap)))

angles = []
for a in range(7):
    lay = layout["angles"][str(a)]
    eyes = []
    for k, (e, p) in enumerate(zip(lay["worried"], lay["panic"])):
        # The eye centre with its pupil, shown in every angle; the capybara hides the pupils when
        # its face shuts its eyes.
        eyes.append({"name": f"eye{k}", "position": [e["x"], e["y"]],
                     "components": [{"type": "Eye", "fields": {
                         "eye": f"Capybara/head/angle{a}/eye{k}",
                         "pupil": f"Capybara/head/angle{a}/eye{k}/pupil",
                         "eyeRadius": pupil_radius(e, p)}}],
                     "children": [{"name": "pupil",
                                   "components": [sr(f"{spr}/{layout['pupilSprite']}", 4)]}]})
    angles.append({"name": f"angle{a}", "active": a == 0,
                   "components": [sr(f"{spr}/head_worried_{a}.svg", 2),
                                  {"type": "EyeInfo", "fields": {
                                      "renderer": f"Capybara/head/angle{a}",
                                      "eyes": [f"Capybara/head/angle{a}/eye{k}" for k in range(len(eyes))]}}],
                   "children": eyes})
grins = []
for a in range(7):
    grin_eyes = []
    for k, g in enumerate(layout["angles"][str(a)]["grinEyes"]):
        grin_eyes.append({"name": f"eye{k}", "position": [g["minX"], g["y"]],
                          "components": [sr(f"{spr}/grin_eye.svg", 4),
                                         {"type": "GrinEye", "fields": {
                                             "minX": g["minX"], "maxX": g["maxX"],
                                             "eye": f"Capybara/head/grin{a}/eye{k}"}}]})
    grins.append({"name": f"grin{a}", "active": False,
                  "components": [sr(f"{spr}/grin_{a}.svg", 2),
                                 {"type": "GrinEyes", "fields": {
                                     "eyes": [f"Capybara/head/grin{a}/eye{k}" for k in range(len(grin_eyes))]}}],
                  "children": grin_eyes})
sensors = []
for a in range(7):
    sensors.append({
        "name": f"CapybaraSensor{a}", "tag": "Player", "active": a == 0, "position": head_offset,
        "components": [
            {"type": "PolygonCollider", "fields": {"isTrigger": a != 0, "paths": [head_shape(a)]}},
            {"type": "OnTrigger2DDelegator", "fields": {
                "Enter": [{"target": "Capybara", "component": "SensorManager", "method": "SensorDetected"}],
                "Exit": [{"target": "Capybara", "component": "SensorManager", "method": "SensorLost"}]}},
        ]})
sensors.append({"name": "CapybaraBody", "tag": "Player",
                "components": [{"type": "PolygonCollider", "fields": {"paths": [body_shape()]}}]})

root = {
    "name": "Capybara", "tag": "Player",
    "components": [
        {"type": "Rigidbody", "fields": {"bodyType": 1, "freezeRotation": True}},
        {"type": "SensorManager", "fields": {"sensors": [f"Capybara/collider/CapybaraSensor{a}" for a in range(7)]}},
        {"type": "Capybara", "fields": {
            "_fader": "Capybara/head/fader",
            "renderers": [f"Capybara/head/angle{a}" for a in range(7)],
            "grins": [f"Capybara/head/grin{a}" for a in range(7)],
            "transformToShake": "Capybara/head",
            # A tremble of about three pixels: visible, without blurring the face.
            "shakeStrength": 0.03}},
    ],
    "children": [
        {"name": "body", "components": [sr(f"{spr}/body.svg", 1)]},
        {"name": "head", "position": head_offset, "children": angles + grins + [
            {"name": "fader", "components": [sr(f"{spr}/head_worried_0.svg", 3, [1, 1, 1, 0])]}]},
        {"name": "collider", "children": sensors},
    ],
}
# Points and short lists stay on one line each.
compact = {}
def mark(v):
    if isinstance(v, list) and v and all(isinstance(x, (int, float, str)) for x in v):
        key = f"@@{len(compact)}@@"
        compact[key] = json.dumps(v)
        return key
    if isinstance(v, list): return [mark(x) for x in v]
    if isinstance(v, dict):
        if set(v) == {"target", "component", "method"}:
            key = f"@@{len(compact)}@@"
            compact[key] = json.dumps(v)
            return key
        return {k: mark(x) for k, x in v.items()}
    return v
text = json.dumps({"objects": [mark(root)]}, indent=1)
for key, value in compact.items(): text = text.replace(json.dumps(key), value)
open(sys.argv[1], "w").write(text + "\n")
