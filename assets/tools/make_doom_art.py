#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the built-in "<Doom>" art as XPM strips: mines_doom.xpm, smily_doom.xpm, wad.xpm.

Dark, gritty pixel art of our own: a horned demon stands for a mine, a marine
in green armour marks a flag, and the face button shows the marine himself.
The cell tiles that carry no figure (covered, "?", the numbers, empty) are the
classic ones, taken from make_classic_art.py beside this script, so both sets
read alike. The map tiles (wad.xpm) are the same sixteen tiles on a
reddish-brown stone ground instead of the grey.

Every picture is ASCII art, one character per pixel, with the colours in
PALETTE; in overlay art '.' is transparent.

Usage:  python3 assets/tools/make_doom_art.py [output-dir]
The output directory defaults to the assets folder. The XPM files it writes
are committed; run this again only after changing the drawings here.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_classic_art as classic  # noqa: E402

PALETTE = dict(classic.PALETTE)
PALETTE.update({
    # demon
    'c': '#D8743C',  # skin, lit
    'a': '#A8482A',  # skin
    'e': '#64200F',  # skin, shadow
    'k': '#1A0804',  # outline
    'y': '#FFF040',  # glowing eye
    'o': '#FF8C1C',  # eye rim, fire
    't': '#F4EEDA',  # fangs
    'p': '#3A0604',  # inside of the mouth
    'b': '#E6D6A6',  # horn
    'h': '#8E7A4C',  # horn, shadow
    # marine
    'l': '#8CC45A',  # armour, lit
    'g': '#4E8A2E',  # armour
    'n': '#24461A',  # armour, shadow
    'v': '#5A6E82',  # visor
    'V': '#A8C8E0',  # visor glint
    's': '#E0A474',  # skin
    'u': '#A4643C',  # skin, shadow
    'i': '#8A8A8A',  # gun
    'j': '#3A3A3A',  # gun, dark
    'f': '#5E3E1E',  # boots
    # blood and fire
    'z': '#C80000',  # blood
    'Z': '#6C0000',  # dark blood
    'O': '#FFC040',  # flash
    # reddish-brown stone of the map tiles
    'A': '#8E4E34',  # ground
    'E': '#C07A58',  # bevel light
    'F': '#4A2216',  # bevel shadow, grid line
    'C': '#7E4028',  # stone grain
    'H': '#9E5C40',  # stone grain, lit
    # numbers on the stone
    '1': '#80B8FF',
    '4': '#C8A4FF',
    '6': '#64E0D4',
    '8': '#C4C4C4',
})

T = classic.T

# Left half of a horned demon's head with glowing eyes and fangs, 7 x 13,
# column 6 the middle; the right half is its mirror image in shadow (demon()).
DEMON_LEFT = """
h......
bh.....
.bh.kkk
.bbkaaa
..kcaaa
.kcckka
.kcoyyk
.kcaaaa
.kcaaae
..kpppp
..ktptp
...kaap
....kkk
"""


def demon():
    """The whole head, 13 x 13: the left half, and its mirror with the lit skin
    turned to shadow."""
    rows = []
    for row in classic.parse(DEMON_LEFT):
        right = ['e' if ch == 'c' else ch for ch in reversed(row[:-1])]
        rows.append(''.join(row + right))
    return '\n'.join(rows)


DEMON = demon()

# 12 x 12, laid at (2, 2) inside the raised bevel: a marine in green armour
# with his rifle held across the chest.
MARINE = """
....kkkk....
...kgllgk...
...kvVvvk...
...kussuk...
..kngllgnk..
.kngglgggnk.
.ksjjjjjjiik
.kunggggnuk.
..kngnngnk..
..kgn..ngk..
..kfk..kfk..
.kffk..kffk.
"""

# Sparks of the blast on the red ground around the exploded demon, 15 x 15,
# laid inside the grid line.
SPLASH = """
O.............O
.o...........o.
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
.o...........o.
O.............O
"""

CROSS = classic.CROSS


