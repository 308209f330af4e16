"""The two round badges before play: the loading ring and the countdown."""

from flat import icons, lettering, shapes, titles
from flat.canvas import Canvas, faded, lighter, mixed, radial, vertical
from palette import CYAN, GLASS, GREEN, LAMP, NIGHT, SIDES, STEEL, WHITE

LOADING_CANVAS = (440, 374)
LOADING_RADIUS = 80  # any larger, and it covers the level's instruction
LOADING_STEPS = 16
BADGE_CANVAS = (280, 280)
BADGE_RADIUS = 84
DIGITS = {3: ("3", 88, CYAN), 2: ("2", 88, CYAN), 1: ("1", 88, CYAN), 0: ("GO", 56, GREEN)}


def disc(size, radius):
    canvas = Canvas(*size)
    x, y = canvas.centre
    shape = shapes.circle(x, y, radius)
    canvas.shadow(canvas.area(shape), 5, 2)
    canvas.fill(shape, radial(x, y - radius / 2, radius * 1.5,
                              faded(mixed(GLASS, CYAN, 0.22), 0.94), faded(NIGHT, 0.94)))
    canvas.stroke(shape, vertical(y - radius, y + radius, LAMP, faded(STEEL, 0.6)), 1.6)
    return canvas


def _steps(canvas):
    return canvas.outline(
        shapes.dashed_ring(*canvas.centre, LOADING_RADIUS - 11, LOADING_STEPS, 3), 9)


def loading_back():
    canvas = disc(LOADING_CANVAS, LOADING_RADIUS)
    canvas.paint(_steps(canvas), faded(STEEL, 0.3))
    return canvas


def loading_progress():
    canvas = Canvas(*LOADING_CANVAS)
    canvas.neon(_steps(canvas), CYAN, 3, 0.7, core=0.2)
    return canvas


def start_prompt():
    """The game pulses a second copy over it, which shows wherever it is half transparent."""
    canvas = Canvas(*LOADING_CANVAS)
    x, y = canvas.centre
    sign = icons.play(icons.Place(canvas, x - 2, y - 20, 50)).clip(0, 1)
    canvas.glow(sign, GREEN, 8, 0.9)
    canvas.paint(sign * 0.7, lighter(GREEN, 0.6))
    for string, offset, height in (("TAP TO", 18, 11), ("START", 36, 16)):
        canvas.paint(lettering.word(canvas, string, x, y + offset, lettering.Style(height)), WHITE)
    canvas.glow(canvas.outline(shapes.circle(x, y, LOADING_RADIUS + 3), 6), GREEN, 3, 0.9)
    return canvas


def halo():
    canvas = Canvas(*BADGE_CANVAS, density=1)
    canvas.wash(radial(*canvas.centre, 138, (0.2, faded(CYAN, 0.1)), (0.52, faded(CYAN, 0.5)),
                       (0.61, faded(lighter(CYAN, 0.8), 0.95)), (0.7, faded(CYAN, 0.4)),
                       (0.85, faded(CYAN, 0.1)), faded(CYAN, 0)))
    return canvas


def inner_ring():
    canvas = Canvas(*BADGE_CANVAS)
    canvas.stroke(shapes.dashed_ring(*canvas.centre, 75, 60, 4.5), faded(LAMP, 0.45), 5)
    canvas.neon(canvas.outline(shapes.dashed_ring(*canvas.centre, 75, 3, 84), 6), LAMP, 2, 0.7)
    return canvas


def outer_ring():
    """The four sides' colours, each on its own side to begin with."""
    canvas = Canvas(*BADGE_CANVAS)
    for side, colour in enumerate(SIDES):
        middle = 180 - 90 * side
        quarter = shapes.arc(*canvas.centre, BADGE_RADIUS + 13, middle - 38, middle + 38)
        canvas.neon(canvas.outline(quarter, 9), colour, 4, core=0.15)
    return canvas


def digit(string, height, colour):
    canvas = Canvas(*BADGE_CANVAS)
    titles.emblazon(canvas, string, *canvas.centre,
                    lettering.Style(height, width=0.82, weight=0.22, gap=0.1, slant=0.12), colour)
    return canvas


def pictures():
    return {
        "loadingBack": loading_back(), "loadTickFull": loading_progress(),
        "loadingStart": start_prompt(), "countd_back": disc(BADGE_CANVAS, BADGE_RADIUS),
        "countd_glow": halo(), "countd_inner": inner_ring(), "countd_outter": outer_ring(),
        **{f"countd_{number}": digit(*look) for number, look in DIGITS.items()},
    }
