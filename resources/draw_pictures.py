#!/usr/bin/env python3
"""Draws Vorelle's pictures: a ball of yarn with two knitting needles.

Writes the program icon as PNG files at the usual sizes and as raw RGBA
bytes for the window (48 x 48, no image decoder needed at start), and the About
picture as a 108 x 96 PPM, which `convert about.ppm about.jpg` (ImageMagick)
turns into the JPEG the About window shows. Pure Python, no libraries.
"""
import math
import struct
import sys
import zlib

YARN = (196, 62, 92)
YARN_DARK = (142, 34, 66)
YARN_LIGHT = (232, 128, 150)
NEEDLE = (150, 112, 70)
NEEDLE_TIP = (90, 64, 40)


def over(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def sample(x, y):
    """Colour and coverage of the picture at (x, y) in the unit square."""
    colour, alpha = (0, 0, 0), 0.0
    # two needles crossing behind the ball
    for (x0, y0, x1, y1) in ((0.12, 0.95, 0.92, 0.08), (0.05, 0.30, 0.97, 0.78)):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        d = math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))
        if d < 0.035:
            colour, alpha = (NEEDLE_TIP if t > 0.9 or t < 0.04 else NEEDLE), 1.0
    # the ball
    cx, cy, r = 0.5, 0.52, 0.34
    d = math.hypot(x - cx, y - cy)
    if d < r:
        shade = 0.75 + 0.25 * (1 - d / r)
        base = tuple(c * shade for c in YARN)
        # strands wound around the ball
        u, v = (x - cx) / r, (y - cy) / r
        for angle, phase in ((0.6, 0.0), (-0.9, 0.5), (2.0, 0.25)):
            w = u * math.cos(angle) + v * math.sin(angle)
            if abs(math.sin((w * 5.5 + phase) * math.pi)) < 0.22:
                base = YARN_DARK
        if math.hypot(u + 0.35, v + 0.4) < 0.25:
            base = over(base, YARN_LIGHT, 0.6)
        colour, alpha = base, 1.0
    # a loose end of yarn
    if abs(y - (0.86 + 0.04 * math.sin(x * 14))) < 0.018 and 0.55 < x < 0.95:
        colour, alpha = YARN, 1.0
    return colour, alpha


def render(width, height, background=None, ss=4):
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            acc, cov = [0.0, 0.0, 0.0], 0.0
            for a in range(ss):
                for b in range(ss):
                    c, al = sample((i + (a + 0.5) / ss) / width, (j + (b + 0.5) / ss) / height)
                    acc = [s + ch * al for s, ch in zip(acc, c)]
                    cov += al
            n = ss * ss
            alpha = cov / n
            colour = [s / cov if cov else 0 for s in acc]
            if background is not None:
                colour = over(background, colour, alpha)
                alpha = 1.0
            row.append((*[int(round(ch)) for ch in colour], int(round(alpha * 255))))
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    h, w = len(rows), len(rows[0])
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_rgba(path, rows):
    """Raw RGBA bytes, row by row: the window icon, shown without any decoder."""
    with open(path, "wb") as f:
        f.write(bytes(v for row in rows for px in row for v in px))


def write_ppm(path, rows):
    h, w = len(rows), len(rows[0])
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (w, h) + bytes(v for row in rows for px in row for v in px[:3]))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for size in (16, 32, 48, 64, 128, 256):
        write_png(f"{out}/icon-{size}.png", render(size, size))
    write_rgba(f"{out}/icon-48.rgba", render(48, 48))
    write_ppm(f"{out}/about.ppm", render(108, 96, background=(236, 233, 216)))
