#!/usr/bin/env python3
"""Draws Tolvane's icon and writes it as tolvane.ico: a 32x32 and a 16x16 image of 16
colours (4 bits per pixel). The picture says what the tool does: a header page with a
tick on it, an arrow, and a panel of code lines. With --png it writes one of the two
images as a PNG instead, for the Linux desktop's icon theme.

Usage: make_icon.py [output path]            (default: tolvane.ico beside this script)
       make_icon.py --png 16|32 output path
"""
import os
import struct
import sys
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, NAVY, SILVER, GRAY, LIME, YELLOW, BLUE, AQUA, WHITE = 0, 2, 4, 7, 8, 10, 11, 12, 14, 15
CLEAR = None


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right + 1):
            self.put(x, top, colour)
            self.put(x, bottom, colour)
        for y in range(top, bottom + 1):
            self.put(left, y, colour)
            self.put(right, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for w in range(width):
                self.put(x, y + w, colour)


def page(c, left, top, right, bottom, fold):
    """A sheet with its top-right corner folded down."""
    c.fill(left, top, right, bottom, WHITE)
    c.frame(left, top, right, bottom, BLACK)
    for i in range(fold):
        for j in range(fold - i):
            c.put(right - j, top + i, CLEAR)
    c.line(right - fold, top, right, top + fold, BLACK)
    c.fill(right - fold, top + 1, right - fold, top + fold, BLACK)
    c.line(right - fold, top + fold, right, top + fold, BLACK)
    for i in range(1, fold):
        c.line(right - fold + 1, top + i, right - fold + i, top + i, SILVER)


def draw_32():
    c = Canvas(32)
    page(c, 1, 1, 17, 22, 5)
    for y in (5, 8):
        c.line(4, y, 10, y, GRAY)
    # The tick: the header's declarations are chosen.
    c.line(4, 13, 7, 17, GREEN, 2)
    c.line(7, 17, 14, 8, GREEN, 2)
    # The arrow to the code.
    c.fill(3, 25, 15, 26, BLUE)
    for i in range(4):
        c.line(15 + i, 22 + i, 15 + i, 29 - i, BLUE)
    # The generated code: a dark panel of lines.
    c.fill(20, 10, 31, 31, NAVY)
    c.frame(20, 10, 31, 31, BLACK)
    for y, length, colour in ((13, 8, LIME), (16, 6, AQUA), (19, 7, YELLOW), (22, 5, AQUA),
                              (25, 8, LIME), (28, 6, AQUA)):
        c.line(22, y, 22 + length - 1, y, colour)
    return c


def draw_16():
    c = Canvas(16)
    page(c, 0, 0, 8, 10, 2)
    c.line(1, 5, 3, 7, GREEN)
    c.line(1, 6, 3, 8, GREEN)
    c.line(3, 7, 7, 2, GREEN)
    c.line(3, 8, 7, 3, GREEN)
    c.fill(1, 13, 6, 13, BLUE)
    for i in range(3):
        c.line(6 + i, 11 + i, 6 + i, 15 - i, BLUE)
    c.fill(10, 3, 15, 15, NAVY)
    c.frame(10, 3, 15, 15, BLACK)
    for y, colour in ((6, LIME), (9, AQUA), (12, YELLOW)):
        c.line(11, y, 14, y, colour)
    return c


def image_bytes(canvas):
    size = canvas.size
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour_row = (size * 4 + 31) // 32 * 4
    mask_row = (size + 31) // 32 * 4
    colours = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):  # bottom-up
        row = canvas.pixels[y]
        bits = bytearray(colour_row)
        mbits = bytearray(mask_row)
        for x, colour in enumerate(row):
            index = BLACK if colour is CLEAR else colour
            bits[x // 2] |= index << (0 if x % 2 else 4)
            if colour is CLEAR:
                mbits[x // 8] |= 0x80 >> (x % 8)
        colours += bits
        mask += mbits
    return header + palette + bytes(colours) + bytes(mask)


def icon_bytes(canvases):
    images = [image_bytes(c) for c in canvases]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for canvas, image in zip(canvases, images):
        out += struct.pack("<BBBBHHII", canvas.size, canvas.size, 16, 0, 1, 4, len(image),
                           offset)
        offset += len(image)
    return out + b"".join(images)


def png_bytes(canvas):
    """The canvas as an 8-bit RGBA PNG; the icon's transparent pixels stay transparent."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    rows = bytearray()
    for row in canvas.pixels:
        rows.append(0)  # filter type: none
        for colour in row:
            rows += bytes(4) if colour is CLEAR else bytes(PALETTE[colour] + (255,))
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


DRAWINGS = {"32": draw_32, "16": draw_16}


def main():
    args = sys.argv[1:]
    if args[:1] == ["--png"]:
        if len(args) != 3 or args[1] not in DRAWINGS:
            sys.exit(__doc__)
        data, path = png_bytes(DRAWINGS[args[1]]()), args[2]
    else:
        if len(args) > 1:
            sys.exit(__doc__)
        here = os.path.dirname(os.path.abspath(__file__))
        path = args[0] if args else os.path.join(here, "tolvane.ico")
        data = icon_bytes([draw_32(), draw_16()])
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
