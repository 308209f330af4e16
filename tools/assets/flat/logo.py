"""The game's name and emblem: the logo screen and the window icon."""

import numpy as np

from flat import backdrop, key_art, lettering, shapes
from flat.canvas import Canvas, darker, lighter, linear, mixed, pool, radial, vertical
from palette import CYAN, GLASS, GOLD, GREEN, LAMP, NIGHT, ORANGE, PURPLE, RED, SIDES, STEEL, WHITE

ICON_SIZE = 128
WORDS = (("QUIB", CYAN, lighter(CYAN, 0.55)), ("TOSK", ORANGE, GOLD))
HEART = (backdrop.MIDDLE, 300)  # everything on the logo screen flies out from here
# x, y, width and colour
CUBES = ((232, 168, 64, GREEN), (166, 330, 92, PURPLE), (318, 92, 40, GOLD), (905, 150, 78, GOLD),
         (985, 345, 58, CYAN), (800, 100, 42, RED), (470, 500, 40, ORANGE), (690, 492, 50, GREEN),
         (40, 200, 70, CYAN), (1095, 215, 84, ORANGE))
# x, y and radius, by side
BALLS = ((368, 492, 23), (968, 240, 19), (790, 505, 25), (176, 226, 17))
# kind, x, y and width
PADDLES = ((0, 240, 575, 340), (3, 905, 580, 340))


def _word(canvas, string, x, y, height, colour, glint):
    """Chromed letters, pulled out downwards, in a rim of their colour."""
    style = lettering.Style(height, width=1.02, weight=0.25, gap=0.1, slant=0.22)
    face = lettering.word(canvas, string, x, y, style)
    edge = canvas.grown(face, height * 0.045)
    drops = np.linspace(height * 0.12, 0, 14)
    layers = [canvas.shifted(edge, 0, drop) for drop in drops]
    outline = canvas.grown(np.maximum.reduce(layers), height * 0.025)
    canvas.shadow(outline, height * 0.12, height * 0.06, 1)
    canvas.glow(outline, colour, height * 0.06, 0.9)
    canvas.paint(outline, lighter(colour, 0.2))
    for i, layer in enumerate(layers):
        canvas.paint(layer, darker(colour, 0.85 - 0.35 * i / len(layers)))
    canvas.paint(edge, darker(colour, 0.85))
    canvas.paint(face, linear((x, y - height / 2), (x + height * 0.015, y + height / 2), WHITE,
                              (0.5, lighter(glint, 0.35)), (0.52, darker(colour, 0.12)),
                              (0.7, colour), glint))
    canvas.bevel(face, height * 0.03)


def _wordmark(canvas, places, height):
    for (string, *colours), place in reversed(list(zip(WORDS, places))):
        _word(canvas, string, *place, height, *colours)


def screen():
    canvas = backdrop.hall()
    canvas.wash(pool(*HEART, 520, backdrop.BLUE, 0.55, squash=0.62))
    key_art.burst(canvas, *HEART, 520, backdrop.BLUE, rays=70, strength=0.35)
    for index, cube in enumerate(CUBES):
        key_art.cube(canvas, index, *cube)
    for paddle in PADDLES:
        key_art.paddle(canvas, *paddle)
    for (x, y, radius), colour in zip(BALLS, SIDES):
        if y > HEART[1]:
            key_art.burst(canvas, x, y, radius * 4.5, colour)
        key_art.comet(canvas, (x, y), radius, HEART, colour)
    _wordmark(canvas, ((545, 212), (590, 360)), 116)
    return backdrop.finished(canvas)


def menu_background():
    """The hall, with the name in its header."""
    canvas = backdrop.background()
    _wordmark(canvas, ((164, 91), (174, 121)), 24)
    return backdrop.finished(canvas)


def icon():
    """The arena's four goal lines around a ball in flight."""
    canvas = Canvas(ICON_SIZE, ICON_SIZE, density=1)
    tile = shapes.cut_rect(2, 2, 124, 124, (24,) * 4)
    canvas.fill(tile, radial(64, 50, 80, mixed(GLASS, CYAN, 0.2), NIGHT))
    with canvas.clipped(tile):
        for side, colour in enumerate(SIDES):
            line = shapes.placed(shapes.polygon((-33, 55), (-25, 44), (25, 44), (33, 55)),
                                 64, 64, angle=-90 * side)
            canvas.neon(canvas.area(line), colour, 4, core=0.1)
        key_art.comet(canvas, (70, 58), 21, (6, 122), lighter(CYAN, 0.2))
    canvas.stroke(tile, vertical(0, ICON_SIZE, LAMP, STEEL), 3)
    return canvas.image()
