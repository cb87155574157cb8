#!/usr/bin/env python3
"""Whether the game's bottom row (the status panels and the key hints) shows on screen.

Reads the screen that `Xvfb -fbdir DIR` keeps in DIR/Xvfb_screen0 and the game
window's place on it, works out where the 1600 x 1000 canvas sits in the window
(scaled to fit, its shape kept, centred), and looks for the colours those parts are
drawn in at their places:
  screen_shows_game.py FILE WINDOW_X WINDOW_Y WINDOW_W WINDOW_H
Exit 0 when every part shows; prints what it saw.
"""
import sys

from frame_shows_picture import read_region

CANVAS_W, CANVAS_H = 1600, 1000
GOLD = (255, 215, 0)
BRIGHT_YELLOW = (241, 196, 15)
DARK_GRAY = (52, 73, 94)

# (what, canvas rectangle x y w h, colour, least share of the rectangle in that colour)
PARTS = [
    ("Resources panel fill", (40, 900, 400, 40), DARK_GRAY, 0.5),
    ("Party Status panel fill", (530, 910, 600, 30), DARK_GRAY, 0.5),
    ("status panels' bottom border", (20, 944, 1560, 6), GOLD, 0.3),
    ("Controls panel's right border", (1579, 770, 6, 170), GOLD, 0.3),
    ("key hints in the Controls panel", (1170, 815, 410, 50), BRIGHT_YELLOW, 0.01),
]


def image_in_window(width, height):
    if width * CANVAS_H <= height * CANVAS_W:
        w, h = width, width * CANVAS_H // CANVAS_W
    else:
        w, h = height * CANVAS_W // CANVAS_H, height
    return (width - w) // 2, (height - h) // 2, w, h


def near(pixel, colour, tolerance=24):
    r, g, b = (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF
    return all(abs(a - c) <= tolerance for a, c in zip((r, g, b), colour))


def main():
    path = sys.argv[1]
    wx, wy, ww, wh = (int(v) for v in sys.argv[2:6])
    ix, iy, iw, ih = image_in_window(ww, wh)
    ok = True
    for what, (x, y, w, h), colour, least in PARTS:
        sx0 = wx + ix + x * iw // CANVAS_W
        sy0 = wy + iy + y * ih // CANVAS_H
        sx1 = wx + ix + ((x + w) * iw + CANVAS_W - 1) // CANVAS_W
        sy1 = wy + iy + ((y + h) * ih + CANVAS_H - 1) // CANVAS_H
        counts = read_region(path, sx0, sy0, sx1 - sx0, sy1 - sy0)
        total = sum(counts.values())
        matching = sum(n for pixel, n in counts.items() if near(pixel, colour))
        share = matching / total
        good = share >= least
        ok = ok and good
        print(f"{what}: {share:.0%} of screen ({sx0},{sy0})-({sx1},{sy1}) in {colour}"
              f"{'' if good else f', wanted {least:.0%}'}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