def demon_tile(ground):
    return classic.centred(classic.flat(ground), DEMON, *classic.FLAT_MID)


def figure_tiles():
    """The four tiles that show figures, by index."""
    exploded = classic.flat('R')
    for x, y in ((3, 1), (1, 4), (14, 3), (12, 1), (1, 11), (4, 14), (14, 12), (11, 14)):
        exploded[y][x] = 'Z'
    exploded = classic.overlay(exploded, SPLASH, 1, 1)
    exploded = classic.centred(exploded, DEMON, *classic.FLAT_MID)
    wrong = classic.centred(demon_tile(' '), CROSS, *classic.FLAT_MID)
    return {
        1: classic.overlay(classic.raised(), MARINE, 2, 2),
        3: exploded,
        4: wrong,
        5: demon_tile(' '),
    }


def doom_cell_tiles():
    tiles = classic.cell_tiles()
    for index, tile in figure_tiles().items():
        tiles[index] = tile
    return tiles


# ---------------------------------------------------------------- map tiles

STONE = {' ': 'A', 'W': 'E', 'D': 'F'}


def stone_grain(tile):
    """A faint grain of darker and lighter specks on the bare ground, always at the
    same places, so the map's stone does not look painted on."""
    specks = ((4, 5, 'C'), (11, 4, 'C'), (6, 11, 'C'), (12, 12, 'C'), (9, 8, 'H'),
              (3, 13, 'H'), (13, 7, 'H'), (7, 3, 'H'))
    for x, y, ch in specks:
        if tile[y][x] == 'A':
            tile[y][x] = ch
    return tile


# On the brown ground the numbers take lighter colours of their own, each still
# apart from the others: 8 grey, 7 bone, 6 cyan, 5 orange, 4 violet, 3 yellow,
# 2 green, 1 blue.
WAD_DIGIT = {'D': '8', 'K': 't', 'T': '6', 'M': 'o', 'N': '4', 'R': 'y', 'G': 'l', 'B': '1'}


def wad_tiles():
    out = []
    for index, tile in enumerate(doom_cell_tiles()):
        if 7 <= index <= 14:
            # The digit keeps its shape, drawn in a colour that stands out on the stone
            # with a dark shadow to its lower right.
            bare = classic.flat()
            shape = {(x, y) for y in range(T) for x in range(T) if tile[y][x] != bare[y][x]}
            new = classic.flat('A')
            for x, y in shape:
                if (x + 1, y + 1) not in shape and x + 1 < T and y + 1 < T:
                    new[y + 1][x + 1] = 'k'
            for x, y in shape:
                new[y][x] = WAD_DIGIT.get(tile[y][x], tile[y][x])
            for i in range(T):
                new[0][i] = 'F'
                new[i][0] = 'F'
            tile = new
        tile = [[STONE.get(ch, ch) for ch in row] for row in tile]
        out.append(stone_grain(tile))
    return out


# --------------------------------------------------------------------- faces

FACE_SIZE = 16

