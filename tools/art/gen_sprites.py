#!/usr/bin/env python3
"""Generates every SVG sprite of assets/sprites/ (the output is committed; rerun after a change).

Python is used here only because its output is committed text: the build never runs this script.
Usage: python3 tools/art/gen_sprites.py [assets/sprites]

Conventions (see assets/sprites/README.md):
  * world sprites: 100 px = 1 world unit, pivot at the sprite's centre;
  * UI sprites: px of the 1080 x 1920 reference canvas;
  * only what SDL2_image's nanosvg draws: paths, circles, ellipses, rects, polygons, fills,
    strokes, opacity, linear/radial gradients in <defs>, transforms. No <text>, no CSS, no filters,
    no masks or clip-paths.
Skins share one drawing and differ by colour and accessory (SKINS below).
"""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
OUT = os.path.normpath(OUT)
written = []


def f(v):
    """Compact number."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}px" height="{h}px" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def save(rel, w, h, body, defs=""):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(svg(w, h, body, defs))
    written.append(rel)


def lin(id_, c1, c2, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{id_}" x1="{x1*100}%" y1="{y1*100}%" x2="{x2*100}%" y2="{y2*100}%">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def rad(id_, c1, c2, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{id_}" cx="{cx*100}%" cy="{cy*100}%" r="{r*100}%">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></radialGradient>')


def ell(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def circ(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>'


def rect(x, y, w, h, rx, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" ry="{f(rx)}" '
            f'fill="{fill}"{s}{extra}/>')


def path(d, fill="none", stroke=None, sw=0, cap="round", join="round", extra=""):
    s = (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="{cap}" stroke-linejoin="{join}"'
         if stroke else "")
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def poly(pts, fill, stroke=None, sw=0, extra=""):
    p = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{p}" fill="{fill}"{s}{extra}/>'


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def g(body, tr=""):
    return f'<g transform="{tr}">{body}</g>' if tr else f"<g>{body}</g>"


INK = "#2D2440"          # the shared outline colour of UI
# The longest countdown, in whole seconds, that has its own picture.
MAX_COUNTDOWN = 40
WHITE = "#FFFFFF"

# ---------------------------------------------------------------------------------------------
# Capybara
# ---------------------------------------------------------------------------------------------
SKINS = {
    # name: fur, fur_dark, muzzle, outline, nose, accessory
    "Capybara":       dict(fur="#B57B4E", dark="#8E5B36", light="#D9AE84", line="#4A2C1A", nose="#5B3824", acc="none"),
    "CapybaraGirl":   dict(fur="#C58B5C", dark="#9C653D", light="#E6BE95", line="#4E2E1B", nose="#6B3F2A", acc="bow"),
    "FrenchCapybara": dict(fur="#B07449", dark="#875430", light="#D6A67A", line="#47291A", nose="#573322", acc="beret"),
    "Clown":          dict(fur="#B98150", dark="#916038", light="#F1DCC4", line="#4A2C1A", nose="#5B3824", acc="clown"),
    "Doctor":         dict(fur="#AD774D", dark="#865733", light="#D5AB83", line="#46291A", nose="#573322", acc="doctor"),
    "Dracula":        dict(fur="#9E8A93", dark="#796670", light="#C9B9C0", line="#35232E", nose="#4A3440", acc="dracula"),
    "Faraon":         dict(fur="#C08850", dark="#946233", light="#E2B886", line="#4A2C16", nose="#5E3A20", acc="pharaoh"),
    "Pirat":          dict(fur="#A8714A", dark="#7F512F", light="#CFA27A", line="#432818", nose="#553320", acc="pirate"),
    "Santa":          dict(fur="#B67C4F", dark="#8F5C37", light="#DAAF85", line="#4A2C1A", nose="#5B3824", acc="santa"),
}

HEAD_W = HEAD_H = 200      # head canvas (2 x 2 world units)
HCX, HCY = 100.0, 112.0    # skull centre in the head canvas
EYE_Y = 84.0
PUPIL_R = 4.5
LAYOUT = {}                # eye positions per angle, written to capybara/layout.json


def proj(phi, theta, r):
    """x offset and facing (cos) of a feature on the head's cylinder at angle phi."""
    a = phi + theta
    return r * math.sin(a), math.cos(a)


def head_geom(angle):
    t = (angle - 3) / 3.0
    theta = t * 1.0
    return t, theta


def eye_list(angle, big=False):
    """Visible eyes at a head angle: (x, y, rx, ry, facing)."""
    t, theta = head_geom(angle)
    res = []
    for phi in (-0.62, 0.62):
        dx, c = proj(phi, theta, 50)
        if c < 0.12:
            continue
        sq = 0.55 + 0.45 * c
        rx = (12.5 if not big else 15.5) * sq
        ry = 14.0 if not big else 17.5
        res.append((HCX - 6 * t + dx, EYE_Y - (3 if big else 0), rx, ry, c))
    return res


def head_silhouette(angle, sk):
    """Outline-then-fill silhouette of skull, muzzle and ears; returns (back, front) markup."""
    t, theta = head_geom(angle)
    line, fur, dark, light = sk["line"], sk["fur"], sk["dark"], sk["light"]
    skull_cx = HCX - 16 * t
    mz_dx, _ = proj(0, theta, 50)
    mz_cx = skull_cx + mz_dx * 1.3
    mz_w = 100 - 6 * abs(t)
    ears = []
    for phi in (-0.95, 0.95):
        dx, c = proj(phi, theta * 0.9, 50)
        ears.append((skull_cx + dx - 8 * t, 48, c))
    back, front = [], []
    # ears behind the skull (facing away) are drawn first, darker
    for ex, ey, c in ears:
        if c < 0.25:
            back.append(ell(ex, ey, 12, 11, dark, line, 6))
    sk_w = 112 + 26 * abs(t)
    shapes = [
        (skull_cx - sk_w / 2, 46, sk_w, 106, 46),
        (mz_cx - mz_w / 2, HCY - 6, mz_w, 60, 28),
    ]
    sil = []
    for a in shapes:
        sil.append(rect(*a, fill=line, stroke=line, sw=12))
    for a in shapes:
        sil.append(rect(*a, fill=fur))
    # shading: darker crown band and a lighter muzzle
    sil.append(ell(skull_cx - 8 * t, 62, 40, 11, dark, extra=' opacity="0.35"'))
    sil.append(rect(mz_cx - mz_w / 2 + 7, HCY + 8, mz_w - 14, 42, 20, light))
    back.extend(sil)
    for ex, ey, c in ears:
        if c >= 0.25:
            front.append(ell(ex, ey, 12 * (0.6 + 0.4 * c), 11, fur, line, 6))
            front.append(ell(ex, ey + 1, 6 * (0.6 + 0.4 * c), 6, dark))
    return back, front, mz_cx, mz_w


def nose_mouth(angle, sk, mood):
    t, theta = head_geom(angle)
    _, _, mz_cx, mz_w = head_silhouette(angle, sk)
    line, nose = sk["line"], sk["nose"]
    out = []
    nx = mz_cx + 10 * t
    nw = 60 - 26 * abs(t)
    ny = HCY + 10
    out.append(rect(nx - nw / 2, ny - 9, nw, 19, 9, nose))
    for s in (-1, 1):
        dx, c = proj(s * 0.35, theta, 22)
        if c > 0.3:
            out.append(ell(nx + dx * 0.9, ny - 1, 4.5 * (0.5 + 0.5 * c), 3.5, line))
    mx, my = nx, HCY + 32
    if mood == "worried":
        out.append(path(f"M{f(mx-13)},{f(my+2)} q6.5,-6 13,0 q6.5,6 13,0", stroke=line, sw=4))
    elif mood == "panic":
        out.append(ell(mx, my + 2, 13, 9, "#5A1E1E", line, 4))
        out.append(rect(mx - 6, my - 6, 5.5, 7, 1.5, WHITE))
        out.append(rect(mx + 0.5, my - 6, 5.5, 7, 1.5, WHITE))
    elif mood == "panic2":
        out.append(path(f"M{f(mx-16)},{f(my+7)} Q{f(mx)},{f(my-12)} {f(mx+16)},{f(my+7)} Z",
                        fill="#5A1E1E", stroke=line, sw=4))
        out.append(rect(mx - 6, my - 3, 5.5, 6, 1.5, WHITE))
        out.append(rect(mx + 0.5, my - 3, 5.5, 6, 1.5, WHITE))
    elif mood == "cry":
        out.append(path(f"M{f(mx-14)},{f(my+8)} Q{f(mx)},{f(my-10)} {f(mx+14)},{f(my+8)} Z",
                        fill="#5A1E1E", stroke=line, sw=4))
    elif mood == "grin":
        out.append(path(f"M{f(mx-20)},{f(my-4)} Q{f(mx)},{f(my+22)} {f(mx+20)},{f(my-4)} Z",
                        fill="#6A2424", stroke=line, sw=4))
        out.append(rect(mx - 7, my - 4, 6.5, 8, 2, WHITE))
        out.append(rect(mx + 0.5, my - 4, 6.5, 8, 2, WHITE))
        out.append(ell(mx, my + 9, 7, 3, "#E57A8A"))
    return out


