"""The game's own display capitals: wide strokes with cut corners, like its plates.

A glyph is strokes separated by "|". A stroke is points of two hexadecimal digits, x in 0..8 and
y in 0..c downwards (more for a tail), and ends in "z" when it is closed. Small letters are
drawn as capitals.
"""

import math
from dataclasses import dataclass

import cairo

from flat import shapes

COLUMNS, ROWS = 8, 12
SPACE = 0.42  # of the height
RING = "20 60 82 8a 6c 2c 0a 02 z"
GLYPHS = {
    "A": "0c 02 20 60 82 8c|07 87", "B": "00 60 82 84 66 88 8a 6c 0c z|06 66",
    "C": "80 20 02 0a 2c 8c", "D": "00 50 83 89 5c 0c z", "E": "80 00 0c 8c|06 66",
    "F": "80 00 0c|06 66", "G": "80 20 02 0a 2c 8c 86 56", "H": "00 0c|80 8c|06 86",
    "I": "20 60|40 4c|2c 6c", "J": "40 80 8a 6c 2c 0a 09", "K": "00 0c|80 36 8c|06 36",
    "L": "00 0c 8c", "M": "0c 00|00 47 80|80 8c", "N": "0c 00|00 8c|8c 80", "O": RING,
    "P": "0c 00 60 82 85 67 07", "Q": RING + "|48 7e", "R": "0c 00 60 82 85 67 07|57 8c",
    "S": "80 20 02 04 26 66 88 8a 6c 0c", "T": "00 80|40 4c", "U": "00 0a 2c 6c 8a 80",
    "V": "00 04 3c 5c 84 80", "W": "00 0c|0c 45 8c|8c 80", "X": "00 8c|80 0c",
    "Y": "00 47 80|47 4c", "Z": "00 80 82 0a 0c 8c",
    "0": RING, "1": "22 40 50 5c|2c 8c", "2": "00 60 82 84 66 26 08 0c 8c",
    "3": "00 60 82 84 66 88 8a 6c 0c|36 66", "4": "00 06 28 88|70 7c",
    "5": "80 00 05 65 87 8a 6c 0c", "6": "70 20 02 0a 2c 6c 8a 87 65 05", "7": "00 80 82 3c",
    "8": "20 60 82 84 66 26 04 02 z|26 66 88 8a 6c 2c 0a 08 z",
    "9": "1c 6c 8a 82 60 20 02 05 27 87",
    " ": "", "!": "40 47|4c", '"': "20 23|60 63", "#": "20 2c|60 6c|04 84|08 88",
    "$": "82 22 04 26 66 88 6a 0a|40 4c", "%": "80 0c|10 11|7b 7c", "'": "40 43",
    "&": "8c 13 11 20 50 61 63 08 0a 2c 4c 87", "(": "60 33 39 6c", ")": "20 53 59 2c",
    "*": "42 4a|14 78|74 18", "+": "43 49|16 76", ",": "4a 3c", "-": "16 76", ".": "4c",
    "/": "70 1c", ":": "43|4a", "<": "72 26 7a", "=": "14 74|18 78", ">": "12 66 1a",
    "?": "00 60 82 84 66 46 47|4c", "@": "8c 2c 0a 02 20 60 82 88 48 44 84",
    "[": "60 30 3c 6c", "\\": "10 7c", "]": "20 50 5c 2c", "^": "15 41 75", "_": "0c 8c",
    "`": "30 53", "{": "70 50 41 45 26 47 4b 5c 7c", "|": "40 4c",
    "}": "10 30 41 45 66 47 4b 3c 1c", "~": "07 25 67 85",
}
PLAIN = {"I": "40 4c", "1": "22 40 50 5c"}  # serifs only serve a fixed pitch


@dataclass(frozen=True)
class Style:
    """`height` is in design pixels; the other lengths are shares of it."""

    height: float
    width: float = 0.88
    weight: float = 0.19
    gap: float = 0.15
    slant: float = 0


def heading(height):
    return Style(height, width=0.95, weight=0.22, gap=0.13, slant=0.2)


def glyph(canvas, character, x, y, style):
    """The mask of one fixed-pitch glyph whose middle is at (x, y)."""
    strokes = _strokes(GLYPHS[character.upper()], style)
    left = -(style.width - style.weight) * style.height / 2
    return _mask(canvas, [(left, strokes)], x, y, style)


def word(canvas, string, x, y, style, align=0.5):
    """The mask of a proportionally spaced line whose middle height is y."""
    pen, letters = 0, []
    for character in string.upper():
        strokes = _strokes(PLAIN.get(character, GLYPHS[character]), style)
        columns = [px for points, _ in strokes for px, _ in points] or [0]
        letters.append((pen - min(columns) + style.weight * style.height / 2, strokes))
        extent = max(columns) - min(columns) + style.weight * style.height
        pen += (extent if strokes else SPACE * style.height) + style.gap * style.height
    return _mask(canvas, letters, x - align * (pen - style.gap * style.height), y, style)


def _strokes(code, style):
    """(points, closed) for each stroke; x counts from the first column, y from the middle."""
    step_x = (style.width - style.weight) * style.height / COLUMNS
    step_y = (1 - style.weight) * style.height / ROWS
    return [
        ([(int(p[0], 16) * step_x, (int(p[1], 16) - ROWS / 2) * step_y)
          for p in stroke.split() if p != "z"], stroke.endswith("z"))
        for stroke in code.split("|") if stroke
    ]


def _mask(canvas, letters, x, y, style):
    pen = style.weight * style.height

    def draw(context):
        context.set_line_width(pen)
        context.set_miter_limit(1.5)
        for left, strokes in letters:
            context.save()
            context.transform(cairo.Matrix(xy=-style.slant, x0=x + left, y0=y))
            # Diagonals overshoot, and the glyph's box cuts them off level.
            lowest = max((py for points, _ in strokes for _, py in points), default=0)
            context.rectangle(-pen / 2, -style.height / 2, style.width * style.height,
                              max(style.height, (style.height + pen) / 2 + lowest))
            context.clip()
            for points, closed in strokes:
                (shapes.polygon(*points) if closed else _capped(points, style))(context)
            context.stroke()
            context.restore()

    return canvas.mask(draw)


def _capped(points, style):
    pen = style.weight * style.height
    if len(points) == 1:
        (x, y), = points
        return shapes.line((x, y - pen / 2), (x, y + pen / 2))

    def beyond(end, before):
        on_edge = abs(end[1]) > 0.99 * (style.height - pen) / 2
        reach = pen * (2 if on_edge and end[1] != before[1] else 0.5) / math.dist(end, before)
        return tuple(a + (a - b) * reach for a, b in zip(end, before))

    return shapes.line(beyond(*points[:2]), *points[1:-1], beyond(points[-1], points[-2]))
