"""Reading the game's screenshots in end-to-end scripts, with nothing beyond Python itself.

    import sys; sys.path.insert(0, "<tests/e2e>"); import png_tools
    img = png_tools.read_png("shot.png")
    box = png_tools.colour_box(img, (0xFF, 0x9B, 0x3D), tolerance=12)
"""
import struct
import zlib


class Image:
    def __init__(self, width, height, bpp, rows):
        self.width, self.height, self.bpp, self.rows = width, height, bpp, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * self.bpp:x * self.bpp + 3])


def read_png(path):
    """An 8-bit RGB or RGBA, non-interlaced PNG as rows of bytes."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, f"{path}: unexpected PNG form"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return Image(w, h, bpp, rows)


def matches(img, x, y, colour, tolerance):
    row, o = img.rows[y], x * img.bpp
    return all(abs(row[o + k] - colour[k]) <= tolerance for k in range(3))


def colour_rows(img, colour, tolerance=12, min_count=3, top=0.0):
    """The rows (from `top`, a fraction of the height) with at least min_count pixels of colour."""
    return [y for y in range(int(top * img.height), img.height)
            if sum(1 for x in range(img.width) if matches(img, x, y, colour, tolerance)) >= min_count]


def colour_box(img, colour, tolerance=12):
    """(left, top, right, bottom) of every pixel of `colour`, or None when there is none."""
    xs, ys = [], []
    for y in range(img.height):
        for x in range(img.width):
            if matches(img, x, y, colour, tolerance):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)