def brows(angle, sk, mood):
    out = []
    for (x, y, rx, ry, c) in eye_list(angle, mood == "panic"):
        inner = 1 if x < HCX - 6 * head_geom(angle)[0] else -1   # the side toward the face centre
        lift = 10 if mood == "panic" else 6
        x1, x2 = x - inner * rx * 0.9, x + inner * rx * 0.9
        y_out, y_in = y - ry - 6, y - ry - 6 - lift
        out.append(path(f"M{f(x1)},{f(y_out)} L{f(x2)},{f(y_in)}", stroke=sk["line"], sw=4.5))
    return out


def eye_whites(angle, sk, big=False, lashes=False):
    out = []
    for (x, y, rx, ry, c) in eye_list(angle, big):
        out.append(ell(x, y, rx, ry, WHITE, sk["line"], 4))
        if lashes:
            out.append(path(f"M{f(x-rx*0.6)},{f(y-ry+1)} l-3,-6 M{f(x)},{f(y-ry-1)} l0,-7 "
                            f"M{f(x+rx*0.6)},{f(y-ry+1)} l3,-6", stroke=sk["line"], sw=3))
    return out


def squeezed_eyes(angle, sk):
    out = []
    t = head_geom(angle)[0]
    for (x, y, rx, ry, c) in eye_list(angle):
        inner = 1 if x < HCX - 6 * t else -1
        w = rx * 0.9
        # ">" on the left eye, "<" on the right: the point toward the face centre
        out.append(path(f"M{f(x-inner*w)},{f(y-8)} L{f(x+inner*w)},{f(y)} L{f(x-inner*w)},{f(y+8)}",
                        stroke=sk["line"], sw=5))
    return out


def cry_eyes(angle, sk):
    out = []
    for (x, y, rx, ry, c) in eye_list(angle):
        out.append(path(f"M{f(x-rx)},{f(y+2)} Q{f(x)},{f(y-9)} {f(x+rx)},{f(y+2)}", stroke=sk["line"], sw=5))
        # tear streams and drops
        out.append(path(f"M{f(x)},{f(y+6)} C{f(x-4)},{f(y+24)} {f(x+4)},{f(y+34)} {f(x-2)},{f(y+54)}",
                        stroke="#5BB8F5", sw=7, extra=' opacity="0.9"'))
        out.append(path(f"M{f(x+rx+4)},{f(y-2)} q6,-9 0,-16 q-6,7 0,16 Z", fill="#5BB8F5",
                        stroke="#2D7FBF", sw=2))
    return out


def cheeks(angle, sk, strong=False):
    out = []
    t, theta = head_geom(angle)
    for s in (-1, 1):
        dx, c = proj(s * 0.9, theta, 54)
        if c > 0.25:
            out.append(ell(HCX - 6 * t + dx, HCY + 2, 10 * (0.5 + 0.5 * c), 6, "#F08A8A",
                           extra=f' opacity="{0.75 if strong else 0.45}"'))
    return out


def sweat(angle):
    t = head_geom(angle)[0]
    x = HCX - 56 * (1 if t >= 0 else -1) * (0.6 + 0.4 * abs(t)) - 6 * t
    y = 60
    return [path(f"M{f(x)},{f(y)} q8,14 0,20 q-8,-6 0,-20 Z", fill="#7FD0FF", stroke="#2D7FBF", sw=2.5)]


def accessory(angle, sk, layer):
    """Skin accessories drawn on the head; layer 'back' before the skull, 'front' after the face."""
    acc = sk["acc"]
    t, theta = head_geom(angle)
    cx = HCX - 16 * t
    line = sk["line"]
    out = []
    if acc == "bow" and layer == "front":
        dx, _ = proj(0.55, theta, 46)
        bx, by = cx + dx, 52
        out.append(path(f"M{f(bx)},{f(by)} L{f(bx-22)},{f(by-14)} L{f(bx-22)},{f(by+14)} Z", "#FF6FA8", line, 4))
        out.append(path(f"M{f(bx)},{f(by)} L{f(bx+22)},{f(by-14)} L{f(bx+22)},{f(by+14)} Z", "#FF6FA8", line, 4))
        out.append(circ(bx, by, 7, "#FF9CC6", line, 4))
    elif acc == "beret" and layer == "front":
        out.append(path(f"M{f(cx+4*t)},{f(40)} l2,-12", stroke=line, sw=5))
        out.append(ell(cx - 6 + 6 * t, 52, 56, 18, "#2E2B3A", line, 5))
        out.append(ell(cx - 14 + 6 * t, 46, 26, 6, "#4A4660"))
    elif acc == "clown":
        if layer == "back":
            for s in (-1, 1):
                dx, c = proj(s * 1.15, theta, 60)
                for k, col in enumerate(("#FF5A5A", "#FFD23F", "#3DBDFF")):
                    out.append(circ(cx + dx + s * 10, 62 + k * 16, 14, col, line, 4))
        else:
            out.append(path(f"M{f(cx-18)},{f(54)} L{f(cx+4*t)},{f(8)} L{f(cx+18)},{f(54)} Z", "#8E5BFF", line, 5))
            out.append(circ(cx + 4 * t, 10, 8, "#FFD23F", line, 4))
    elif acc == "doctor" and layer == "front":
        out.append(path(f"M{f(cx-60)},{f(70)} Q{f(cx)},{f(40)} {f(cx+60)},{f(70)}", stroke="#3A7BD5", sw=8))
        dx, c = proj(0.0, theta, 50)
        mx = cx + dx * 0.8
        out.append(circ(mx, 50, 15, "#DDEBF7", line, 4))
        out.append(circ(mx, 50, 7, "#9FC5E8"))
        out.append(circ(mx - 4, 46, 3, WHITE))
    elif acc == "dracula" and layer == "front":
        out.append(path(f"M{f(cx-58)},{f(80)} Q{f(cx-50)},{f(44)} {f(cx)},{f(46)} "
                        f"Q{f(cx+50)},{f(44)} {f(cx+58)},{f(80)} Q{f(cx+44)},{f(58)} {f(cx+10*t)},{f(76)} "
                        f"Q{f(cx-44)},{f(58)} {f(cx-58)},{f(80)} Z", "#1E1A2A", line, 4))
    elif acc == "pharaoh":
        if layer == "back":
            for s in (-1, 1):
                x0 = cx + s * 58
                out.append(path(f"M{f(x0)},{f(70)} L{f(x0+s*18)},{f(150)} L{f(x0-s*8)},{f(150)} L{f(x0-s*16)},{f(90)} Z",
                                "#2F5FC4", line, 5))
                for k in range(3):
                    yy = 95 + k * 18
                    out.append(path(f"M{f(x0-s*12+s*k*1.5)},{f(yy)} L{f(x0+s*8+s*k*3)},{f(yy)}", stroke="#F2C23A", sw=6))
        else:
            out.append(path(f"M{f(cx-64)},{f(82)} Q{f(cx-62)},{f(34)} {f(cx)},{f(32)} Q{f(cx+62)},{f(34)} "
                            f"{f(cx+64)},{f(82)} L{f(cx+50)},{f(70)} Q{f(cx)},{f(56)} {f(cx-50)},{f(70)} Z",
                            "#2F5FC4", line, 5))
            for k in range(3):
                yy = 44 + k * 9
                w = 44 + k * 6
                out.append(path(f"M{f(cx-w)},{f(yy+6)} Q{f(cx)},{f(yy-6)} {f(cx+w)},{f(yy+6)}", stroke="#F2C23A", sw=4))
            out.append(circ(cx + 10 * t, 40, 7, "#F2C23A", line, 3))
    elif acc == "pirate" and layer == "front":
        out.append(path(f"M{f(cx-56)},{f(66)} Q{f(cx)},{f(46)} {f(cx+56)},{f(66)} L{f(cx+52)},{f(52)} "
                        f"Q{f(cx)},{f(34)} {f(cx-52)},{f(52)} Z", "#E03C3C", line, 4))
        out.append(path(f"M{f(cx-70)},{f(50)} Q{f(cx-40)},{f(-4)} {f(cx)},{f(12)} Q{f(cx+40)},{f(-4)} "
                        f"{f(cx+70)},{f(50)} Q{f(cx)},{f(30)} {f(cx-70)},{f(50)} Z", "#2B2530", line, 5))
        sx = cx + 8 * t
        out.append(circ(sx, 30, 7, WHITE))
        out.append(path(f"M{f(sx-9)},{f(40)} L{f(sx+9)},{f(46)} M{f(sx+9)},{f(40)} L{f(sx-9)},{f(46)}", stroke=WHITE, sw=3))
        dx, c = proj(-0.95, theta * 0.9, 50)
        if c > 0.25:
            out.append(circ(cx + 16 * t + dx - 8 * t, 64, 6, "none", "#F2C23A", 3))
    elif acc == "santa" and layer == "front":
        tipx = cx + 50 - 8 * t
        out.append(path(f"M{f(cx-58)},{f(60)} Q{f(cx-40)},{f(4)} {f(cx+10)},{f(10)} Q{f(tipx)},{f(16)} "
                        f"{f(tipx+8)},{f(58)} L{f(tipx-8)},{f(54)} Q{f(cx+40)},{f(34)} {f(cx+58)},{f(60)} Z",
                        "#E23B3B", line, 5))
        out.append(rect(cx - 64, 52, 128, 20, 10, WHITE, line, 4))
        out.append(circ(tipx + 6, 60, 10, WHITE, line, 4))
    if layer == "front" and acc in ("santa", "pirate", "beret"):
        # hats sit above the brows, which move with the expression
        return [g("".join(out), "translate(0,-10)")]
    return out


