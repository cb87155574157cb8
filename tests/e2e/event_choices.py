#!/usr/bin/env python3
"""Where the event screen's choices are, read from the screen.

Reads the screen that `Xvfb -fbdir DIR` keeps in DIR/Xvfb_screen0 and the game
window's place on it. For "first" and "last", finds the first choice's panel (selected
when the event shows up: burnt orange when open, grey when locked), works out from its
place and the columns how many choices the event has, and prints the screen point at the
middle of the choice asked for, "X Y"; exit 1 when no selected choice shows:
  event_choices.py FILE WINDOW_X WINDOW_Y WINDOW_W WINDOW_H first|last
"selected-at X Y" exits 0 when the choice whose middle shows at screen point (X, Y) is
the selected one:
  event_choices.py FILE WINDOW_X WINDOW_Y WINDOW_W WINDOW_H selected-at X Y
"""
import struct
import sys

from screen_shows_game import CANVAS_H, CANVAS_W, image_in_window, near

BURNT_ORANGE = (156, 85, 23)
GRAY = (149, 165, 166)
DARK_GRAY = (52, 73, 94)
# The first row's top and the number of columns, for each number of choices.
FIRST_ROW = {2: (495, 1), 3: (455, 1), 4: (415, 2), 5: (375, 2), 6: (455, 2), 7: (415, 2)}


class Screen:
    def __init__(self, path, wx, wy, ww, wh):
        self.path = path
        self.data = None  # the screen file, read once
        self.wx, self.wy = wx, wy
        self.ix, self.iy, self.iw, self.ih = image_in_window(ww, wh)

    def to_screen(self, x, y):
        return (self.wx + self.ix + x * self.iw // CANVAS_W, self.wy + self.iy + y * self.ih // CANVAS_H)

    def colour_at(self, x, y):
        sx, sy = self.to_screen(x, y)
        if self.data is None:
            with open(self.path, "rb") as f:
                self.data = f.read()
        fields = struct.unpack(">25I", self.data[:100])
        header_size, bytes_per_line, byte_order, colours = fields[0], fields[12], fields[7], fields[19]
        at = header_size + 12 * colours + sy * bytes_per_line + 4 * sx
        (pixel,) = struct.unpack(("<" if byte_order == 0 else ">") + "I", self.data[at:at + 4])
        return pixel & 0xFFFFFF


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
    if which == "selected-at":
        # Whether the choice whose middle shows at screen point (X, Y) is the selected one:
        # its fill below the text, 25 canvas pixels lower, is burnt orange.
        px, py = int(sys.argv[7]), int(sys.argv[8])
        cx = (px - screen.wx - screen.ix) * CANVAS_W // screen.iw
        cy = (py - screen.wy - screen.iy) * CANVAS_H // screen.ih
        hits = sum(near(screen.colour_at(cx + dx, cy + 25), BURNT_ORANGE, 8) for dx in range(-200, 200, 20))
        print(f"{hits} of 20 samples burnt orange")
        return 0 if hits >= 5 else 1
    # When the event shows up its first choice is selected: burnt orange when open, grey
    # when locked, at the top of the left column.
    # Between a panel's left border and its number badge only its fill shows, for more
    # than 50 pixels down.
    def fill_at(y):
        return any(all(near(screen.colour_at(50, y + dy), c, 8) for dy in (0, 8, 16)) for c in (BURNT_ORANGE, GRAY))

    selected = [y for y in range(300, 760, 3) if fill_at(y)]
    if not selected:
        print("no selected choice")
        return 1
    top = selected[0]
    # Two columns leave a gap of background between x 785 and 814.
    columns = 2 if near(screen.colour_at(800, top + 20), DARK_GRAY, 8) else 1
    candidates = [n for n, (first, cols) in FIRST_ROW.items() if cols == columns and 0 <= top - first <= 16]
    if not candidates:
        print(f"no layout has its first choice at y {top} in {columns} columns")
        return 1
    # Where two layouts share the first row (4 and 7), a fourth row tells them apart.
    n = candidates[0]
    if len(candidates) > 1:
        fourth = 415 + 82 * 3 + 35
        n = 7 if not near(screen.colour_at(50, fourth), DARK_GRAY, 8) else 4
    x, y, width = panel(n, 0 if which == "first" else n - 1)
    sx, sy = screen.to_screen(x + width // 2, y + 35)
    print(f"{sx} {sy}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
