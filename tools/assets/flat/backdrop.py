"""The hall behind the menus, its flash, and the masks that fade a panel's edge into it."""

import math
import random

import cairo
import numpy as np
from PIL import Image

import sheets
from curves import ramp
from flat import shapes
from flat.canvas import Canvas, faded, horizontal, lighter, mixed, pool, vertical
from palette import CYAN, GROUND, LAMP, NIGHT, ORANGE, PURPLE, STEEL, WHITE, YELLOW

SIZE = (1138, 800)
ORIGIN = (89, 703)  # design point (0, 0) on the canvas
MIDDLE = SIZE[0] / 2
HORIZON = 470
HEADER_EDGE = 139
BLUE = (30, 70, 190)
TIERS = 7
# Name, design rectangle, and the design x or y where the mask is solid and where it has gone.
# The row's masks hide the sliver of the second card to each side, and spare the first.
MASKS = (
    ("paddlesMask", (68, 189, 832, 244), "x", 92, 150),
    ("paddlesMaskR", (68, 189, 832, 244), "x", 876, 818),
    ("verticalMaskB", (80, 125, 808, 405), "y", 190, 212),
    ("verticalMaskT", (80, 125, 808, 405), "y", 497, 477),
)


def _across(opacity, centre_opacity):
    """The hall's light from left to right. Text is written on the middle, so that stays dark."""
    return horizontal(0, SIZE[0], faded(CYAN, opacity), (0.14, faded(CYAN, opacity * 0.55)),
                      (0.34, faded(BLUE, centre_opacity)), (0.66, faded(BLUE, centre_opacity)),
                      (0.86, faded(PURPLE, opacity * 0.55)), faded(PURPLE, opacity))


def _tier_y(x, tier):
    """The stands curve towards the viewer at both sides."""
    nearness = 1 + 1.3 * abs(x / MIDDLE - 1) ** 2.4
    return HORIZON - (tier * 27 - 14) * nearness


def _tier(tier):
    return shapes.line(*((x, _tier_y(x, tier)) for x in range(-10, SIZE[0] + 20, 10)))


def _ribbons(canvas):
    return canvas.outline(shapes.union(*(_tier(tier) for tier in (0.6, 3, 5))), 2.2)


def _crowd(canvas):
    """Small lights in the stands, out of focus."""
    chance = random.Random(6)
    for _ in range(900):
        x = chance.uniform(0, SIZE[0])
        aside = abs(x / MIDDLE - 1)
        y = _tier_y(x, chance.uniform(0.9, TIERS))
        colour = chance.choice((CYAN if x < MIDDLE else PURPLE,) * 4 + (LAMP, ORANGE, YELLOW))
        radius = (1.6 + 6 * chance.random() ** 4) * (0.6 + aside)
        opacity = (0.03 + 1.6 * aside ** 3) * chance.uniform(0.2, 1) / math.sqrt(radius)
        canvas.fill(shapes.circle(x, y, radius), pool(x, y, radius, lighter(colour, 0.3), opacity))


def _beams(canvas):
    for x, angle, colour in ((40, 158, CYAN), (190, 168, BLUE), (-30, 136, BLUE),
                             (1098, 202, PURPLE), (948, 192, BLUE), (1168, 224, BLUE)):
        beam = shapes.polygon((x, 0), shapes.polar(x, 0, 800, angle - 4),
                              shapes.polar(x, 0, 800, angle + 4))
        canvas.glow(canvas.area(beam), pool(x, 0, 800, colour, 0.3), 5)


def _floor_seams(canvas):
    """Six-sided tiles in perspective."""
    def project(u, depth):
        return MIDDLE + 420 * u / depth, HORIZON - 34 + 520 / depth

    tiles = (shapes.polygon(*(project(*corner) for corner in corners))
             for corners in shapes.honeycomb(0.4, range(-30, 31), range(2, 26)))
    rows = np.arange(canvas.height * canvas.density)[:, None] / canvas.density
    return canvas.outline(shapes.union(*tiles), 1.3) * np.clip((rows - HORIZON - 10) / 170, 0, 1)