def dracula_fangs(angle, sk, mood):
    if sk["acc"] != "dracula" or mood in ("panic2", "cry"):
        return []
    t = head_geom(angle)[0]
    _, _, mz_cx, _ = head_silhouette(angle, sk)
    mx = mz_cx + 10 * t
    my = HCY + 32 + (4 if mood == "grin" else 5)
    return [poly([(mx - 10, my), (mx - 6, my), (mx - 8, my + 8)], WHITE, sk["line"], 1.5),
            poly([(mx + 6, my), (mx + 10, my), (mx + 8, my + 8)], WHITE, sk["line"], 1.5)]


def clown_nose(angle, sk):
    if sk["acc"] != "clown":
        return []
    t = head_geom(angle)[0]
    _, _, mz_cx, _ = head_silhouette(angle, sk)
    return [circ(mz_cx + 10 * t, HCY + 8, 13, "#FF3B3B", sk["line"], 4), circ(mz_cx + 10 * t - 4, HCY + 3, 4, "#FFB0B0")]


def head_parts(angle, sk, mood):
    back, front_ears, _, _ = head_silhouette(angle, sk)
    out = accessory(angle, sk, "back") + back
    girl = sk["acc"] == "bow"
    if mood in ("worried", "grin"):
        out += eye_whites(angle, sk, False, girl)
    elif mood == "panic":
        out += eye_whites(angle, sk, True, girl)
    elif mood == "panic2":
        out += squeezed_eyes(angle, sk)
    elif mood == "cry":
        pass
    if mood in ("worried", "panic"):
        out += brows(angle, sk, mood)
    out += cheeks(angle, sk, girl or mood in ("grin", "panic2"))
    out += nose_mouth(angle, sk, mood)
    out += dracula_fangs(angle, sk, mood)
    out += clown_nose(angle, sk)
    if mood == "cry":
        out += cry_eyes(angle, sk)
    out += front_ears
    out += accessory(angle, sk, "front")
    if mood == "panic":
        out += sweat(angle)
    return "".join(out)


def body_parts(sk):
    """Sitting capybara seen from the front (canvas 200 x 160)."""
    line, fur, dark, light = sk["line"], sk["fur"], sk["dark"], sk["light"]
    cx, cy, rx, ry = 100, 86, 78, 62
    out = [ell(cx, cy, rx, ry, fur)]
    acc = sk["acc"]
    halfw = lambda y: rx * math.sqrt(max(0.0, 1 - ((y - cy) / ry) ** 2))
    def band(y1, y2, col):
        pts = []
        n = 8
        for i in range(n + 1):
            y = y1 + (y2 - y1) * i / n
            pts.append((cx - halfw(y), y))
        for i in range(n, -1, -1):
            y = y1 + (y2 - y1) * i / n
            pts.append((cx + halfw(y), y))
        return poly(pts, col)
    if acc in ("beret", "pirate"):
        col = "#2F5FC4" if acc == "beret" else "#E03C3C"
        out.append(ell(cx, cy, rx, ry, WHITE))
        for k in range(5):
            y1 = cy - ry + 20 + k * 22
            out.append(band(y1, y1 + 11, col))
        if acc == "beret":
            out.append(path(f"M{cx-40},{cy-52} Q{cx},{cy-30} {cx+40},{cy-52}", stroke="#E23B3B", sw=12))
            out.append(path(f"M{cx+22},{cy-42} l10,26", stroke="#E23B3B", sw=10))
        else:
            out.append(band(cy + 22, cy + 34, "#3A2A1E"))
            out.append(rect(cx - 9, cy + 20, 18, 16, 3, "#F2C23A", line, 2))
    elif acc == "clown":
        out.append(ell(cx, cy, rx, ry, "#FFE066"))
        for (px, py, c) in ((70, 90, "#FF5A5A"), (122, 78, "#3DBDFF"), (100, 120, "#8E5BFF"), (140, 112, "#FF5A5A"), (58, 120, "#3DBDFF")):
            out.append(circ(px, py, 9, c))
        for k in range(7):
            a = math.pi * (0.15 + 0.7 * k / 6)
            out.append(circ(cx - 62 * math.cos(a), cy - 50 + 10 * math.sin(a), 14, WHITE, line, 3))
    elif acc == "doctor":
        out.append(ell(cx, cy, rx, ry, "#F4F8FC"))
        out.append(poly([(cx - 24, cy - ry + 4), (cx, cy - 10), (cx + 24, cy - ry + 4)], light))
        out.append(path(f"M{cx-24},{cy-ry+4} L{cx},{cy-10} L{cx+24},{cy-ry+4}", stroke="#B9C7D6", sw=4))
        out.append(path(f"M{cx},{cy-10} L{cx},{cy+ry-4}", stroke="#B9C7D6", sw=3))
        out.append(path(f"M{cx-30},{cy-50} Q{cx-40},{cy+10} {cx-8},{cy+14}", stroke="#3A4A5A", sw=5))
        out.append(circ(cx - 6, cy + 16, 8, "#9FB0C0", "#3A4A5A", 3))
        out.append(rect(cx + 26, cy - 6, 22, 16, 3, "#3A7BD5"))
        out.append(path(f"M{cx+37},{cy-2} v8 M{cx+33},{cy+2} h8", stroke=WHITE, sw=3))
    elif acc == "dracula":
        out.append(path(f"M{cx-rx},{cy+10} Q{cx-rx},{cy-ry} {cx},{cy-ry} Q{cx+rx},{cy-ry} {cx+rx},{cy+10} "
                        f"Q{cx+rx},{cy+ry} {cx},{cy+ry} Q{cx-rx},{cy+ry} {cx-rx},{cy+10} Z", "#1E1A2A"))
        out.append(ell(cx, cy + 18, 36, 40, light))
        out.append(poly([(cx - 60, cy - 62), (cx - 18, cy - 40), (cx - 50, cy - 14)], "#C0203A", line, 3))
        out.append(poly([(cx + 60, cy - 62), (cx + 18, cy - 40), (cx + 50, cy - 14)], "#C0203A", line, 3))
    elif acc == "pharaoh":
        out.append(ell(cx, cy + 14, 40, 40, light))
        for k, col in enumerate(("#F2C23A", "#2F5FC4", "#F2C23A", "#3DBD8A")):
            r = 62 - k * 9
            out.append(path(f"M{cx-r},{cy-50} Q{cx},{cy-50+r*0.9} {cx+r},{cy-50}", stroke=col, sw=9, cap="butt"))
    elif acc == "santa":
        out.append(ell(cx, cy, rx, ry, "#E23B3B"))
        out.append(rect(cx - 10, cy - ry + 2, 20, 2 * ry - 4, 8, WHITE))
        out.append(band(cy + 16, cy + 30, "#2A2226"))
        out.append(rect(cx - 12, cy + 14, 24, 18, 4, "none", "#F2C23A", 4))
        out.append(band(cy + ry - 14, cy + ry, WHITE))
    elif acc == "bow":
        out.append(ell(cx, cy + 16, 44, 40, light))
        out.append(path(f"M{cx-50},{cy-48} Q{cx},{cy-26} {cx+50},{cy-48}", stroke="#FF6FA8", sw=9))
        out.append(circ(cx, cy - 36, 7, "#FF9CC6", line, 3))
    else:
        out.append(ell(cx, cy + 16, 44, 40, light))
    out.append(ell(cx, cy, rx, ry, "none", line, 6))
    # paws and feet
    for s in (-1, 1):
        out.append(ell(cx + s * 30, cy + 30, 14, 20, fur, line, 5))
        out.append(ell(cx + s * 40, cy + ry - 2, 22, 11, dark, line, 5))
        for k in (-1, 0, 1):
            out.append(path(f"M{f(cx+s*40+k*8)},{cy+ry-6} v5", stroke=line, sw=2.5))
    return "".join(out)


