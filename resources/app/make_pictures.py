#!/usr/bin/env python3
"""Writes the shell's pictures (program icon, splash picture, tip bulb) as PNG
files with the standard library only. Run it again after changing a picture
here; the PNG files are kept in the repository. The tool bar and the page
pictures are drawn by resources/pictures/make_pictures.cpp."""
import math
import struct
import zlib

MAGENTA = (255, 0, 255)


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def ring(x, y, cx, cy, outer, inner):
    d = math.hypot(x - cx, y - cy)
    return inner <= d <= outer


def icon(x, y):
    if ring(x, y, 15.5, 15.5, 15, 8):
        return (40, 90, 170)
    if ring(x, y, 15.5, 15.5, 6, 0):
        return (200, 120, 40)
    return (230, 230, 230)


def splash(x, y):
    w, h = 420, 260
    base = (30 + 60 * y // h, 60 + 70 * y // h, 110 + 80 * y // h)
    for cx, cy, r_out, r_in in ((110, 130, 90, 55), (110, 130, 48, 25), (270, 95, 60, 38), (300, 195, 45, 0),
                                (205, 215, 30, 14)):
        if ring(x, y, cx, cy, r_out, r_in):
            return (210, 215, 225) if r_in else (230, 160, 60)
    if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
        return (15, 25, 50)
    return base


def bulb(x, y):
    if ring(x, y, 16, 14, 11, 0):
        return (250, 220, 60)
    if 11 <= x <= 21 and 25 <= y <= 31:
        return (140, 140, 140)
    return (255, 255, 255)


write_png("anulex.png", 32, 32, icon)
write_png("splash.png", 420, 260, splash)
write_png("tip_bulb.png", 32, 32, bulb)
