#!/usr/bin/env python3
"""Draws the preview pictures of the report sections (resources/report).

Each picture is a small sketch of the section as the report writes it: the
heading, then its table with a shaded header row and columns in the table's
proportions; the layout section shows a plate with parts above its tables.
Only the standard library is used, so the pictures can be drawn again
anywhere: python3 scripts/draw-report-previews.py
"""
import os
import struct
import zlib

W, H = 220, 150
WHITE = (255, 255, 255)
PAGE_EDGE = (160, 160, 160)
INK = (40, 40, 40)
TEXT = (150, 150, 150)
BORDER = (0, 0, 255)
SHADE = (192, 192, 192)
PLATE = (255, 0, 0)
PART = (0, 0, 255)
PART_FILL = (170, 200, 255)


class Picture:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(H, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(W, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.fill(x0, y0, x1, y0 + 1, colour)
        self.fill(x0, y1 - 1, x1, y1, colour)
        self.fill(x0, y0, x0 + 1, y1, colour)
        self.fill(x1 - 1, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour, hole=0, edge=None):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if not (0 <= x < W and 0 <= y < H):
                    continue
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if hole <= d <= r:
                    outline = edge is not None and (d > r - 1.2 or (hole > 0 and d < hole + 1.2))
                    self.px[y][x] = edge if outline else colour

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def page():
    p = Picture()
    p.frame(0, 0, W, H, PAGE_EDGE)
    return p


def heading(p, y, length):
    p.fill(10, y, 10 + length, y + 5, INK)
    return y + 11


def table(p, y, widths, rows, aligns):
    """A bordered table; widths are the report's relative widths."""
    left, right = 10, W - 10
    total = float(sum(widths))
    edges = [left]
    for w in widths:
        edges.append(edges[-1] + int(round(w / total * (right - left))))
    edges[-1] = right
    row_h = 9
    bottom = y + row_h * (rows + 1)
    p.fill(left, y, right, y + row_h, SHADE)
    for r in range(rows + 2):
        p.fill(left, y + r * row_h, right, y + r * row_h + 1, BORDER)
    for x in edges:
        p.fill(x, y, x + 1, bottom + 1, BORDER)
    for r in range(rows + 1):
        ty = y + r * row_h + 3
        colour = INK if r == 0 else TEXT
        for i in range(len(widths)):
            cell = edges[i + 1] - edges[i] - 4
            length = max(2, int(cell * (0.7 if r == 0 else 0.5 + 0.1 * ((r + i) % 4))))
            if aligns[i] == "r":
                x0 = edges[i + 1] - 2 - length
            else:
                x0 = edges[i] + 2
            p.fill(x0, ty, x0 + length, ty + 3, colour)
    return bottom + 6


def titled_table(heading_length, widths, aligns, rows):
    p = page()
    y = heading(p, 10, heading_length)
    table(p, y, widths, rows, aligns)
    return p


def each_layout():
    p = page()
    p.frame(30, 8, 190, 78, PLATE)
    for cx, cy, r, hole in ((62, 43, 28, 13), (122, 43, 28, 13), (170, 30, 14, 0), (170, 62, 12, 0)):
        p.disc(cx, cy, r, PART_FILL, hole, PART)
    for cx, cy in ((62, 43), (122, 43)):
        p.disc(cx, cy, 9, PART_FILL, 0, PART)
    y = heading(p, 86, 90)
    y = table(p, y, [100], 0, "l")
    table(p, y - 2, [30, 25, 15, 40], 2, "lrrl")
    return p


PICTURES = {
    162: titled_table(60, [10, 10, 7, 9, 10, 54], "lrrrrl", 4),
    163: titled_table(90, [15, 15, 15, 15, 15, 25], "lrrrrl", 4),
    164: each_layout(),
    165: titled_table(100, [10, 18, 10, 10, 15, 30], "llrrrr", 5),
    166: titled_table(64, [50, 50], "ll", 10),
    167: titled_table(60, [10, 9, 9, 7, 9, 10, 44], "lrrrrrl", 4),
    168: titled_table(88, [15, 10, 10, 15, 12, 13, 25], "lrrrrrl", 4),
    169: titled_table(58, [10, 8, 8, 6, 9, 9, 20], "lrrrrrl", 5),
    170: titled_table(76, [15, 10, 10, 7, 15, 33], "lrrrrl", 5),
    171: titled_table(100, [50, 50], "ll", 12),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "report")
    os.makedirs(folder, exist_ok=True)
    names = []
    for ident, picture in sorted(PICTURES.items()):
        name = "preview-%d.png" % ident
        with open(os.path.join(folder, name), "wb") as f:
            f.write(picture.png())
        names.append(name)
    with open(os.path.join(folder, "report_previews.qrc"), "w") as f:
        f.write("<RCC>\n  <qresource prefix=\"/report\">\n")
        for name in names:
            f.write("    <file>%s</file>\n" % name)
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