def write_capybara():
    for name, sk in SKINS.items():
        base = f"capybara/{name}"
        for mood, fname in (("worried", "head_worried"), ("panic", "head_panic"), ("panic2", "head_panic2"),
                            ("grin", "grin")):
            for a in range(7):
                save(f"{base}/{fname}_{a}.svg", HEAD_W, HEAD_H, head_parts(a, sk, mood))
        save(f"{base}/cry_left.svg", HEAD_W, HEAD_H, head_parts(0, sk, "cry"))
        save(f"{base}/cry_right.svg", HEAD_W, HEAD_H, head_parts(6, sk, "cry"))
        save(f"{base}/body.svg", 200, 160, body_parts(sk))
        # eye white (the size of a front-facing head's eye) and pupil
        save(f"{base}/eye.svg", 32, 34, ell(16, 17, 12.5, 14, WHITE, sk["line"], 4))
        save(f"{base}/pupil.svg", 10, 10, circ(5, 5, PUPIL_R, "#1E1420") + circ(3.6, 3.6, 1.5, WHITE))
        save(f"{base}/grin_eye.svg", 12, 12, circ(6, 6, 5.5, "#1E1420") + circ(4.3, 4, 1.9, WHITE) +
             circ(7.9, 8.1, 1, WHITE))
        # whole figures for the interface: head over body (head pivot 0.78 units above the body pivot)
        fig = lambda mood, a: (g(body_parts(sk), "translate(0,100)") +
                               g(head_parts(a, sk, mood), "translate(0,0)"))
        portrait = fig("grin", 3) + "".join(
            circ(x, y, PUPIL_R, "#1E1420") + circ(x - 2, y - 2, 2, WHITE) for (x, y, *_r) in eye_list(3))
        save(f"{base}/portrait.svg", 300, 390, g(portrait, "translate(150,195) scale(1.5) translate(-100,-130)"))
        rain = "".join(path(f"M{x},{y} l-6,16", stroke="#5BB8F5", sw=6) for x, y in
                       ((70, 60), (110, 74), (150, 58), (190, 70), (230, 62)))
        cloud = (ell(150, 40, 90, 32, "#9AA6B8", INK, 6) + ell(110, 30, 40, 30, "#9AA6B8") + ell(180, 24, 46, 32, "#9AA6B8")
                 + ell(150, 44, 84, 26, "#9AA6B8"))
        puddle = ell(300, 560, 190, 26, "#7FC4F2", "#2D7FBF", 5)
        gameover = puddle + g(fig("cry", 3), "translate(300,340) scale(1.7) translate(-100,-130)")
        save(f"{base}/game_over.svg", 600, 600, gameover + g(cloud + rain, "translate(150,14)"))
    # layout shared by all skins: eye centres and radius per angle, in world units relative to
    # the head sprite's pivot (x right, y up); and the head's place on the body.
    lay = {"units": "world units (100 px), relative to the head sprite's centre, x right, y up",
           "pupilSprite": "pupil.svg", "pupilRadius": PUPIL_R / 100,
           "headOffsetFromBody": [0, 0.8],
           "angles": {}}
    for mood, big in (("worried", False), ("panic", True)):
        for a in range(7):
            eyes = []
            for (x, y, rx, ry, c) in eye_list(a, big):
                r = max(1.0, min(rx, ry) - PUPIL_R - 1.5)
                eyes.append({"x": round((x - HEAD_W / 2) / 100, 4), "y": round((HEAD_H / 2 - y) / 100, 4),
                             "eyeRadius": round(r / 100, 4)})
            lay["angles"].setdefault(str(a), {})[mood] = eyes
    for a in range(7):
        grin = []
        for (x, y, rx, ry, c) in eye_list(a):
            r = max(1.0, rx - 5.5 - 1.5)
            grin.append({"minX": round((x - HEAD_W / 2 - r) / 100, 4), "maxX": round((x - HEAD_W / 2 + r) / 100, 4),
                         "y": round((HEAD_H / 2 - y) / 100, 4)})
        lay["angles"][str(a)]["grinEyes"] = grin
    os.makedirs(os.path.join(OUT, "capybara"), exist_ok=True)
    with open(os.path.join(OUT, "capybara", "layout.json"), "w") as fh:
        json.dump(lay, fh, indent=1)
        fh.write("\n")


# ---------------------------------------------------------------------------------------------
# Bees and nest
# ---------------------------------------------------------------------------------------------
def bee(frame, smart=False):
    """A bee facing left (head at -x), 64 x 56 canvas; frame 0..3 moves the wings."""
    line = "#2A2018"
    up = (-22, -8, 8, 22)[frame]            # wing tip angle in degrees
    body_col = "#FFC928" if not smart else "#FF9A3C"
    out = []
    for k, (ox, col) in enumerate(((6, "#CFEFFF"), (-2, "#E9F8FF"))):
        tr = f"rotate({f(-up - 10 + k * 18)} {32 + ox} 22)"
        out.append(g(ell(32 + ox, 10, 9, 14, col, "#6FA8C8", 3, ' opacity="0.92"'), tr))
    out.append(ell(34, 34, 22, 16, body_col, line, 4))
    for x in (32, 42):
        out.append(path(f"M{x},{20} Q{x+5},{34} {x},{49}", stroke=line, sw=6))
    out.append(poly([(55, 32), (63, 35), (55, 38)], line))
    out.append(circ(15, 31, 11, body_col, line, 4))
    out.append(circ(11, 29, 3.5, line))
    out.append(circ(10, 28, 1.2, WHITE))
    out.append(path("M12,21 q-4,-9 -9,-10 M18,21 q0,-9 -3,-12", stroke=line, sw=2.5))
    out.append(circ(3, 11, 2.5, line))
    out.append(circ(15, 9, 2.5, line))
    if smart:
        out.append(path("M6,35 q5,4 10,0", stroke=line, sw=2.5))
        out.append(path("M6,24 l9,3", stroke=line, sw=3))
    return "".join(out)


def write_bees():
    for i in range(4):
        save(f"bee/wing_{i}.svg", 64, 56, bee(i))
        save(f"bee/smart_wing_{i}.svg", 64, 56, bee(i, True))
    # nest: 100 x 120 hive hanging from a twig
    line = "#4A2C14"
    bands = []
    for k, (y, w) in enumerate(((30, 30), (46, 42), (64, 48), (82, 44), (98, 32))):
        bands.append(ell(50, y, w, 13, "#E8A93A" if k % 2 == 0 else "#D8922A", line, 4))
    out = path("M8,8 L92,12", stroke="#6B4423", sw=7) + rect(44, 6, 12, 20, 4, "#6B4423")
    out += "".join(bands) + ell(50, 72, 11, 9, "#3A2210", line, 3)
    out += ell(36, 44, 10, 4, "#F8D27A", extra=' opacity="0.8"')
    save("level/nest.svg", 100, 120, out)
    # branch the nest hangs from (420 x 120): it grows in from the right, past the screen edge;
    # its centre line passes 3 px below the sprite's centre at 80 px from its left end, where
    # the nest's twig rests on it.
    bark, dark = "#7A4E2A", "#4A2C14"
    leaf = lambda x, y, a, c: g(ell(0, 0, 20, 9, c, "#3E7A2A", 3), f"translate({x},{y}) rotate({a})")
    out = path("M330,50 Q350,20 392,8", stroke=dark, sw=14) + path("M330,50 Q350,20 392,8", stroke=bark, sw=8)
    out += path("M6,66 Q210,58 420,44", stroke=dark, sw=24) + path("M6,66 Q210,58 420,44", stroke=bark, sw=16)
    out += path("M60,60 Q160,52 300,49", stroke="#9A6A3E", sw=4, extra=' opacity="0.8"')
    for x, y, a, c in ((150, 40, -30, "#6CC04A"), (180, 80, 25, "#8ED65E"), (250, 34, -20, "#8ED65E"),
                       (290, 74, 30, "#6CC04A"), (372, 16, -50, "#6CC04A"), (400, 30, 10, "#8ED65E"),
                       (20, 52, -15, "#8ED65E")):
        out += leaf(x, y, a, c)
    save("level/branch.svg", 420, 120, out)


