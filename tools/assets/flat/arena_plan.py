"""The small arena of the free-games set-up, drawn around the places of its buttons."""

import math

from flat import shapes
from flat.canvas import Canvas, darker, faded, lighter, mixed, pool, vertical
from palette import CYAN, GLASS, LAMP, NIGHT, STEEL, WHITE

SIZE = (656, 380)
SIDE_SIZE, SIDE_CORNER = (506, 300), (75, 38)  # the sides' canvas, and where it lies on SIZE
MIDDLE = 330
NEAR, FAR = (286, 246), (72, 170)  # the y and the half width of the two goal lines
CORNERS = ((-1, -1), (1, -1), (1, 1), (-1, 1))
BUMPER_RADIUS = 0.21
DECK = 1.13  # how far the deck reaches; the goal lines are at 1
TILES = 8


def project(u, v):
    """A floor point, with u to the right and v away from the viewer, both in -1..1."""
    share = (v + 1) / 2
    half_width = 1 / ((1 - share) / NEAR[1] + share / FAR[1])
    y = NEAR[0] + (FAR[0] - NEAR[0]) * (NEAR[1] - half_width) / (NEAR[1] - FAR[1])
    return MIDDLE + u * half_width, y


def _floor_polygon(points):
    return shapes.polygon(*(project(*point) for point in points))


def _floor_circle(u, v, radius):
    turns = (math.tau * i / 64 for i in range(64))
    return _floor_polygon((u + radius * math.cos(t), v + radius * math.sin(t)) for t in turns)


def _square(reach):
    return _floor_polygon((u * reach, v * reach) for u, v in CORNERS)


def _slab(canvas, shape, height, top_paint):
    """A shape pulled down by `height`, to give it a side."""
    for drop in range(height, 0, -1):
        canvas.fill(shapes.placed(shape, 0, drop), darker(STEEL, 0.62 + 0.25 * drop / height))
    canvas.fill(shape, top_paint)
    canvas.stroke(shape, faded(lighter(STEEL, 0.2), 0.7), 1)


def _bumper(canvas, u, v):
    x, y = project(u, v)

    def raised(radius, rise):
        return shapes.placed(_floor_circle(u, v, radius), 0, -rise)

    metal = vertical(y - 40, y + 25, darker(STEEL, 0.3), darker(STEEL, 0.72))
    _slab(canvas, raised(BUMPER_RADIUS, 7), 10, metal)
    canvas.neon(canvas.outline(raised(BUMPER_RADIUS * 0.74, 7), 1.5), LAMP, 2, 0.8)
    _slab(canvas, raised(BUMPER_RADIUS * 0.48, 13), 6, metal)


def floor():
    canvas = Canvas(*SIZE)
    deck = _square(DECK * 0.99)
    canvas.shadow(canvas.area(deck), 8, 14)
    _slab(canvas, deck, 12, darker(STEEL, 0.76))
    canvas.fill(_square(1), vertical(FAR[0], NEAR[0], mixed(GLASS, NIGHT, 0.5), GLASS))
    with canvas.clipped(_square(1)):
        canvas.wash(pool(*project(0, 0), 230, CYAN, 0.12, squash=0.5))
    for i in range(1, TILES):
        at = 2 * i / TILES - 1
        for ends in (((at, -1), (at, 1)), ((-1, at), (1, at))):
            canvas.stroke(shapes.line(*(project(*end) for end in ends)), faded(STEEL, 0.14), 1)
    for corner in CORNERS:
        _bumper(canvas, *corner)
    return canvas


def side(index):
    """One goal line and the light it throws on the floor, in white for the game to tint."""
    canvas = Canvas(*SIDE_SIZE, density=1)
    canvas.context.translate(-SIDE_CORNER[0], -SIDE_CORNER[1])
    reach = 1 - BUMPER_RADIUS * 1.3

    def strip(inner, outer):
        corners = ((-reach, -inner), (reach, -inner), (reach, -outer), (-reach, -outer))
        turned = (complex(*corner) * 1j ** index for corner in corners)
        return _floor_polygon((point.real, point.imag) for point in turned)

    for step in range(1, 25):
        canvas.fill(strip(1 - 0.3 * (step / 24) ** 2, 1), faded(WHITE, 0.028))
    canvas.fill(strip(0.985, 1.02), WHITE)
    canvas.glow(canvas.coverage() ** 4, WHITE, 3, 0.9)
    return canvas


def pictures():
    return {"mMenuFreeGamesBack": floor(),
            **{f"mMenuFreeGamesSide{index}": side(index) for index in range(4)}}
