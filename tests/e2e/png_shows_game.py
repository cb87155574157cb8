#!/usr/bin/env python3
"""Whether a screenshot (a PNG file, 8 bits a channel, RGB or RGBA) shows the game.

The travel screen's ocean-blue background, the gold borders of its panels and the
dark grey of its status panels must each cover a share of the picture:
  png_shows_game.py FILE
Exit 0 when they do; prints what it saw. Reads the PNG with the standard library
alone.
"""
import struct
import sys
import zlib

# (what, colour, least share of the picture)
COLOURS = [
    ("ocean-blue background", (41, 128, 185), 0.02),
    ("gold panel borders", (255, 215, 0), 0.005),
    ("dark grey panels", (52, 73, 94), 0.02),
]


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise SystemExit(f"unsupported PNG: depth {depth}, colour type {colour_type}, interlace {interlace}")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 0:
            rows.append(line)
            previous = line
            continue
        if kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
            rows.append(line)
            previous = line
            continue
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    counts = {}
    for line in rows:
        for x in range(0, width * channels, channels):
            pixel = (line[x], line[x + 1], line[x + 2])
            counts[pixel] = counts.get(pixel, 0) + 1
    total = width * height
    ok = True
    for what, colour, least in COLOURS:
        share = sum(n for p, n in counts.items() if all(abs(a - b) <= 12 for a, b in zip(p, colour))) / total
        good = share >= least
        ok = ok and good
        print(f"{what}: {share:.1%} of the {width} x {height} screenshot{'' if good else f', wanted {least:.1%}'}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
