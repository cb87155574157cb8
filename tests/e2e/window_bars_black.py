#!/usr/bin/env python3
"""Whether the parts of the game's window outside the scaled canvas are black.

Reads the screen that `Xvfb -fbdir DIR` keeps in DIR/Xvfb_screen0 and the game
window's place on it, works out where the 1600 x 1000 canvas sits in the window
(scaled to fit, its shape kept, centred) and checks that every pixel of the bars
beside it (or above and below it) is black:
  window_bars_black.py FILE WINDOW_X WINDOW_Y WINDOW_W WINDOW_H
Exit 0 when they are (or the window has the canvas's shape and no bars); prints
what it saw.
"""
import sys

from frame_shows_picture import read_region
from screen_shows_game import image_in_window


def bars(width, height):
    ix, iy, iw, ih = image_in_window(width, height)
    if iw < width:
        return [(0, 0, ix, height), (ix + iw, 0, width - ix - iw, height)]
    return [(0, 0, width, iy), (0, iy + ih, width, height - iy - ih)]


def main():
    path = sys.argv[1]
    wx, wy, ww, wh = (int(v) for v in sys.argv[2:6])
    ok = True
    for x, y, w, h in bars(ww, wh):
        if w <= 0 or h <= 0:
            continue
        counts = read_region(path, wx + x, wy + y, w, h)
        black = counts.get(0, 0)
        good = black == w * h
        ok = ok and good
        print(f"bar at ({wx + x},{wy + y}) {w} x {h}: {black / (w * h):.0%} black")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
