#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sample skin "Blueprint": a complete skin folder as a player would make one.

    SKINS/Blueprint/MINES.BMP    16 x 256, 16 cell tiles stacked top to bottom
    SKINS/Blueprint/SMILES.BMP   17 x 90, 5 faces
    SKINS/Blueprint/NUMBERS.BMP  13 x 276, 12 counter digits
    SKINS/Blueprint/*.WAV        the eight sound events, 8-bit mono PCM
    SKINS/Blueprint/DATA.INI     the window colour

The look is a technical drawing: white lines on blueprint paper, the opened
cells a grid. The pictures reuse the shapes of make_classic_art.py in colours
of their own; the sounds are synthesized here from sine, square and noise
tones with simple envelopes.

Usage:  python3 assets/tools/make_sample_skin.py [skins-dir]
The folder defaults to SKINS/ at the top of the repository. The files it
writes are committed; run this again only after changing something here.
"""

import math
import os
import random
import struct
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_classic_art as classic  # noqa: E402

NAME = 'Blueprint'

COLOURS = {
    'p': (0x24, 0x57, 0x9A),  # paper of an opened cell
    'g': (0x4C, 0x7E, 0xC2),  # grid line
    'c': (0x1A, 0x46, 0x80),  # covered cell
    'L': (0x6C, 0x9A, 0xD6),  # bevel light
    'S': (0x0C, 0x24, 0x48),  # bevel shadow
    'w': (0xF4, 0xF8, 0xFF),  # line
    'h': (0x9C, 0xD8, 0xFF),  # highlight
    'x': (0xB8, 0x3A, 0x2C),  # exploded ground
    'y': (0xFF, 0xD8, 0x4A),  # cross
    'f': (0xFF, 0x8C, 0x7A),  # flag cloth
    # numbers 1 to 8
    '1': (0x80, 0xD8, 0xFF), '2': (0x90, 0xF0, 0x90), '3': (0xFF, 0x90, 0x80),
    '4': (0xCC, 0xB8, 0xFF), '5': (0xFF, 0xB4, 0x5C), '6': (0x64, 0xF0, 0xE0),
    '7': (0xFF, 0xFF, 0xFF), '8': (0xA8, 0xBC, 0xD4),
    # counter
    'n': (0x08, 0x16, 0x2C),  # ground
    'o': (0x8C, 0xE4, 0xFF),  # lit segment
    'd': (0x16, 0x34, 0x56),  # unlit segment
    # faces
    'b': (0x1F, 0x4E, 0x8C),  # around the face
    'F': (0x2E, 0x66, 0xAE),  # face
}

T = classic.T


def grid(w, h, ch):
    return [[ch] * w for _ in range(h)]


def recolour(art, mapping):
    return '\n'.join(''.join(mapping.get(ch, ch) for ch in row)
                     for row in art.strip('\n').split('\n'))


def outline(art, line, fill='.'):
    """The art's shape drawn as its edge only: pixels of the shape next to one
    outside it become `line`, the inside `fill` ('.' leaves it transparent)."""
    rows = classic.parse(art)
    h, w = len(rows), len(rows[0])
    inside = {(x, y) for y in range(h) for x in range(w) if rows[y][x] not in '.'}
    out = []
    for y in range(h):
        row = ''
        for x in range(w):
            if (x, y) not in inside:
                row += '.'
            elif all((x + dx, y + dy) in inside for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row += 'h' if rows[y][x] == 'W' else fill
            else:
                row += line
        out.append(row)
    return '\n'.join(out)


# ---------------------------------------------------------------- cell tiles

def raised():
    img = grid(T, T, 'c')
    for y in range(T):
        for x in range(T):
            if x < 2 or y < 2 or x >= T - 2 or y >= T - 2:
                img[y][x] = 'L' if x + y < T - 1 else 'S'
    return img


def flat(fill='p'):
    img = grid(T, T, fill)
    for i in range(T):
        img[0][i] = 'g'
        img[i][0] = 'g'
    # a finer grid inside: dotted lines through the middle
    for i in range(2, T, 2):
        if img[8][i] == fill:
            img[8][i] = 'g'
        if img[i][8] == fill:
            img[i][8] = 'g'
    return img


MINE = outline(classic.MINE, 'w')
FLAG = recolour(classic.FLAG, {'R': 'f', 'K': 'w'})
QUESTION = recolour(classic.QUESTION, {'K': 'w'})
CROSS = recolour(classic.CROSS, {'R': 'y'})


def cell_tiles():
    tiles = [raised(),                                                   # 0 covered
             classic.overlay(raised(), FLAG, 2, 2),                      # 1 flag
             classic.centred(raised(), QUESTION, *classic.RAISED_MID),   # 2 "?"
             classic.centred(flat('x'), MINE, *classic.FLAT_MID)]        # 3 exploded
    wrong = classic.centred(flat(), MINE, *classic.FLAT_MID)
    tiles.append(classic.centred(wrong, CROSS, *classic.FLAT_MID))       # 4 wrong flag
    tiles.append(classic.centred(flat(), MINE, *classic.FLAT_MID))       # 5 mine
    tiles.append(classic.centred(flat(), QUESTION, *classic.RAISED_MID, shift=(1, 1)))
    for n in range(8, 0, -1):                                            # 7..14
        art = classic.DIGITS[n].replace('#', str(n))
        tiles.append(classic.centred(flat(), art, *classic.FLAT_MID))
    tiles.append(flat())                                                 # 15 empty
    assert len(tiles) == 16
    return tiles


# ------------------------------------------------------------ counter digits

def counter_digit(lit):
    img = grid(classic.DW, classic.DH, 'n')
    for name, pixels in classic.SEGMENTS.items():
        for x, y in pixels:
            img[y][x] = 'o' if name in lit else 'd'
    return img


def counter_digits():
    images = [counter_digit('g'), counter_digit('')]
    images += [counter_digit(classic.LIT[d]) for d in range(9, -1, -1)]
    return images


# --------------------------------------------------------------------- faces

FACE_COLOURS = {' ': 'b', 'K': 'w', 'Y': 'F', 'W': 'F'}


def faces():
    images = []
    for i, art in enumerate(classic.FACES):
        img = grid(classic.FW, classic.FH, 'b')
        classic.overlay(img, recolour(classic.FACE, FACE_COLOURS))
        classic.overlay(img, recolour(art, FACE_COLOURS))
        if i == 3:  # the open mouth
            for x in (7, 8, 9):
                for y in (10, 11, 12):
                    img[y][x] = 'w'
        images.append(img)
    return images


# ------------------------------------------------------------------- bitmaps

def column(images):
    """Images stacked top to bottom."""
    return [row for img in images for row in img]


def write_bmp(path, rows):
    """A 24-bit uncompressed BMP, rows stored bottom-up."""
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for ch in row:
            r, g, b = COLOURS[ch]
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


# -------------------------------------------------------------------- sounds

RATE = 11025


def envelope(i, n, attack, release):
    a = min(1.0, i / max(1, attack))
    r = min(1.0, (n - i) / max(1, release))
    return a * r


def tone(freq, seconds, shape='sine', volume=0.6, decay=0.0, slide=0.0):
    """One note. decay: exponential fall per second; slide: frequency change
    per second, in Hz."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = max(20.0, freq + slide * t)
        phase += f / RATE
        p = phase % 1.0
        if shape == 'sine':
            v = math.sin(2 * math.pi * p)
        elif shape == 'square':
            v = 1.0 if p < 0.5 else -1.0
        elif shape == 'triangle':
            v = 4 * abs(p - 0.5) - 1
        else:  # bell: a sine with two soft overtones
            v = (math.sin(2 * math.pi * p) + 0.4 * math.sin(4 * math.pi * p)
                 + 0.2 * math.sin(6 * math.pi * p)) / 1.6
        amp = volume * math.exp(-decay * t) * envelope(i, n, RATE // 200, RATE // 100)
        out.append(v * amp)
    return out


def noise(seconds, volume=0.5, decay=20.0, smooth=0.0, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        v = rnd.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        out.append(last * volume * math.exp(-decay * i / RATE) * envelope(i, n, 20, RATE // 100))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    return [v for p in parts for v in p]


def rest(seconds):
    return [0.0] * int(RATE * seconds)


def sounds():
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.5
    return {
        # a rising arpeggio, as a drafting table is cleared for a new sheet
        'START.WAV': seq(tone(c5, 0.09, 'triangle'), tone(e5, 0.09, 'triangle'),
                         tone(g5, 0.16, 'triangle', decay=6)),
        # two low buzzes
        'NOWAY.WAV': seq(tone(150, 0.09, 'square', 0.35), rest(0.03),
                         tone(110, 0.12, 'square', 0.35)),
        # a pen tapping the sheet
        'SETMINE.WAV': mix(noise(0.05, 0.5, decay=90), tone(1800, 0.03, 'sine', 0.3, decay=120)),
        # a short pop
        'SINGLE.WAV': tone(900, 0.06, 'sine', 0.6, decay=40, slide=-6000),
        # a sheet swept off: filtered noise
        'DOUBLE.WAV': mix(noise(0.16, 0.6, decay=14, smooth=0.7, seed=2),
                          tone(400, 0.16, 'sine', 0.2, decay=10, slide=2500)),
        # a long fall and a crumple
        'DEAD.WAV': mix(tone(420, 0.7, 'square', 0.3, decay=3, slide=-500),
                        noise(0.7, 0.35, decay=4, smooth=0.5, seed=3)),
        # a two-note chime
        'BESTTIME.WAV': seq(tone(g5, 0.14, 'bell', 0.5, decay=8),
                            tone(c6, 0.36, 'bell', 0.5, decay=6)),
        # a short tune
        'VICTORY.WAV': seq(*[tone(f, d, 'triangle', 0.55, decay=3)
                             for f, d in ((c5, 0.14), (e5, 0.14), (g5, 0.14), (c6, 0.28),
                                          (g5, 0.14), (c6, 0.5))]),
    }


def write_wav(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.8 / peak  # every sound as loud as the others
    data = bytes(max(0, min(255, int(round(128 + 127 * v * scale)))) for v in samples)
    if len(data) % 2:
        data += b'\x80'
    fmt = struct.pack('<HHIIHH', 1, 1, RATE, RATE, 1, 8)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + \
        struct.pack('<I', len(data)) + data
    with open(path, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)


# ---------------------------------------------------------------------- main

DATA_INI = """; Blueprint: the window in the blue of the paper
[Colors]
BaseColorR=88
BaseColorG=128
BaseColorB=184
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    skins = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'SKINS')
    folder = os.path.join(skins, NAME)
    os.makedirs(folder, exist_ok=True)
    write_bmp(os.path.join(folder, 'MINES.BMP'), column(cell_tiles()))
    write_bmp(os.path.join(folder, 'SMILES.BMP'), column(faces()))
    write_bmp(os.path.join(folder, 'NUMBERS.BMP'), column(counter_digits()))
    for name, samples in sounds().items():
        write_wav(os.path.join(folder, name), samples)
    with open(os.path.join(folder, 'DATA.INI'), 'w', newline='\r\n') as f:
        f.write(DATA_INI)


if __name__ == '__main__':
    main()
