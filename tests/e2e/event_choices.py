#!/usr/bin/env python3
"""Where the event screen's choices are, read from the screen.

Reads the screen that `Xvfb -fbdir DIR` keeps in DIR/Xvfb_screen0 and the game
window's place on it, finds the selected choice's panel (burnt orange when it is open,
grey when it is locked) and from its place and width works out how many choices the
event has, then prints the screen point at the middle of the choice asked for:
  event_choices.py FILE WINDOW_X WINDOW_Y WINDOW_W WINDOW_H first|last|selected
Prints "X Y"; exit 1 when no selected choice shows.
"""
import sys

from frame_shows_picture import read_region
from screen_shows_game import CANVAS_H, CANVAS_W, image_in_window, near

BURNT_ORANGE = (156, 85, 23)
GRAY = (149, 165, 166)
DARK_BROWN = (92, 64, 51)
# The first row's top and the number of columns, for each number of choices.
FIRST_ROW = {2: (495, 1), 3: (455, 1), 4: (415, 2), 5: (375, 2), 6: (455, 2), 7: (415, 2)}


class Screen:
    def __init__(self, path, wx, wy, ww, wh):
        self.path = path
        self.wx, self.wy = wx, wy
        self.ix, self.iy, self.iw, self.ih = image_in_window(ww, wh)

    def to_screen(self, x, y):
        return (self.wx + self.ix + x * self.iw // CANVAS_W, self.wy + self.iy + y * self.ih // CANVAS_H)

    def colour_at(self, x, y):
        sx, sy = self.to_screen(x, y)
        counts = read_region(self.path, sx, sy, 1, 1)
        return next(iter(counts))


def panel(n, index):
    top, columns = FIRST_ROW[n]
    rows = n if columns == 1 else (n + 1) // 2
    width = 1520 if columns == 1 else 745
    column = index // rows
    row = index - column * rows
    return 40 + column * (width + 30), top + 82 * row, width


def main():
    screen = Screen(sys.argv[1], *(int(v) for v in sys.argv[2:6]))
    which = sys.argv[6]
    # Down the left column, inside the panels, right of the number badges.
    selected = [y for y in range(300, 760, 3)
                if any(near(screen.colour_at(400, y), c, 8) for c in (BURNT_ORANGE, GRAY))]
    if not selected:
        print("no selected choice")
        return 1
    top = selected[0]
    colour = BURNT_ORANGE if near(screen.colour_at(400, top + 20), BURNT_ORANGE, 8) else GRAY
    columns = 1 if near(screen.colour_at(1300, top + 20), colour, 8) else 2
    # The selected panel's top within a few pixels: find the first row it belongs to.
    candidates = [n for n, (first, cols) in FIRST_ROW.items()
                  if cols == columns and any(0 <= top - (first + 82 * r) <= 12 for r in range(4))]
    if not candidates:
        print(f"no layout has a choice at y {top} in {columns} columns")
        return 1
    # Where two layouts share the first row (4 and 7), a fourth row tells them apart.
    n = candidates[0]
    if len(candidates) > 1:
        fourth = 415 + 82 * 3 + 35
        n = 7 if 7 in candidates and not near(screen.colour_at(400, fourth), (52, 73, 94), 8) else min(candidates)
    if which == "selected":
        x, y = 400, top + 25
    else:
        x, y, width = panel(n, 0 if which == "first" else n - 1)
        x, y = x + width // 2, y + 35
    sx, sy = screen.to_screen(x, y)
    print(f"{sx} {sy}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
