#!/usr/bin/env python3
"""Whether a rectangle of an Xvfb screen shows a picture rather than a flat fill.

Reads the screen that `Xvfb -fbdir DIR` keeps in DIR/Xvfb_screen0 (an XWD image,
updated as the server draws) and looks at the rectangle X Y W H in screen pixels:
  frame_shows_picture.py FILE X Y W H
Exit 0 when the rectangle holds at least 16 colours and no colour covers more than
half of it, so neither an undrawn (black) window nor a one-colour placeholder passes;
exit 1 otherwise. Prints what it saw.
"""
import struct
import sys


def read_region(path, x0, y0, width, height):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
    screen_width, screen_height, byte_order = fields[4], fields[5], fields[7]
    colours = fields[19]
    if bits_per_pixel != 32:
        raise SystemExit(f"expected a 32-bit screen, got {bits_per_pixel} bits per pixel")
    if x0 < 0 or y0 < 0 or x0 + width > screen_width or y0 + height > screen_height:
        raise SystemExit(f"rectangle outside the {screen_width} x {screen_height} screen")
    start = header_size + 12 * colours
    order = "<" if byte_order == 0 else ">"
    counts = {}
    for y in range(y0, y0 + height):
        row = start + y * bytes_per_line + 4 * x0
        for (pixel,) in struct.iter_unpack(order + "I", data[row:row + 4 * width]):
            pixel &= 0xFFFFFF
            counts[pixel] = counts.get(pixel, 0) + 1
    return counts


def main():
    path = sys.argv[1]
    x0, y0, width, height = (int(v) for v in sys.argv[2:6])
    counts = read_region(path, x0, y0, width, height)
    top_colour, top_count = max(counts.items(), key=lambda item: item[1])
    share = top_count / (width * height)
    print(f"{len(counts)} colours, the commonest #{top_colour:06x} on {share:.0%}")
    return 0 if len(counts) >= 16 and share <= 0.5 else 1


if __name__ == "__main__":
    sys.exit(main())