# ---------------------------------------------------------------------------------------------
# Level pieces and hazards
# ---------------------------------------------------------------------------------------------
def write_level():
    # ground: grass on soil, tiles horizontally (600 x 120)
    # The gradient ends in the plain soil colour, so the soil rows below meet it without a seam.
    d = lin("soil", "#A86F42", "#8E5B34")
    out = rect(0, 20, 600, 100, 0, "url(#soil)")
    for x, y in ((60, 70), (170, 95), (260, 60), (380, 88), (470, 66), (560, 100), (120, 108), (320, 110)):
        out += ell(x, y, 10, 6, "#6A4024")
    wave = "M0,34 " + " ".join(f"Q{x+25},{46} {x+50},{34}" for x in range(0, 600, 50)) + " L600,0 L0,0 Z"
    out += path(wave, "#6CC04A") + rect(0, 0, 600, 16, 0, "#8ED65E")
    out += path("M0,1 L600,1", stroke="#3E7A2A", sw=3, cap="butt")
    save("level/ground.svg", 600, 120, out, d)
    # soil without grass, for rows under the ground (600 x 120, tiles both ways)
    out = rect(0, 0, 600, 120, 0, "#8E5B34")
    for x, y in ((60, 30), (170, 75), (260, 40), (380, 98), (470, 56), (560, 20), (120, 100), (320, 14)):
        out += ell(x, y, 10, 6, "#6A4024")
    save("level/soil.svg", 600, 120, out)
    # a square block of the same ground (200 x 200)
    out = rect(2, 2, 196, 196, 18, "url(#soil)", "#4A2C14", 4)
    wave = "M4,40 " + " ".join(f"Q{x+24},{54} {x+48},{40}" for x in range(4, 196, 48)) + " L196,18 Q196,4 182,4 L18,4 Q4,4 4,18 Z"
    out += path(wave, "#6CC04A") + ell(60, 120, 12, 7, "#6A4024") + ell(140, 160, 10, 6, "#6A4024")
    save("level/ground_block.svg", 200, 200, out, d)
    # platform: static stone slab (300 x 50), and a short one (150 x 50)
    for name, w in (("platform", 300), ("platform_short", 150)):
        d = lin("stone", "#B8C2D0", "#8592A6")
        out = rect(3, 3, w - 6, 44, 16, "url(#stone)", "#3C4458", 5)
        out += rect(12, 9, w - 24, 8, 4, "#D8DFEA", extra=' opacity="0.8"')
        for x in range(w // 3, w - 20, w // 3):
            out += path(f"M{x},20 l-6,16", stroke="#5E6A80", sw=3)
        save(f"level/{name}.svg", w, 50, out, d)
    # wooden plank (300 x 35): orange-brown boards with grain and nails
    d = lin("wood", "#E7A25A", "#C07A36")
    out = rect(2, 2, 296, 31, 8, "url(#wood)", "#5A3418", 4)
    out += path("M20,12 Q80,8 140,13 T280,11", stroke="#9A5A26", sw=2.5) + path("M30,24 Q100,28 170,23 T270,25", stroke="#9A5A26", sw=2.5)
    out += ell(200, 18, 10, 4, "none", "#9A5A26", 2.5)
    for x in (16, 284):
        out += circ(x, 17.5, 4, "#6A6A78", "#3A3A48", 2)
    save("level/plank.svg", 300, 35, out, d)
    # spikes: a row of steel triangles on a base, 1 unit high (300 x 100) and a single one (50 x 100)
    def spikes(w, n):
        d = lin("steel", "#E6EAF0", "#8C96A8", 0, 0, 1, 0)
        out = ""
        sw = w / n
        for i in range(n):
            x0 = i * sw
            out += poly([(x0 + 2, 84), (x0 + sw / 2, 6), (x0 + sw - 2, 84)], "url(#steel)", "#2E3444", 4)
            out += path(f"M{f(x0+sw/2)},{14} L{f(x0+sw/2-sw*0.18)},{72}", stroke=WHITE, sw=3, extra=' opacity="0.7"')
        out += rect(2, 78, w - 4, 20, 6, "#5A6478", "#2E3444", 4)
        return out, d
    o, d = spikes(300, 6)
    save("level/spikes.svg", 300, 100, o, d)
    o, d = spikes(50, 1)
    save("level/spike.svg", 50, 100, o, d)
    # water (600 x 200): deep blue with white wave crests
    d = lin("water", "#4FA6F0", "#1F5FB0")
    wave = "M0,30 " + " ".join(f"Q{x+25},{10} {x+50},{30} " for x in range(0, 600, 50)) + "L600,200 L0,200 Z"
    out = path(wave, "url(#water)", "#17437E", 5)
    crest = "M0,30 " + " ".join(f"Q{x+25},{10} {x+50},{30} " for x in range(0, 600, 50))
    out += path(crest, stroke=WHITE, sw=6)
    for y, o in ((80, 0), (130, 25), (175, 10)):
        line_ = f"M{20+o},{y} " + " ".join(f"q20,-10 40,0" for _ in range(3))
        out += path(line_, stroke="#A8D8FF", sw=4, extra=' opacity="0.8"')
        line_ = f"M{320+o},{y} " + " ".join(f"q20,-10 40,0" for _ in range(3))
        out += path(line_, stroke="#A8D8FF", sw=4, extra=' opacity="0.8"')
    save("level/water.svg", 600, 200, out, d)
    # acid (600 x 200): bright yellow-green with bubbles and drips (light, unlike the dark water)
    d = lin("acid", "#C8F24A", "#6CC21E")
    top = "M0,32 " + " ".join(f"L{x+30},{24 if (x//60)%2 else 40} L{x+60},{32}" for x in range(0, 600, 60)) + " L600,200 L0,200 Z"
    out = path(top, "url(#acid)", "#2F5A10", 5)
    for x, y, r in ((60, 90, 16), (120, 150, 10), (200, 70, 9), (260, 130, 20), (350, 90, 12), (420, 160, 14),
                    (480, 80, 18), (550, 140, 11), (30, 170, 9), (310, 180, 8)):
        out += circ(x, y, r, "#E9FF9A", "#2F5A10", 3) + circ(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE)
    for x, y, r in ((90, 14, 8), (300, 10, 10), (520, 16, 7)):
        out += circ(x, y, r, "#DDFF7A", "#2F5A10", 3)
    save("level/acid.svg", 600, 200, out, d)
    save("level/acid_splash.svg", 30, 30,
         path("M15,3 Q25,16 24,20 A9,9 0 0 1 6,20 Q5,16 15,3 Z", "#B8F03A", "#2F5A10", 2.5) + circ(12, 19, 2.5, WHITE))
    # the drawn line: an ink strip (tiles along the line, 40 x 20 = 0.2 units wide), its round cap,
    # and the red danger look shown where the stroke would hit an obstacle
    save("level/line.svg", 40, 20, rect(0, 0, 40, 20, 0, "#2D2440") + rect(0, 4, 40, 4, 0, "#5A4E7A"))
    save("level/line_cap.svg", 20, 20, circ(10, 10, 10, "#2D2440") + circ(8, 7, 3, "#5A4E7A"))
    save("level/line_danger.svg", 40, 20, rect(0, 0, 40, 20, 0, "#E8344A") + rect(0, 4, 40, 4, 0, "#FF8A96")
         + path("M4,16 l8,-12 M24,16 l8,-12", stroke=WHITE, sw=3))
    # ground styles for other landscapes: sand over sandstone, snow over frozen rock (the same
    # tiles and seams as the grass and soil above)
    for style, top, crest, edge, soil, dark, pebble in (
            ("sand", "#F4D58A", "#FBE7AE", "#B8873A", "#D9A95E", "#C28F45", "#A8773A"),
            ("snow", "#F4F9FF", "#FFFFFF", "#8FA6C2", "#7C8CA8", "#66758F", "#55627A")):
        d = lin(f"soil_{style}", soil, dark)
        out = rect(0, 20, 600, 100, 0, f"url(#soil_{style})")
        for x, y in ((60, 70), (170, 95), (260, 60), (380, 88), (470, 66), (560, 100), (120, 108), (320, 110)):
            out += ell(x, y, 10, 6, pebble)
        wave = "M0,34 " + " ".join(f"Q{x+25},{46} {x+50},{34}" for x in range(0, 600, 50)) + " L600,0 L0,0 Z"
        out += path(wave, top) + rect(0, 0, 600, 16, 0, crest)
        out += path("M0,1 L600,1", stroke=edge, sw=3, cap="butt")
        save(f"level/ground_{style}.svg", 600, 120, out, d)
        out = rect(0, 0, 600, 120, 0, dark)
        for x, y in ((60, 30), (170, 75), (260, 40), (380, 98), (470, 56), (560, 20), (120, 100), (320, 14)):
            out += ell(x, y, 10, 6, pebble)
        save(f"level/soil_{style}.svg", 600, 120, out)
    # scenery that stands on the ground and touches nothing: each sprite's bottom edge is its foot
    leaf, leaf_dark = "#5DB84A", "#3E8A32"
    save("level/bush.svg", 220, 120, ell(60, 84, 56, 40, leaf_dark, INK, 5) + ell(160, 84, 56, 40, leaf_dark, INK, 5)
         + ell(110, 66, 70, 56, leaf, INK, 5) + ell(90, 46, 22, 12, "#8ED65E") + rect(10, 112, 200, 8, 4, leaf_dark))
    flower = lambda x, y, c: (path(f"M{x},{y + 12} L{x},120", stroke="#3E8A32", sw=5)
                              + "".join(circ(x + 11 * math.cos(math.radians(a)), y + 11 * math.sin(math.radians(a)), 8, c, INK, 2.5)
                                        for a in range(0, 360, 72)) + circ(x, y, 7, "#FFD23F", INK, 2.5))
    save("level/flowers.svg", 180, 120, flower(32, 52, "#FF6FA8") + flower(92, 30, WHITE) + flower(150, 58, "#9B6BE0")
         + path("M60,120 Q66,96 78,90 M120,120 Q112,100 100,96", stroke="#3E8A32", sw=5))
    save("level/rock.svg", 180, 110, path("M10,106 Q0,60 40,38 Q70,8 112,18 Q162,28 172,72 Q178,100 168,106 Z", "url(#rock)", INK, 5)
         + path("M52,40 Q80,26 104,30", stroke="#D8DFEA", sw=6) + path("M118,60 l-14,22", stroke="#5E6A80", sw=4),
         lin("rock", "#B8C2D0", "#7C879A"))
    cap = lambda x, y, rx, ry: (path(f"M{x - rx},{y} Q{x - rx},{y - ry * 2} {x},{y - ry * 2} Q{x + rx},{y - ry * 2} {x + rx},{y} Z", "#E8344A", INK, 4)
                                + circ(x - rx * 0.4, y - ry * 1.1, rx * 0.18, WHITE) + circ(x + rx * 0.35, y - ry * 0.7, rx * 0.14, WHITE))
    save("level/mushrooms.svg", 140, 120, rect(30, 64, 22, 56, 8, "#FFF1DC", INK, 4) + cap(41, 70, 34, 26)
         + rect(96, 88, 16, 32, 6, "#FFF1DC", INK, 4) + cap(104, 92, 24, 18))
    save("level/cactus.svg", 140, 220, path("M20,110 Q20,80 34,80 Q46,80 46,100 L46,130", stroke=INK, sw=30)
         + path("M20,110 Q20,80 34,80 Q46,80 46,100 L46,130", stroke="#5DB84A", sw=20)
         + path("M118,90 Q118,60 106,60 Q94,60 94,80 L94,110", stroke=INK, sw=30)
         + path("M118,90 Q118,60 106,60 Q94,60 94,80 L94,110", stroke="#5DB84A", sw=20)
         + rect(48, 14, 44, 206, 22, "#5DB84A", INK, 5) + path("M70,30 L70,200", stroke="#3E8A32", sw=4)
         + circ(70, 14, 10, "#FF6FA8", INK, 3))
    save("level/pine.svg", 200, 360, rect(86, 290, 28, 70, 6, "#8E5B34", INK, 5)
         + poly([(100, 10), (170, 130), (30, 130)], "#3E8A32", INK, 5) + poly([(100, 80), (186, 220), (14, 220)], "#3E8A32", INK, 5)
         + poly([(100, 150), (196, 300), (4, 300)], "#3E8A32", INK, 5) + path("M100,40 L76,110 M100,110 L66,200", stroke="#5DB84A", sw=6))
    post = lambda x: rect(x, 14, 26, 106, 6, "#E7A25A", "#5A3418", 4) + poly([(x, 18), (x + 13, 2), (x + 26, 18)], "#E7A25A", "#5A3418", 4)
    save("level/fence.svg", 300, 120, rect(4, 36, 292, 18, 5, "#C07A36", "#5A3418", 4) + rect(4, 80, 292, 18, 5, "#C07A36", "#5A3418", 4)
         + post(10) + post(100) + post(190) + post(264))
    # hint: a dashed stroke to follow, with a pencil at its end (400 x 300)
    out = path("M40,250 C60,80 340,80 360,250", stroke=WHITE, sw=26, extra=' opacity="0.85"')
    out += path("M40,250 C60,80 340,80 360,250", stroke="#3AA0FF", sw=14, extra=' stroke-dasharray="26 18"')
    out += circ(40, 250, 14, "#3AA0FF", WHITE, 5)
    out += g(rect(-10, -60, 24, 80, 4, "#FFC63A", INK, 4) + poly([(-10, 20), (14, 20), (2, 42)], "#F6D7A8", INK, 4)
             + poly([(-2, 34), (6, 34), (2, 42)], INK) + rect(-10, -68, 24, 14, 4, "#FF7A9A", INK, 4),
             "translate(362,200) rotate(-25)")
    save("level/hint.svg", 400, 300, out)


# ---------------------------------------------------------------------------------------------
# Interface (1080 x 1920 reference canvas)
# ---------------------------------------------------------------------------------------------
def star_markup(cx, cy, r, ok=True, gid="gold"):
    if ok:
        out = poly(star_pts(cx, cy, r, r * 0.5), f"url(#{gid})", "#8A4B00", r * 0.09)
        out += poly(star_pts(cx - r * 0.08, cy - r * 0.1, r * 0.55, r * 0.27), "#FFF0A0", extra=' opacity="0.55"')
        return out
    # failed / disabled: a grey star, hollowed, with a crack (differs by shape, not only colour)
    out = poly(star_pts(cx, cy, r, r * 0.5), "#9AA0AE", "#4A4E5C", r * 0.09)
    out += poly(star_pts(cx, cy + r * 0.04, r * 0.55, r * 0.27), "#6C7180")
    out += path(f"M{f(cx-r*0.1)},{f(cy-r*0.95)} L{f(cx+r*0.08)},{f(cy-r*0.4)} L{f(cx-r*0.12)},{f(cy)} "
                f"L{f(cx+r*0.1)},{f(cy+r*0.45)}", stroke="#3A3E4A", sw=r * 0.08)
    return out


GOLD = lin("gold", "#FFE45C", "#FFA91F")


def button(name, w, h, col, dark, icon, badge=False):
    pill = w != h
    r = h / 2 - 8
    out = rect(6, 14, w - 12, h - 20, r, dark)
    out += rect(6, 6, w - 12, h - 20, r, col, INK, 7)
    out += rect(22, 16, w - 44, (h - 20) * 0.3, r * 0.5, WHITE, extra=' opacity="0.25"')
    out += icon
    if badge:  # rewarded: a small "video" badge in the corner
        out += circ(w - 40, 40, 32, "#FF4F7A", INK, 5) + poly([(w - 52, 24), (w - 52, 56), (w - 24, 40)], WHITE)
    save(f"ui/{name}.svg", w, h, out)


def icon_stroke(d, sw=26):
    return path(d, stroke=INK, sw=sw + 12) + path(d, stroke=WHITE, sw=sw)


def icon_fill(shape_fn):
    return shape_fn(INK, 12) + shape_fn(WHITE, 0)


def write_ui():
    # stars: ink bar star (120) and its failed picture; win panel star (240) and its disabled picture;
    # small grid cell stars (64)
    for name, size, ok in (("star", 120, True), ("star_failed", 120, False), ("panel_star", 240, True),
                           ("panel_star_disabled", 240, False), ("cell_star", 64, True),
                           ("cell_star_disabled", 64, False)):
        save(f"ui/{name}.svg", size, size, star_markup(size / 2, size / 2 + size * 0.04, size * 0.46, ok), GOLD if ok else "")
    # ink bar (700 x 60): the track and the fill (filled from the left by the game), an ink drop icon
    save("ui/ink_bar_bg.svg", 700, 60, rect(4, 4, 692, 52, 26, "#E8E2F4", INK, 7) + rect(14, 12, 672, 10, 5, "#C9C0DC"))
    save("ui/ink_bar_fill.svg", 700, 60, rect(4, 4, 692, 52, 26, "url(#ink)", INK, 7) + rect(20, 12, 660, 12, 6, WHITE, extra=' opacity="0.35"'),
         lin("ink", "#5A8CFF", "#3346C8"))
    save("ui/ink_icon.svg", 100, 120, path("M50,8 C58,30 86,56 86,80 A36,36 0 0 1 14,80 C14,56 42,30 50,8 Z", "#4466E8", INK, 7)
         + ell(36, 78, 8, 14, WHITE, extra=' opacity="0.6"'))
    # countdown digits 0..9 (110 x 150): white rounded strokes with a dark outline, no <text>
    digits = {
        0: "M55,26 C28,26 24,56 24,75 C24,94 28,124 55,124 C82,124 86,94 86,75 C86,56 82,26 55,26 Z",
        1: "M36,46 L58,28 L58,122",
        2: "M28,52 C28,20 84,20 84,52 C84,76 46,92 28,122 L86,122",
        3: "M30,40 C44,18 84,22 80,50 C78,66 62,72 50,72 C66,72 84,78 82,98 C80,126 40,128 28,106",
        4: "M68,122 L68,28 L26,92 L88,92",
        5: "M80,28 L36,28 L32,70 C48,60 84,62 84,92 C84,124 42,128 28,106",
        6: "M76,34 C56,20 28,36 28,78 C28,108 42,122 56,122 C72,122 84,110 84,94 C84,76 72,66 56,66 C42,66 32,74 28,86",
        7: "M26,28 L84,28 L46,122",
        8: "M55,72 C30,72 32,28 55,28 C78,28 80,72 55,72 C26,72 26,122 55,122 C84,122 84,72 55,72 Z",
    }
    def glyph(n):
        d = digits[6] if n == 9 else digits[n]
        body = path(d, stroke=INK, sw=34) + path(d, stroke=WHITE, sw=20)
        return g(body, "rotate(180 55 75)") if n == 9 else body
    for n in range(10):
        save(f"ui/digit_{n}.svg", 110, 150, glyph(n))
    # whole seconds 10..MAX_COUNTDOWN: two glyphs side by side on a wider canvas of the same height
    # (the countdown image keeps each picture's aspect, so one and two digits share one height)
    for n in range(10, MAX_COUNTDOWN + 1):
        tens, ones = divmod(n, 10)
        save(f"ui/digit_{n}.svg", 180, 150, g(glyph(tens), "translate(-4 0)") + g(glyph(ones), "translate(74 0)"))
    # countdown clock: the ring behind the digit and its radial fill
    save("ui/timer_bg.svg", 220, 220, circ(110, 110, 100, "#FFF6E0", INK, 9) + rect(96, 2, 28, 18, 6, INK))
    save("ui/timer_fill.svg", 220, 220, circ(110, 110, 86, "#FF9B3D"))
    # tick shown on a win (240)
    save("ui/tick.svg", 240, 240, circ(120, 120, 110, "#38C172", INK, 9) + circ(120, 120, 86, "#52D88A")
         + icon_stroke("M68,124 L104,160 L174,84", 28))
    # panels (900 x 1100): the win panel (green ribbon, sun rays) and the game-over panel (purple, torn ribbon)
    def panel(ribbon, ribbon_dark, torn):
        out = rect(20, 120, 860, 960, 70, "#FFF8EC", INK, 10) + rect(50, 150, 800, 900, 50, "none", "#F0E2C8", 8)
        out += rect(80, 40, 740, 170, 40, ribbon_dark) + rect(80, 30, 740, 160, 40, ribbon, INK, 9)
        if torn:
            out += poly([(80, 110), (20, 60), (40, 130), (0, 150), (80, 180)], ribbon_dark, INK, 8)
            out += poly([(820, 110), (880, 60), (860, 130), (900, 150), (820, 180)], ribbon_dark, INK, 8)
            out += path("M400,70 L430,110 L410,130 L450,170", stroke=INK, sw=7)
        else:
            out += poly([(80, 90), (10, 100), (40, 150), (10, 200), (100, 190)], ribbon_dark, INK, 8)
            out += poly([(820, 90), (890, 100), (860, 150), (890, 200), (800, 190)], ribbon_dark, INK, 8)
            for cx in (250, 450, 650):
                out += poly(star_pts(cx, 108, 30, 14), "#FFE45C", INK, 5)
        out += rect(110, 50, 680, 30, 15, WHITE, extra=' opacity="0.3"')
        return out
    save("ui/panel_win.svg", 900, 1100, panel("#45C46C", "#2E9450", False))
    save("ui/panel_gameover.svg", 900, 1100, panel("#8A63D2", "#634099", True))
    save("ui/panel_small.svg", 800, 600, rect(14, 14, 772, 572, 60, "#FFF8EC", INK, 10) + rect(44, 44, 712, 512, 40, "none", "#F0E2C8", 8))
    save("ui/panel_eye.svg", 120, 120, circ(60, 60, 52, WHITE, INK, 8) + circ(60, 60, 22, "#1E1420") + circ(52, 52, 8, WHITE))
    save("ui/dim.svg", 108, 192, rect(0, 0, 108, 192, 0, "#1A1428", extra=' opacity="0.6"'))
    # buttons
    B = 200
    tri = lambda col, sw: poly([(78, 58), (78, 138), (142, 98)], col, col if sw else None, sw)
    button("btn_play", 420, 200, "#45C46C", "#2E9450",
           poly([(170, 52), (170, 140), (252, 96)], WHITE, INK, 10) if False else
           poly([(180, 50), (180, 142), (262, 96)], INK, INK, 14) + poly([(180, 50), (180, 142), (262, 96)], WHITE, WHITE, 2))
    button("btn_next", B, B, "#45C46C", "#2E9450", icon_stroke("M60,94 L136,94 M104,62 L138,94 L104,126", 22))
    button("btn_restart", B, B, "#FF9B3D", "#C96D1E",
           icon_stroke("M140,80 A44,44 0 1 0 144,112", 22) + poly([(124, 52), (158, 88), (118, 96)], INK, INK, 10)
           + poly([(124, 52), (158, 88), (118, 96)], WHITE))
    button("btn_skip", B, B, "#3AA0FF", "#1F6FC0",
           tri(INK, 12) + poly([(62, 62), (62, 134), (108, 98)], WHITE) + poly([(104, 62), (104, 134), (150, 98)], INK, INK, 12)
           + poly([(104, 62), (104, 134), (150, 98)], WHITE), badge=True)
    bulb = lambda col, sw: (circ(100, 84, 36, col, col if sw else None, sw) + rect(82, 112, 36, 30, 8, col, col if sw else None, sw))
    button("btn_hint", B, B, "#FFC928", "#C99A10", bulb(INK, 12) + bulb(WHITE, 0) + path("M86,126 h28 M86,136 h28", stroke=INK, sw=5), badge=True)
    house = lambda col, sw: poly([(100, 44), (152, 92), (138, 92), (138, 146), (62, 146), (62, 92), (48, 92)], col, col if sw else None, sw)
    button("btn_menu", B, B, "#9B6BE0", "#6E44B0", house(INK, 12) + house(WHITE, 0) + rect(88, 112, 24, 34, 4, "#9B6BE0"))
    spk = lambda col, sw: poly([(50, 78), (74, 78), (106, 50), (106, 146), (74, 118), (50, 118)], col, col if sw else None, sw)
    button("btn_sound_on", B, B, "#2EC4B6", "#1B8A80", spk(INK, 12) + spk(WHITE, 0)
           + icon_stroke("M124,74 Q140,98 124,122", 12) + icon_stroke("M140,58 Q168,98 140,138", 12))
    button("btn_sound_off", B, B, "#8C93A6", "#5E6478", spk(INK, 12) + spk(WHITE, 0)
           + icon_stroke("M124,78 L160,118 M160,78 L124,118", 12))
    cart = lambda col, sw: poly([(56, 66), (156, 66), (142, 122), (72, 122)], col, col if sw else None, sw)
    button("btn_shop", B, B, "#FF6FA8", "#C9407A", icon_stroke("M34,50 L54,56 L74,122 L140,122", 12)
           + cart(INK, 12) + cart(WHITE, 0) + path("M90,78 L94,110 M122,78 L118,110", stroke="#FF6FA8", sw=6)
           + circ(82, 146, 12, WHITE, INK, 6) + circ(134, 146, 12, WHITE, INK, 6))
    button("btn_close", 140, 140, "#F0524F", "#B02E2C", icon_stroke("M46,40 L94,88 M94,40 L46,88", 20))
    # gem (100)
    gem = poly([(20, 38), (36, 16), (64, 16), (80, 38), (50, 86)], "url(#gem)", INK, 6)
    gem += poly([(20, 38), (80, 38), (50, 86)], "#4FC3FF", extra=' opacity="0.55"') + poly([(36, 16), (50, 38), (64, 16)], "#E0F6FF", extra=' opacity="0.8"')
    save("ui/gem.svg", 100, 100, gem, lin("gem", "#9BE8FF", "#3A7BFF"))
    save("ui/price_tag.svg", 240, 90, rect(6, 6, 228, 78, 39, "#FFF8EC", INK, 7) + g(gem, "translate(14,10) scale(0.7)"), lin("gem", "#9BE8FF", "#3A7BFF"))
    # level grid cells (240): open (blue), passed (green, with a check badge), locked (grey, with a padlock)
    def cell(col, dark, extra=""):
        return rect(8, 16, 224, 216, 40, dark) + rect(8, 8, 224, 216, 40, col, INK, 8) + rect(28, 22, 184, 40, 20, WHITE, extra=' opacity="0.25"') + extra
    save("ui/cell_open.svg", 240, 240, cell("#3AA0FF", "#1F6FC0"))
    save("ui/cell_passed.svg", 240, 240, cell("#45C46C", "#2E9450", circ(200, 40, 30, "#FFE45C", INK, 6) + path("M186,40 l10,10 l18,-20", stroke=INK, sw=7)))
    lock = rect(76, 104, 88, 76, 16, "#FFD23F", INK, 8) + path("M96,104 v-22 a24,24 0 0 1 48,0 v22", stroke=INK, sw=14) + circ(120, 136, 9, INK) + rect(116, 136, 8, 24, 3, INK)
    save("ui/cell_locked.svg", 240, 240, cell("#A2A8B8", "#6E7486", lock))
    save("ui/lock.svg", 120, 120, g(lock, "translate(-60,-70)"))
    # skin cards (320 x 420): card, selected mark, select button, lock cover
    save("ui/skin_card.svg", 320, 420, rect(8, 16, 304, 396, 40, "#C9B8E8") + rect(8, 8, 304, 396, 40, "#FFF8EC", INK, 8)
         + rect(24, 24, 272, 270, 28, "#E8F4FF"))
    save("ui/skin_selected.svg", 110, 110, circ(55, 55, 48, "#38C172", INK, 7) + icon_stroke("M32,56 L48,72 L78,40", 12))
    save("ui/skin_select_btn.svg", 240, 90, rect(6, 12, 228, 72, 36, "#1F6FC0") + rect(6, 6, 228, 72, 36, "#3AA0FF", INK, 7)
         + icon_stroke("M92,42 L110,58 L146,24", 10))
    save("ui/skin_lock.svg", 272, 270, rect(0, 0, 272, 270, 28, "#2D2440", extra=' opacity="0.55"') + g(lock, "translate(16,-8)"))
    # the preview card of the menu (230 x 470): a screen for the clip (210 x 374 from 10, 10) above
    # a strip for the game's name; and its round play button (84)
    save("ui/preview_card.svg", 230, 470, rect(6, 14, 218, 450, 30, "#C9B8E8") + rect(6, 6, 218, 450, 30, "#FFF8EC", INK, 7)
         + rect(10, 10, 210, 374, 22, "#2D2440"))
    save("ui/btn_preview_play.svg", 84, 84, circ(42, 46, 36, "#2E9450") + circ(42, 42, 36, "#45C46C", INK, 6)
         + poly([(34, 26), (34, 58), (60, 42)], WHITE, INK, 5))
    # progress bars of the level counters (600 x 50)
    save("ui/progress_bg.svg", 600, 50, rect(4, 4, 592, 42, 21, "#E8E2F4", INK, 6))
    save("ui/progress_fill.svg", 600, 50, rect(4, 4, 592, 42, 21, "#FFC928", INK, 6) + rect(16, 10, 568, 8, 4, WHITE, extra=' opacity="0.4"'))
    # backgrounds (1080 x 1920): the level's is calm and pale so the pieces stand out; the menu's is warmer
    clouds = lambda y, x, s: g(ell(0, 0, 110, 40, WHITE) + ell(-50, -20, 60, 44, WHITE) + ell(40, -30, 70, 52, WHITE), f"translate({x},{y}) scale({s})")
    hills = (path("M0,1600 Q270,1450 540,1560 T1080,1520 L1080,1920 L0,1920 Z", "#CDEBC0") +
             path("M0,1720 Q300,1600 620,1700 T1080,1680 L1080,1920 L0,1920 Z", "#B3DFA3"))
    save("ui/bg_level.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + clouds(300, 220, 1.0) + clouds(560, 820, 0.8)
         + clouds(980, 380, 0.6) + hills, lin("sky", "#BFE6FF", "#FFF7E6"))
    # other landscapes for the levels, in the same calm style: dusk, evening, desert, snow, forest
    sun = lambda x, y, r, c, edge: circ(x, y, r, c, edge, 10)
    def far_hills(c1, c2, y1=1600, y2=1720):
        return (path(f"M0,{y1} Q270,{y1 - 150} 540,{y1 - 40} T1080,{y1 - 80} L1080,1920 L0,1920 Z", c1) +
                path(f"M0,{y2} Q300,{y2 - 120} 620,{y2 - 20} T1080,{y2 - 40} L1080,1920 L0,1920 Z", c2))
    save("ui/bg_level_dusk.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + sun(760, 1180, 150, "#FFD07A", "#FFB04F")
         + g(clouds(0, 0, 1.0), "translate(240,420)").replace(WHITE, "#FFE3EC") + g(clouds(0, 0, 0.7), "translate(860,760)").replace(WHITE, "#FFE3EC")
         + far_hills("#D9A7C7", "#C48FB6"), lin("sky", "#F7A8B8", "#FFE2B8"))
    stars = "".join(circ(x, y, r, "#FFF6C8") for x, y, r in ((120, 220, 5), (300, 140, 4), (520, 260, 6), (700, 120, 4), (880, 300, 5),
                                                             (980, 160, 3), (200, 560, 4), (420, 700, 3), (640, 520, 5), (940, 640, 4),
                                                             (80, 900, 3), (760, 980, 4), (340, 1100, 3), (1000, 1120, 5)))
    save("ui/bg_level_evening.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + stars
         + circ(840, 760, 100, "#FFF3C4") + circ(885, 725, 90, "#7483C4")
         + far_hills("#5A78A0", "#4A6890"), lin("sky", "#7483C4", "#AEB9E4"))
    dunes = (path("M0,1560 Q300,1400 600,1520 T1080,1480 L1080,1920 L0,1920 Z", "#F2D79C") +
             path("M0,1700 Q380,1580 700,1690 T1080,1660 L1080,1920 L0,1920 Z", "#E8C47E"))
    save("ui/bg_level_desert.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + sun(260, 520, 130, "#FFF1A8", "#FFD95C")
         + g(clouds(0, 0, 0.6), "translate(820,360)") + dunes, lin("sky", "#9FD8F0", "#FFF1D0"))
    peaks = (poly([(-40, 1700), (260, 1180), (420, 1420), (620, 1100), (900, 1500), (1120, 1300), (1120, 1920), (-40, 1920)], "#A9B8D6")
             + poly([(260, 1180), (310, 1270), (270, 1250), (230, 1290), (200, 1280)], WHITE)
             + poly([(620, 1100), (690, 1220), (640, 1190), (590, 1230), (560, 1200)], WHITE)
             + path("M0,1720 Q300,1620 620,1700 T1080,1680 L1080,1920 L0,1920 Z", "#E4EEF8"))
    flakes = "".join(circ(x, y, r, WHITE, extra=' opacity="0.85"') for x, y, r in ((140, 260, 9), (380, 180, 7), (610, 330, 10), (860, 210, 8),
                                                                                  (240, 620, 7), (720, 700, 9), (980, 540, 7), (480, 900, 8)))
    save("ui/bg_level_snow.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + flakes + peaks, lin("sky", "#B9CDEA", "#EEF4FB"))
    pines = lambda c, y, xs, s: "".join(g(poly([(0, -200), (70, -40), (30, -40), (90, 60), (-90, 60), (-30, -40), (-70, -40)], c),
                                          f"translate({x},{y}) scale({s})") for x in xs)
    save("ui/bg_level_forest.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + clouds(300, 260, 0.9) + clouds(640, 840, 0.7)
         + pines("#9CCB9A", 1500, (60, 250, 470, 690, 900, 1060), 1.2) + pines("#7DB57E", 1640, (150, 380, 600, 820, 1000), 1.4)
         + path("M0,1760 Q300,1680 620,1740 T1080,1720 L1080,1920 L0,1920 Z", "#6CA86E"), lin("sky", "#C8EAD8", "#F4F8E6"))
    rays = "".join(poly([(540, 700), (540 + 1400 * math.cos(math.radians(a)), 700 + 1400 * math.sin(math.radians(a))),
                         (540 + 1400 * math.cos(math.radians(a + 10)), 700 + 1400 * math.sin(math.radians(a + 10)))],
                        WHITE, extra=' opacity="0.18"') for a in range(0, 360, 20))
    flowers = "".join(g(circ(0, -14, 9, c) + circ(13, -4, 9, c) + circ(8, 12, 9, c) + circ(-8, 12, 9, c) + circ(-13, -4, 9, c) + circ(0, 0, 8, "#FFD23F"),
                        f"translate({x},{y})") for x, y, c in ((120, 1760, "#FF6FA8"), (330, 1820, WHITE), (760, 1780, "#FF6FA8"), (960, 1840, WHITE), (560, 1870, "#9B6BE0")))
    save("ui/bg_menu.svg", 1080, 1920, rect(0, 0, 1080, 1920, 0, "url(#sky)") + rays + circ(540, 700, 160, "#FFE27A", "#FFC93F", 12)
         + clouds(320, 200, 1.1) + clouds(460, 900, 0.9) + hills.replace("#CDEBC0", "#9ED68A").replace("#B3DFA3", "#7CC66A") + flowers,
         lin("sky", "#8FD3FF", "#FFE9C2"))


if __name__ == "__main__":
    write_capybara()
    write_bees()
    write_level()
    write_ui()
    print(f"{len(written)} sprites written under {OUT}")
