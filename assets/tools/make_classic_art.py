#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the built-in classic art as XPM strips: mines.xpm, numbers.xpm, smily.xpm.

Every picture is drawn below as ASCII art, one character per pixel, with the
palette in PALETTE. In overlay art '.' is transparent, so a glyph can be laid
on one of the generated tile backgrounds (raised, flat, red).

Usage:  python3 assets/tools/make_classic_art.py [output-dir]
The output directory defaults to the assets folder (the parent of this
script's folder). The XPM files it writes are committed; run this again only
after changing the drawings here.
"""

import os
import sys

PALETTE = {
    ' ': '#C0C0C0',  # button-face grey
    'W': '#FFFFFF',  # bevel light, mine highlight
    'D': '#808080',  # bevel shadow, grid line, digit 8
    'K': '#000000',  # black: mine, flag pole, outlines, digit 7
    'R': '#FF0000',  # red: flag, exploded ground, cross, digit 3, lit segment
    'r': '#500000',  # dim red: unlit counter segment
    'B': '#0000FF',  # digit 1
    'G': '#008000',  # digit 2
    'N': '#000080',  # digit 4
    'M': '#800000',  # digit 5
    'T': '#008080',  # digit 6
    'Y': '#FFFF00',  # face
}

T = 16  # cell tile size


def grid(w, h, ch=' '):
    return [[ch] * w for _ in range(h)]


def parse(art):
    rows = [line for line in art.strip('\n').split('\n')]
    width = max(len(r) for r in rows)
    return [list(r.ljust(width, '.')) for r in rows]


def overlay(img, art, dx=0, dy=0):
    for y, row in enumerate(parse(art)):
        for x, ch in enumerate(row):
            if ch != '.':
                img[y + dy][x + dx] = ch
    return img


def centred(img, art, cx, cy, shift=(0, 0)):
    """Lay art so that its middle falls on (cx, cy); halves round down."""
    a = parse(art)
    h, w = len(a), len(a[0])
    return overlay(img, art, cx - w // 2 + shift[0], cy - h // 2 + shift[1])


# ---------------------------------------------------------------- cell tiles

def raised():
    """Grey tile with a 2-px light top-left and dark bottom-right bevel; the
    corners split along the anti-diagonal as on a 3-D button."""
    img = grid(T, T)
    for y in range(T):
        for x in range(T):
            if x < 2 or y < 2 or x >= T - 2 or y >= T - 2:
                img[y][x] = 'W' if x + y < T - 1 else 'D'
    return img


def flat(fill=' '):
    """Opened tile: a 1-px dark line on top and left, so that an opened area
    shows a grid."""
    img = grid(T, T, fill)
    for i in range(T):
        img[0][i] = 'D'
        img[i][0] = 'D'
    return img


# Laid at (2, 2) on a raised tile: the pole stands on column 8.
# Laid at (2, 2) on a raised tile, so the pole stands on column 8.
FLAG = """
....RRK....
..RRRRK....
RRRRRRK....
RRRRRRK....
..RRRRK....
....RRK....
......K....
......K....
.....KKK...
...KKKKKKK.
..KKKKKKKKK
"""

QUESTION = """
..#####..
.#######.
###...###
###...###
.....####
....####.
...####..
...###...
.........
...###...
...###...
""".replace('#', 'K')

# 13 x 13, middle at (6, 6)
MINE = """
......K......
......K......
..K.KKKKK.K..
...KKKKKKK...
..KKWWKKKKK..
..KKWWKKKKK..
KKKKKKKKKKKKK
..KKKKKKKKK..
..KKKKKKKKK..
...KKKKKKK...
..K.KKKKK.K..
......K......
......K......
"""

# red X laid over the mine on the wrong-flag tile, 13 x 13
CROSS = """
RR.........RR
RRR.......RRR
.RRR.....RRR.
..RRR...RRR..
...RRR.RRR...
....RRRRR....
.....RRR.....
....RRRRR....
...RRR.RRR...
..RRR...RRR..
.RRR.....RRR.
RRR.......RRR
RR.........RR
"""

# Bold digits 9 x 11, vertical strokes 3 px, bars 2 px.
DIGITS = {
    1: """
...###...
..####...
.#####...
######...
...###...
...###...
...###...
...###...
...###...
#########
#########
""",
    2: """
.#######.
#########
###...###
......###
....####.
..#####..
.####....
####.....
###......
#########
#########
""",
    3: """
########.
#########
......###
......###
..######.
..######.
......###
......###
......###
#########
########.
""",
    4: """
.....###.
....####.
...#####.
..######.
.###.###.
###..###.
#########
#########
.....###.
.....###.
.....###.
""",
    5: """
#########
#########
###......
###......
########.
#########
......###
......###
###...###
#########
.#######.
""",
    6: """
.#######.
#########
###...###
###......
########.
#########
###...###
###...###
###...###
#########
.#######.
""",
    7: """
#########
#########
......###
.....###.
.....###.
....###..
....###..
...###...
...###...
...###...
...###...
""",
    8: """
.#######.
#########
###...###
###...###
.#######.
.#######.
###...###
###...###
###...###
#########
.#######.
""",
}

DIGIT_COLOUR = {1: 'B', 2: 'G', 3: 'R', 4: 'N', 5: 'M', 6: 'T', 7: 'K', 8: 'D'}

# Middle of a raised tile's face (inside the bevel) and of a flat tile
# (right of and below its grid line).
RAISED_MID = (7, 7)
FLAT_MID = (8, 8)


def cell_tiles():
    tiles = []
    tiles.append(raised())                                        # 0 covered
    tiles.append(overlay(raised(), FLAG, 2, 2))                   # 1 flag
    tiles.append(centred(raised(), QUESTION, *RAISED_MID))        # 2 "?"
    tiles.append(centred(flat('R'), MINE, *FLAT_MID))             # 3 exploded
    wrong = centred(flat(), MINE, *FLAT_MID)
    tiles.append(centred(wrong, CROSS, *FLAT_MID))                # 4 wrong flag
    tiles.append(centred(flat(), MINE, *FLAT_MID))                # 5 mine
    # The pressed "?" sits one pixel lower right, like a pressed button face.
    tiles.append(centred(flat(), QUESTION, *RAISED_MID, shift=(1, 1)))  # 6
    for n in range(8, 0, -1):                                     # 7..14
        art = DIGITS[n].replace('#', DIGIT_COLOUR[n])
        tiles.append(centred(flat(), art, *FLAT_MID))
    tiles.append(flat())                                          # 15 empty
    assert len(tiles) == 16
    return tiles


# ------------------------------------------------------------ counter digits

DW, DH = 13, 23

# Segment masks on the 13 x 23 digit, each a tapered bar 3 px thick whose
# ends are cut at 45 degrees so that neighbouring segments meet along a
# diagonal dark seam.
def _segments():
    segs = {k: set() for k in 'abcdefg'}
    for i in range(3):                      # i = 0 is the outer edge
        for x in range(2 + i, 11 - i):
            segs['a'].add((x, 1 + i))       # top
            segs['d'].add((x, 21 - i))      # bottom
        for y in range(2 + i, 11 - i):
            segs['f'].add((1 + i, y))       # upper left
            segs['b'].add((11 - i, y))      # upper right
        for y in range(12 + i, 21 - i):
            segs['e'].add((1 + i, y))       # lower left
            segs['c'].add((11 - i, y))      # lower right
    for x in range(3, 10):                  # middle: pointed at both ends
        segs['g'].add((x, 10))
        segs['g'].add((x, 12))
    for x in range(2, 11):
        segs['g'].add((x, 11))
    return segs


SEGMENTS = _segments()

LIT = {
    0: 'abcdef', 1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc',
    5: 'afgcd', 6: 'afgedc', 7: 'abc', 8: 'abcdefg', 9: 'abcdfg',
}


def counter_digit(lit):
    img = grid(DW, DH, 'K')
    for name, pixels in SEGMENTS.items():
        for x, y in pixels:
            img[y][x] = 'R' if name in lit else 'r'
    return img


def counter_digits():
    images = [counter_digit('g'), counter_digit('')]     # 0 minus, 1 blank
    images += [counter_digit(LIT[d]) for d in range(9, -1, -1)]  # 2..11
    assert len(images) == 12
    return images


# --------------------------------------------------------------------- faces

FW, FH = 17, 18

FACE = """
......KKKKK......
....KKYYYYYKK....
...KYYYYYYYYYK...
..KYYYYYYYYYYYK..
.KYYYYYYYYYYYYYK.
.KYYYYYYYYYYYYYK.
KYYYYYYYYYYYYYYYK
KYYYYYYYYYYYYYYYK
KYYYYYYYYYYYYYYYK
KYYYYYYYYYYYYYYYK
KYYYYYYYYYYYYYYYK
.KYYYYYYYYYYYYYK.
.KYYYYYYYYYYYYYK.
..KYYYYYYYYYYYK..
...KYYYYYYYYYK...
....KKYYYYYKK....
......KKKKK......
"""

FACES = [
    # 0 normal
    """
.................
.................
.................
.................
.................
.....KK...KK.....
.....KK...KK.....
.................
.................
.................
....K.......K....
.....K.....K.....
......KKKKK......
""",
    # 1 won: dark glasses with arms to the rim, broad grin
    """
.................
.................
.................
.................
.................
.KKKKKKKKKKKKKKK.
...KKKKK.KKKKK...
...KWKKK.KWKKK...
....KKK...KKK....
.................
...K.........K...
....K.......K....
.....KKKKKKK.....
""",
    # 2 lost: crossed-out eyes, frown
    """
.................
.................
.................
.................
....K.K...K.K....
.....K.....K.....
....K.K...K.K....
.................
.................
.................
.................
......KKKKK......
.....K.....K.....
....K.......K....
""",
    # 3 button held: wide eyes, open round mouth
    """
.................
.................
.................
.................
.....KK...KK.....
.....KK...KK.....
.....KK...KK.....
.................
.................
.......KKK.......
......K...K......
......K...K......
......K...K......
.......KKK.......
""",
    # 4 second normal face: a wink and a lopsided smile
    """
.................
.................
.................
.................
.................
..........KK.....
....KKK...KK.....
.................
.................
.................
............K....
....K......K.....
.....KKKKKK......
""",
]


def faces():
    images = []
    for art in FACES:
        img = grid(FW, FH)
        overlay(img, FACE)
        overlay(img, art)
        images.append(img)
    # the open mouth is dark inside
    for x in (7, 8, 9):
        for y in (10, 11, 12):
            images[3][y][x] = 'K'
    assert len(images) == 5
    return images


# ---------------------------------------------------------------------- XPM

def strip(images):
    h = len(images[0])
    out = []
    for y in range(h):
        out.append(''.join(''.join(img[y]) for img in images))
    return out


def write_xpm(path, name, images, palette=PALETTE):
    rows = strip(images)
    used = sorted({c for r in rows for c in r}, key=list(palette).index)
    lines = ['/* XPM */', '/* SPDX-License-Identifier: GPL-3.0-or-later */',
             f'static const char *{name}[] = {{',
             '/* columns rows colours chars-per-pixel */',
             f'"{len(rows[0])} {len(rows)} {len(used)} 1 ",']
    for c in used:
        lines.append(f'"{c} c {palette[c]}",')
    lines.append('/* pixels */')
    for i, r in enumerate(rows):
        lines.append(f'"{r}"' + (',' if i + 1 < len(rows) else ''))
    lines.append('};')
    with open(path, 'w', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    write_xpm(os.path.join(out, 'mines.xpm'), 'mines', cell_tiles())
    write_xpm(os.path.join(out, 'numbers.xpm'), 'numbers', counter_digits())
    write_xpm(os.path.join(out, 'smily.xpm'), 'smily', faces())


if __name__ == '__main__':
    main()