def _header_edge():
    return ((0, HEADER_EDGE + 14), (250, HEADER_EDGE + 14), (264, HEADER_EDGE),
            (SIZE[0] - 86, HEADER_EDGE), (SIZE[0] - 72, HEADER_EDGE + 14),
            (SIZE[0], HEADER_EDGE + 14))


def hall():
    canvas = Canvas(*SIZE)
    canvas.wash(vertical(0, SIZE[1], NIGHT, (0.56, mixed(NIGHT, BLUE, 0.17)),
                         (0.62, mixed(NIGHT, BLUE, 0.07)), mixed(NIGHT, BLUE, 0.04)))
    with canvas.blending(cairo.OPERATOR_ADD):
        for x, colour in ((0, CYAN), (SIZE[0], PURPLE)):
            canvas.wash(pool(x, HORIZON - 60, 430, colour, 0.2, squash=0.8))
            canvas.wash(pool(x, HORIZON + 150, 460, colour, 0.17, squash=0.45))
        canvas.wash(pool(MIDDLE, SIZE[1] - 60, 560, BLUE, 0.22, squash=0.36))
        canvas.glow(canvas.outline(shapes.union(*map(_tier, range(1, TIERS + 1))), 9),
                    _across(0.1, 0.03), 2)
        _crowd(canvas)
        _beams(canvas)
        ribbons = _ribbons(canvas)
        canvas.glow(ribbons, _across(1, 0.08), 1.1)
        canvas.glow(ribbons, _across(1, 0.08), 7, 2)
        canvas.paint(_floor_seams(canvas), _across(0.4, 0.3))
    return canvas


def background():
    canvas = hall()
    edge = _header_edge()
    bar = shapes.polygon((0, 0), *edge, (SIZE[0], 0))
    canvas.shadow(canvas.area(bar), 7, 4)
    canvas.fill(bar, vertical(40, HEADER_EDGE, faded(NIGHT, 0.92),
                              faded(mixed(NIGHT, STEEL, 0.12), 0.92)))
    canvas.stroke(shapes.line(*edge), _across(1, 0.8), 1.5)
    return canvas


def finished(canvas):
    """An opaque picture that runs out into the ground colour, which tall screens show beyond it."""
    rim = 14 / SIZE[1]
    canvas.wash(vertical(0, SIZE[1], GROUND, (rim, faded(GROUND, 0)),
                         (1 - rim, faded(GROUND, 0)), GROUND))
    return canvas.image().convert("RGB")


def flash():
    """The hall's own lights flaring up while one screen gives way to the next."""
    canvas = Canvas(*SIZE, density=1)
    ribbons = _ribbons(canvas)
    canvas.glow(ribbons, _across(1, 0), 6, 5)
    canvas.paint(ribbons, horizontal(0, SIZE[0], WHITE, (0.25, faded(WHITE, 0)),
                                     (0.75, faded(WHITE, 0)), WHITE))
    canvas.paint(_floor_seams(canvas), _across(0.9, 0))
    canvas.neon(canvas.outline(shapes.line(*_header_edge()), 2), CYAN, 5, 2)
    return canvas.image()


def masks(picture):
    """Pieces of the background itself, so that they vanish into it. Haze needs no more density."""
    picture = picture.resize(SIZE, Image.LANCZOS)
    frames = {}
    for name, (x, y, width, height), axis, solid, gone in MASKS:
        left, top = ORIGIN[0] + x, ORIGIN[1] - y - height
        piece = picture.crop((left, top, left + width, top + height))
        rows, columns = np.indices(piece.size[::-1])
        along = x + columns if axis == "x" else y + height - rows
        piece.putalpha(Image.fromarray(np.uint8(255 * ramp(along, gone, solid))))
        frames[f"{name}.png"] = sheets.Frame(piece)
    return frames
