"""What is read during a match: lives, coins and the survival clock."""

from flat import icons, plates, shapes
from flat.canvas import BLACK, Canvas, darker, lighter, mixed, radial, vertical
from flat.plates import Plate
from palette import CYAN, GLASS, GOLD, GREEN, NIGHT, RED, SIDES, STEEL, WHITE

SINGLE, TEAM = (136, 54), (308, 54)  # anchored so that their left edges coincide
LIFE_PITCH = 9
FIRST_LIFE = shapes.slanted(23, 18, 5.5, 18, 3)
LIVES_PER_SIDE = 10
# Name, canvas, the side that gives the colour, and how many sides share the plate.
LIFE_PLATES = (
    *((f"scoreBack{side}", SINGLE, side, 1) for side in range(4)),
    ("scoreBack0team2", TEAM, 0, 2),
    ("scoreBack2team2", TEAM, 2, 2),
    ("scoreBack2team3", TEAM, 2, 3),
)

CLOCK_SIZE = 176
CLOCK_RING = (62, 22)  # radius and width


def life_plate(size, side, members):
    """Hardly longer than its ticks: a split screen stacks the plates as little as 107 apart."""
    canvas, colour = Canvas(*size), SIDES[side]
    lives = LIVES_PER_SIDE * members
    plates.glass(canvas, Plate(15, 10, 16 + LIFE_PITCH * lives, 34, 8), colour, halo=1)
    for life in range(lives):
        canvas.fill(shapes.placed(FIRST_LIFE, LIFE_PITCH * life, 0), mixed(NIGHT, colour, 0.2))
    return canvas


def life_tick(colour):
    canvas = Canvas(*SINGLE)
    canvas.glow(canvas.area(FIRST_LIFE), colour, 1.2, 0.6)
    canvas.fill(FIRST_LIFE, vertical(18, 36, lighter(colour, 0.75), lighter(colour, 0.15), colour))
    return canvas


def coin_plate(pressed):
    canvas = Canvas(256, 118)
    plates.glass(canvas, Plate(58, 37, 194, 44, 12), lighter(GOLD, 0.6) if pressed else GOLD,
                 halo=1.5, tint=0.75 if pressed else 0.14)
    disc = canvas.area(shapes.circle(62, 59, 28))
    canvas.glow(disc, GOLD, 3, 1.6 if pressed else 0.5)
    canvas.paint(disc, NIGHT)
    icons.coin(canvas, 62, 59, 26)
    return canvas


def clock_base():
    canvas = Canvas(CLOCK_SIZE, CLOCK_SIZE, density=1)
    x, y = canvas.centre
    disc = shapes.circle(x, y, 81)
    canvas.shadow(canvas.area(disc), 2.5, 0)
    canvas.fill(disc, radial(x, y - 30, 110, mixed(GLASS, CYAN, 0.2), NIGHT))
    canvas.stroke(disc, vertical(0, CLOCK_SIZE, lighter(CYAN, 0.4), darker(CYAN, 0.3)), 4.5)
    canvas.paint(_clock_ring(canvas), darker(STEEL, 0.6))
    icons.stamp(icons.hourglass, icons.Place(canvas, x, y, 56))
    return canvas


def clock_dial():
    """A segment for every five seconds; the last ones to go are the warmest."""
    canvas = Canvas(CLOCK_SIZE, CLOCK_SIZE, density=1)
    ring, (radius, width) = _clock_ring(canvas), CLOCK_RING
    for i, colour in enumerate((RED, GOLD) + (GREEN,) * 10):
        segment = shapes.arc(*canvas.centre, radius, 30 * i, 30 * (i + 1))
        canvas.paint(ring * canvas.outline(segment, width), lighter(colour, 0.1))
    return canvas


def _clock_ring(canvas):
    radius, width = CLOCK_RING
    return canvas.outline(shapes.dashed_ring(*canvas.centre, radius, 12, 4), width)


def plain(size, colour):
    """A patch for the game to stretch and tint."""
    canvas = Canvas(size, size, density=1)
    canvas.wash(colour)
    return canvas


def pictures():
    return {
        **{name: life_plate(*look) for name, *look in LIFE_PLATES},
        **{f"scoreTick{side}": life_tick(colour) for side, colour in enumerate(SIDES)},
        "coinsBack": coin_plate(False), "coinsBackPressed": coin_plate(True),
        "clockBase": clock_base(), "clockProgress": clock_dial(),
        "marker": plain(1, WHITE), "pixelBlack": plain(100, BLACK),
    }
