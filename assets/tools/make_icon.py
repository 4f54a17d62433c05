#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's icon, assets/kestrove.xpm: a 32 x 32 raised cell of the
game's tile set carrying a mine and a red flag, in the palette of the classic
art (see make_classic_art.py).

Usage:  python3 assets/tools/make_icon.py [output-dir]
The output directory defaults to the assets folder. The XPM it writes is
committed; run this again only after changing the drawing here.
"""

import math
import os
import sys

PALETTE = {
    ' ': '#C0C0C0',  # button-face grey
    'W': '#FFFFFF',  # bevel light, mine highlight
    'D': '#808080',  # bevel shadow
    'K': '#000000',  # mine, flag pole
    'R': '#FF0000',  # flag
    'r': '#A00000',  # flag shade
}

S = 32


def icon():
    img = [[' '] * S for _ in range(S)]
    # Raised tile: a 3-px bevel, light top-left, dark bottom-right, corners split along the
    # anti-diagonal.
    for y in range(S):
        for x in range(S):
            if x < 3 or y < 3 or x >= S - 3 or y >= S - 3:
                img[y][x] = 'W' if x + y < S - 1 else 'D'
    # The mine: a round body with eight spikes and a highlight.
    cx, cy, body, spike = 13.5, 18.5, 6.8, 10.2
    for y in range(S):
        for x in range(S):
            dx, dy = x - cx, y - cy
            d = math.hypot(dx, dy)
            if d <= body:
                img[y][x] = 'K'
            elif d <= spike:
                a = math.degrees(math.atan2(dy, dx)) % 45
                if a < 7 or a > 38:
                    img[y][x] = 'K'
    for y in range(14, 17):
        for x in range(9, 12):
            img[y][x] = 'W'
    # The flag in the top-right corner: a pennant on its pole, on a two-step base.
    for y in range(4, 14):
        img[y][25] = 'K'
    for x in range(18, 25):
        half = (x - 17) * 0.45
        for y in range(4, 12):
            if abs(y + 0.5 - 8) <= half:
                img[y][x] = 'R' if y < 8 else 'r'
    for x in range(23, 28):
        img[13][x] = 'K'
    for x in range(21, 30):
        img[14][x] = 'K'
    return img


def write_xpm(path, name, img):
    used = sorted({c for row in img for c in row})
    lines = ['/* XPM */', '/* SPDX-License-Identifier: GPL-3.0-or-later */',
             'static const char *%s[] = {' % name,
             '"%d %d %d 1",' % (S, S, len(used))]
    lines += ['"%s c %s",' % (c, PALETTE[c]) for c in used]
    lines += ['"%s"%s' % (''.join(row), ',' if i < S - 1 else '') for i, row in enumerate(img)]
    lines.append('};')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))
    write_xpm(os.path.join(out, 'kestrove.xpm'), 'kestrove', icon())


if __name__ == '__main__':
    main()
