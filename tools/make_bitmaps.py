#!/usr/bin/env python3
"""Draws the IDE's run-time bitmaps and writes them as 24-bit BMP files.

Usage: tools/make_bitmaps.py [OUTPUT_ROOT]   (default: the checkout root)

Writes bmp/toolbar/*.bmp and bmp/hardware/toggleswitch{On,Off}.bmp. Only the
standard library is used and the output is byte-for-byte deterministic, so
re-running the script on a clean checkout changes nothing.
"""

import os
import struct
import sys

SIZE = 16

# Plain 24-bit BMPs carry no transparency, so every picture is drawn on the
# GTK default window colour to blend into the toolbar and the hardware page.
BG = (246, 245, 244)

K = (0, 0, 0)
WHITE = (255, 255, 255)
LGREY = (200, 200, 200)
GREY = (128, 128, 128)
DGREY = (70, 70, 70)
BLUE = (30, 80, 200)
DBLUE = (10, 30, 110)
LBLUE = (170, 210, 250)
YELLOW = (250, 210, 70)
DYELLOW = (210, 160, 30)
BROWN = (150, 95, 40)
RED = (210, 30, 30)
GREEN = (30, 170, 50)
DGREEN = (10, 100, 20)


class Canvas:
    """A SIZE x SIZE RGB picture; (0, 0) is the top-left pixel."""

    def __init__(self, w=SIZE, h=SIZE):
        self.w, self.h = w, h
        self.pix = [[BG] * w for _ in range(h)]

    def px(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.pix[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def box(self, x0, y0, x1, y1, fill, edge=K):
        """Filled rectangle with a one-pixel outline."""
        self.rect(x0, y0, x1, y1, edge)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)

    def where(self, inside, c):
        """Paints every pixel whose centre (x + .5, y + .5) satisfies inside."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.pix[y][x] = c

    def disc(self, cx, cy, r, c):
        self.where(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def poly(self, pts, c):
        """Filled polygon (even-odd rule), vertices in pixel coordinates."""
        def inside(x, y):
            odd = False
            j = len(pts) - 1
            for i in range(len(pts)):
                (xi, yi), (xj, yj) = pts[i], pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd
        self.where(inside, c)

    def outline(self, fill, edge):
        """Recolours the border pixels of every fill-coloured area with edge."""
        inner = [[self.pix[y][x] == fill for x in range(self.w)] for y in range(self.h)]
        for y in range(self.h):
            for x in range(self.w):
                if inner[y][x] and any(not (0 <= x + dx < self.w and 0 <= y + dy < self.h)
                                       or not inner[y + dy][x + dx]
                                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.pix[y][x] = edge

    def outlined_poly(self, pts, fill, edge=K):
        """Polygon with a one-pixel edge on its own border."""
        shape = Canvas(self.w, self.h)
        shape.poly(pts, fill)
        shape.outline(fill, edge)
        for y in range(self.h):
            for x in range(self.w):
                if shape.pix[y][x] != BG:
                    self.pix[y][x] = shape.pix[y][x]

    def art(self, rows, palette, ox=0, oy=0):
        """Overlays a character picture; '.' leaves the pixel as it is."""
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != ".":
                    self.px(ox + x, oy + y, palette[ch])

    def mirrored(self):
        m = Canvas(self.w, self.h)
        m.pix = [list(reversed(row)) for row in self.pix]
        return m

    def greyed(self):
        """The disabled look: every drawn pixel turned into a pale grey."""
        g = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c = self.pix[y][x]
                if c != BG:
                    lum = (c[0] * 299 + c[1] * 587 + c[2] * 114) // 1000
                    v = 150 + lum * 85 // 255
                    c = (v, v, v)
                g.pix[y][x] = c
        return g

    def bmp_bytes(self):
        """A bottom-up 24-bit BI_RGB BMP with a BITMAPINFOHEADER."""
        stride = (self.w * 3 + 3) & ~3
        data = bytearray()
        for row in reversed(self.pix):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            line += b"\0" * (stride - len(line))
            data += line
        header_size = 14 + 40
        file_header = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data),
                           2835, 2835, 0, 0)
        return file_header + info + bytes(data)


# ---- shared shapes ----

def page(c, x0, y0, x1, y1, fold=3, text=False):
    """A sheet of paper with its top-right corner folded; optional text lines."""
    c.poly([(x0, y0), (x1 + 1 - fold, y0), (x1 + 1, y0 + fold), (x1 + 1, y1 + 1), (x0, y1 + 1)], K)
    c.poly([(x0 + 1, y0 + 1), (x1 + 1 - fold, y0 + 1), (x1, y0 + fold), (x1, y1), (x0 + 1, y1)],
           WHITE)
    # the folded-over corner
    for i in range(fold):
        c.px(x1 + 1 - fold + i, y0 + i, K)
        c.px(x1 - fold + 1, y0 + i, K)
        c.rect(x1 - fold + 2, y0 + i, x1 - fold + 1 + i, y0 + i, LGREY)
    c.rect(x1 - fold + 1, y0 + fold, x1, y0 + fold, K)
    if text:
        for y in range(y0 + 3, y1 - 1, 2):
            right = x1 - 2 if y > y0 + fold else x1 - fold - 1
            c.rect(x0 + 2, y, right, y, GREY)


def play_triangle(c, x0, y0, x1, y1, fill=GREEN):
    c.outlined_poly([(x0, y0), (x1 + 1, (y0 + y1 + 1) / 2), (x0, y1 + 1)], fill, DGREEN)


# ---- the pictures ----

def draw_new():
    c = Canvas()
    page(c, 2, 0, 13, 15, fold=4)
    c.art(["..y..",
           "y.y.y",
           ".yyy.",
           "yyyyy",
           ".yyy.",
           "y.y.y",
           "..y.."], {"y": DYELLOW}, 4, 6)
    return c


def draw_open():
    c = Canvas()
    c.art(["................",
           "................",
           ".kkkk...........",
           "kyyyyk..........",
           "kyyyyykkkkkkk...",
           "kyyyyyyyyyyyyk..",
           "kyyyyyyyyyyyyk..",
           "kyykkkkkkkkkkkkk",
           "kyykoooooooooook",
           "kykoooooooooook.",
           "kykoooooooooook.",
           "kkoooooooooook..",
           "kkoooooooooook..",
           "kkkkkkkkkkkkk...",
           "................",
           "................"], {"k": K, "y": YELLOW, "o": DYELLOW})
    return c


def draw_save():
    c = Canvas()
    c.art(["................",
           ".kkkkkkkkkkkkkk.",
           ".kbbwwwwwwwwbbk.",
           ".kbbwggggggwbbk.",
           ".kbbwwwwwwwwbbk.",
           ".kbbwggggggwbbk.",
           ".kbbwwwwwwwwbbk.",
           ".kbbbbbbbbbbbbk.",
           ".kbbbbbbbbbbbbk.",
           ".kbbllllllllbbk.",
           ".kbblddlllllbbk.",
           ".kbblddlllllbbk.",
           ".kbblddlllllbbk.",
           ".kbbllllllllbbk.",
           ".kkkkkkkkkkkkkk.",
           "................"],
          {"k": K, "b": BLUE, "w": WHITE, "g": GREY, "l": LGREY, "d": DGREY})
    return c


def draw_print():
    c = Canvas()
    c.box(4, 0, 11, 6, WHITE)                       # paper going in
    c.rect(5, 2, 10, 2, GREY)
    c.rect(5, 4, 9, 4, GREY)
    c.box(1, 5, 14, 11, LGREY)                      # printer body
    c.rect(2, 10, 13, 10, GREY)
    c.px(12, 7, GREEN)
    c.px(11, 7, GREEN)
    c.rect(4, 9, 11, 9, K)                          # paper slot
    c.box(4, 11, 11, 15, WHITE)                     # printed sheet
    c.rect(5, 13, 10, 13, GREY)
    return c


def draw_find():
    c = Canvas()
    c.poly([(9.5, 11), (11, 9.5), (15.5, 14), (14, 15.5)], BROWN)   # handle
    c.disc(6.5, 6.5, 6.0, K)
    c.disc(6.5, 6.5, 4.6, LBLUE)
    c.art(["ww.",
           "w..",
           "..."], {"w": WHITE}, 3, 3)
    return c


def draw_cut():
    c = Canvas()
    palette = {"d": DGREY, "l": LGREY, "k": K, "r": RED}
    c.art(["...d.......d....",
           "...dl.....ld....",
           "....dl...ld.....",
           "....dl...ld.....",
           ".....dl.ld......",
           ".....dl.ld......",
           "......dkd.......",
           ".......k........",
           "......dkd.......",
           ".....rr.rr......",
           "..rrrr...rrrr...",
           ".rr..r...r..rr..",
           ".r...r...r...r..",
           ".r...r...r...r..",
           ".rr.rr...rr.rr..",
           "..rrr.....rrr..."], palette)
    return c


def draw_copy():
    c = Canvas()
    page(c, 0, 0, 9, 11, text=True)
    page(c, 6, 4, 15, 15, text=True)
    return c


def draw_paste():
    c = Canvas()
    c.box(0, 2, 11, 15, BROWN)                      # clipboard
    c.box(3, 0, 8, 3, LGREY)                        # clip
    c.rect(4, 1, 7, 1, DGREY)
    page(c, 5, 5, 15, 15, text=True)
    return c


def draw_undo():
    c = Canvas()
    c.art(["................",
           "....b...........",
           "...bb...........",
           "..bbb...........",
           ".bbbbbbbbbbb....",
           ".bbbbbbbbbbbbb..",
           "..bbb.......bbb.",
           "...bb........bbb",
           "....b.........bb",
           "..............bb",
           "..............bb",
           ".............bbb",
           "............bbb.",
           "..........bbbb..",
           ".......bbbbbb...",
           ".......bbbb....."], {"b": BLUE})
    return c


def draw_redo():
    return draw_undo().mirrored()


def text_lines(c, x0):
    for y in (2, 6, 10, 14):
        c.rect(x0, y, 15 if y != 10 else 12, y, K)


SEMICOLON = [".xxx",
             ".xxx",
             ".xxx",
             "....",
             "....",
             ".xxx",
             ".xxx",
             ".xxx",
             "..xx",
             "..x.",
             ".x.."]


def draw_cs():
    c = Canvas()
    text_lines(c, 6)
    c.art(SEMICOLON, {"x": DGREEN}, 0, 2)
    return c


def draw_us():
    c = Canvas()
    text_lines(c, 6)
    c.art(SEMICOLON, {"x": LGREY}, 0, 2)
    for i in range(11):                             # red strike through the semicolons
        c.px(i // 2, 12 - i, RED)
        c.px(i // 2 + 1, 12 - i, RED)
    return c


def draw_assemble():
    c = Canvas()
    play_triangle(c, 3, 1, 13, 14)
    return c


def draw_to_cursor():
    c = Canvas()
    c.rect(0, 7, 5, 8, GREEN)                       # arrow shaft
    c.rect(0, 6, 5, 6, DGREEN)
    c.rect(0, 9, 5, 9, DGREEN)
    play_triangle(c, 5, 2, 10, 13)
    c.rect(13, 2, 13, 13, K)                        # text cursor (I-beam)
    c.rect(12, 1, 14, 1, K)
    c.rect(12, 14, 14, 14, K)
    return c


def down_triangle(c, top, colour):
    """A solid down-pointing triangle, 10 wide and 5 high, whose top row is at top."""
    for i in range(5):
        c.rect(3 + i, top + i, 12 - i, top + i, colour)


def target_dot(c):
    c.box(6, 12, 9, 15, DGREY)


def draw_auto_trace():
    c = Canvas()
    down_triangle(c, 0, BLUE)                       # stepping on and on
    down_triangle(c, 5, BLUE)
    target_dot(c)
    return c


def draw_trace():
    c = Canvas()
    c.rect(7, 0, 8, 6, BLUE)                        # shaft
    c.poly([(3, 6), (13, 6), (8, 11)], BLUE)        # head
    target_dot(c)
    return c


def draw_step_over():
    c = Canvas()
    c.art(["................",
           "................",
           ".....bbbbbb.....",
           "...bbbbbbbbbb...",
           "..bbb......bbb..",
           ".bbb........bb..",
           ".bb.........bb..",
           ".bb.......bbbbbb",
           ".bb........bbbb.",
           ".bb.........bb.."], {"b": BLUE})
    target_dot(c)
    return c


def draw_pause():
    c = Canvas()
    c.box(3, 2, 6, 13, BLUE, DBLUE)
    c.box(9, 2, 12, 13, BLUE, DBLUE)
    return c


def draw_reload():
    c = Canvas()
    cx, cy = 8.0, 8.0

    def ring(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        gap = x > cx and y < cy - 0.5 and (x - cx) > (cy - y) * 0.3
        return 3.2 ** 2 <= d2 <= 6.0 ** 2 and not gap
    c.where(ring, GREEN)
    c.poly([(8, 0), (8, 7), (13.5, 3.5)], GREEN)   # head at the top, turning clockwise
    c.outline(GREEN, DGREEN)                        # a darker rim reads on a pale toolbar
    return c


def draw_rewind():
    c = Canvas()
    c.box(1, 2, 3, 13, BLUE, DBLUE)                 # "back to the start" bar
    c.outlined_poly([(9, 2), (9, 14), (3, 8)], BLUE, DBLUE)
    c.outlined_poly([(15, 2), (15, 14), (9, 8)], BLUE, DBLUE)
    return c


def draw_switch(on):
    """A slide switch seen from the front; the knob is up when on."""
    c = Canvas()
    c.box(3, 0, 12, 15, DGREY)                      # housing
    c.rect(5, 2, 10, 13, K)                         # slot
    c.box(5, 2, 10, 7, WHITE, GREY)                 # knob, ridged for the thumb
    c.rect(6, 4, 9, 4, LGREY)
    c.rect(6, 6, 9, 6, LGREY)
    if not on:
        c.pix.reverse()                             # knob slid down; the housing is symmetric
    return c


# File names are exactly those the program opens; order is the toolbar order.
PICTURES = [
    ("toolbar/new.bmp", draw_new),
    ("toolbar/open.bmp", draw_open),
    ("toolbar/save.bmp", draw_save),
    ("toolbar/print.bmp", draw_print),
    ("toolbar/find.bmp", draw_find),
    ("toolbar/cut.bmp", draw_cut),
    ("toolbar/cutDis.bmp", lambda: draw_cut().greyed()),
    ("toolbar/copy.bmp", draw_copy),
    ("toolbar/copyDis.bmp", lambda: draw_copy().greyed()),
    ("toolbar/paste.bmp", draw_paste),
    ("toolbar/pasteDis.bmp", lambda: draw_paste().greyed()),
    ("toolbar/undo.bmp", draw_undo),
    ("toolbar/redo.bmp", draw_redo),
    ("toolbar/CS.bmp", draw_cs),
    ("toolbar/US.bmp", draw_us),
    ("toolbar/assemble.bmp", draw_assemble),
    ("toolbar/toCursor.bmp", draw_to_cursor),
    ("toolbar/autoTrace.bmp", draw_auto_trace),
    ("toolbar/stepOver.bmp", draw_step_over),
    ("toolbar/trace.bmp", draw_trace),
    ("toolbar/pause.bmp", draw_pause),
    ("toolbar/reload.bmp", draw_reload),
    ("toolbar/rewind.bmp", draw_rewind),
    ("hardware/toggleswitchOn.bmp", lambda: draw_switch(True)),
    ("hardware/toggleswitchOff.bmp", lambda: draw_switch(False)),
]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "..")
    for name, draw in PICTURES:
        path = os.path.join(root, "bmp", *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(draw().bmp_bytes())
    print("wrote %d bitmaps under %s" % (len(PICTURES), os.path.join(os.path.normpath(root), "bmp")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
