"""The game's name and emblem: the logo screen and the window icon."""

import cairo
import numpy as np

from flat import backdrop, lettering, shapes
from flat.canvas import Canvas, darker, faded, lighter, linear, mixed, pool, radial, vertical
from flat.plates import Plate
from palette import CYAN, GLASS, GOLD, LAMP, NIGHT, ORANGE, SIDES, STEEL, WHITE

ICON_SIZE = 128


def _word(canvas, string, x, y, height, colour):
    """Chromed letters, pulled out downwards, in a rim of their colour."""
    style = lettering.Style(height, width=1.02, weight=0.27, gap=0.1, slant=0.22)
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
    canvas.paint(face, linear((x, y - height / 2), (x + height * 0.015, y + height / 2),
                              WHITE, (0.5, lighter(colour, 0.65)), (0.52, darker(colour, 0.12)),
                              (0.7, colour), lighter(mixed(colour, GOLD, colour[0] / 300), 0.4)))
    canvas.bevel(face, height * 0.03)


def comet(canvas, x, y, radius, angle, length, colour):
    """A ball with its trail, which points at `angle`."""
    tail = shapes.polar(x, y, length, angle)
    for share, tint in ((1, colour), (0.45, lighter(colour, 0.7))):
        flanks = (shapes.polar(x, y, radius * share, angle + turn) for turn in (-90, 90))
        canvas.glow(canvas.area(shapes.polygon(tail, *flanks)),
                    linear((x, y), tail, faded(tint, 0.9), faded(tint, 0)), radius / 12)
    canvas.wash(pool(x, y, radius * 2.6, colour, 0.7))
    canvas.fill(shapes.circle(x, y, radius),
                radial(x - radius / 3, y - radius / 3, radius * 1.4, WHITE,
                       (0.3, lighter(colour, 0.7)), (0.7, colour), darker(colour, 0.35)))


def screen():
    canvas = backdrop.hall()
    _word(canvas, "QUIB", 535, 270, 124, CYAN)
    _word(canvas, "TOSK", 600, 420, 124, ORANGE)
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
            canvas.neon(canvas.area(line), colour, 4)
        comet(canvas, 72, 56, 21, 225, 92, lighter(CYAN, 0.2))
    canvas.stroke(tile, vertical(0, ICON_SIZE, LAMP, STEEL), 3)
    return canvas.image()