# The marine's face: 0 normal, 1 won (dark glasses, grin), 2 lost (dead,
# bloodied), 3 a button is held (shouting), 4 a second normal face (a sideways
# glance).
FACES = [
    # 0 normal: a hard stare
    """
_____qqqqqq_____
___qqxqqqqxqq___
__qqqxxqqqqqqq__
__qqsSSSSSSsqq__
__qSSSSSSSSSsq__
__sqqqSSSsqqqu__
_usSWPWSSWPWsuu_
_usSSSSSusSSsuu_
_usSSSSSusSSsuu_
__sSSSSuusSssu__
__usSSSSSSSssU__
__usSSmmmmssuU__
__uusdSSSSdsuU__
___uusddddsuU___
__nlgUuuuuuUgn__
_nllgggggggggggn
""",
    # 1 won: dark glasses, a broad grin
    """
_____qqqqqq_____
___qqxqqqqxqq___
__qqqxxqqqqqqq__
__qqsSSSSSSsqq__
__qSSSSSSSSSsq__
__KKKKKKKKKKKK__
_uKKWKKKKKWKKKu_
_usKKKKSuKKKKuu_
_usSSSSSusSSsuu_
__sSSSSuusSssu__
__usmSSSSSSmsU__
__usSmttttmsuU__
__uusdmmmmdsuU__
___uusddddsuU___
__nlgUuuuuuUgn__
_nllgggggggggggn
""",
    # 2 lost: eyes crossed out, blood from a wound on the brow, the jaw dropped
    """
_____qqqqqq_____
___qqxqqqqxqq___
__qqqxxqqqqqqq__
__qqzzzSSSSsqq__
__qSzzSSSSSSsq__
__sqzqSSSsqqqu__
_usSKSKSSKSKsuu_
_usSzKSSusKSsuu_
_usSKzKSuKSKsuu_
__sSSzSuusSssu__
__usSzSSSSSssU__
__usSmmmmmmsuU__
__uusmppppmsuU__
___uusmzmmsuU___
__nlgUuzuuuUgn__
_nllgggZgggggggn
""",
    # 3 a button is held: eyes wide, shouting
    """
_____qqqqqq_____
___qqxqqqqxqq___
__qqqxxqqqqqqq__
__qqsSSSSSSsqq__
__qSqqqSSqqqsq__
__sSSSSSSSSssu__
_usSWWWSSWWWsuu_
_usSWPWSuWPWsuu_
_usSSSSSusSSsuu_
__sSSSSuusSssu__
__usSSmmmmSssU__
__usSmttttmsuU__
__uusmppppmsuU__
___uusmmmmsuU___
__nlgUuuuuuUgn__
_nllgggggggggggn
""",
    # 4 a sideways glance, one corner of the mouth up
    """
_____qqqqqq_____
___qqxqqqqxqq___
__qqqxxqqqqqqq__
__qqsSSSSSSsqq__
__qSSSSSSSSSsq__
__sqqqSSSsqqqu__
_usSWWPSSWWPsuu_
_usSSSSSusSSsuu_
_usSSSSSusSSsuu_
__sSSSSuusSssu__
__usSSSSSSSsmU__
__usSSSmmmmmuU__
__uusdSSSSdsuU__
___uusddddsuU___
__nlgUuuuuuUgn__
_nllgggggggggggn
""",
]

FACE_PALETTE = {
    '_': '#C0C0C0',  # button-face grey
    'K': '#000000',  # glasses, crossed-out eyes
    'q': '#4A2C14',  # hair
    'x': '#6E4424',  # hair, lit
    'S': '#F0B888',  # skin, lit
    's': '#D08C5C',  # skin
    'u': '#A4643C',  # skin, shadow
    'U': '#6E3A1E',  # skin, deep shadow
    'd': '#BC7C50',  # stubble
    'W': '#F4F4F4',  # white of the eyes, glint
    'P': '#2C3C80',  # iris
    'm': '#5A1C10',  # mouth
    'p': '#2C0604',  # inside of the mouth
    't': '#F4ECD8',  # teeth
    'z': '#C80000',  # blood
    'Z': '#700000',  # dark blood
    'l': '#8CC45A',  # armour, lit
    'g': '#4E8A2E',  # armour
    'n': '#24461A',  # armour, shadow
}


def faces():
    images = []
    for art in FACES:
        img = classic.parse(art)
        assert len(img) == FACE_SIZE and all(len(r) == FACE_SIZE for r in img), art
        images.append(img)
    assert len(images) == 5
    return images


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    classic.write_xpm(os.path.join(out, 'mines_doom.xpm'), 'mines_doom', doom_cell_tiles(),
                      PALETTE)
    classic.write_xpm(os.path.join(out, 'smily_doom.xpm'), 'smily_doom', faces(), FACE_PALETTE)
    classic.write_xpm(os.path.join(out, 'wad.xpm'), 'wad', wad_tiles(), PALETTE)


if __name__ == '__main__':
    main()
