"""The small pictures of the overlay and the dialogs: results, brackets, banners and stars."""

import numpy as np

from flat import emblems, icons, lettering, shapes, titles
from flat.canvas import Canvas, darker, faded, horizontal, lighter, vertical
from palette import CYAN, GOLD, GREEN, NIGHT, RED, STEEL

STATE_SIZE = (198, 116)  # the game places its lower-left corner
STATE_STYLE = lettering.Style(height=38, width=0.62, weight=0.17, gap=0.1, slant=0.16)


def state(string, colour):
    canvas = Canvas(*STATE_SIZE)
    titles.emblazon(canvas, string, canvas.width / 2, canvas.height - 35, STATE_STYLE, colour)
    return canvas


def victory():
    """The word under a winged cup."""
    canvas = state("VICTORY", GREEN)
    x, y = canvas.width / 2, 31
    feathers = (shapes.slanted(x + 33 - 4 * i, y - 12 + 9.5 * i, 52 - 14 * i, 6.5, 6)
                for i in range(3))
    wings = canvas.area(shapes.mirrored(shapes.union(*feathers), x))
    canvas.glow(wings, GOLD, 3, 0.7)
    canvas.paint(wings, vertical(y - 12, y + 14, lighter(GOLD, 0.6), GOLD, icons.BRASS))
    emblems.emboss(icons.cup, icons.Place(canvas, x, y, 46), GOLD)
    return canvas


def bracket():
    """The left one; the game mirrors it."""
    canvas = Canvas(48, 110)
    points = ((48, 14), (28, 14), (14, 28), (14, 82), (28, 96), (48, 96))
    canvas.fill(shapes.polygon(*points), horizontal(14, 48, faded(CYAN, 0.35), faded(CYAN, 0)))
    canvas.stroke(shapes.line(*points), horizontal(28, 48, lighter(CYAN, 0.3), faded(CYAN, 0)), 2.5)
    canvas.neon(canvas.area(shapes.polygon((10, 36), (6, 40), (6, 70), (10, 74))), CYAN, 2)
    return canvas


def title_banner():
    """The game draws it at 0.5 to 0.75 of this size."""
    canvas = Canvas(440, 132, density=1)
    titles.banner(canvas, 8, 124, CYAN)
    return canvas


def loading_banner():
    canvas = Canvas(440, 84)
    titles.banner(canvas, 4, 80, CYAN)
    titles.emblazon(canvas, "LOADING", *canvas.centre, lettering.heading(28), CYAN)
    return canvas


def rating_star(lit):
    canvas = Canvas(150, 150, density=1)
    place = icons.Place(canvas, *canvas.centre, 112)
    mask = np.clip(icons.star(place), 0, 1)
    if lit:
        canvas.glow(mask, GOLD, 7, 0.9)
        canvas.paint(mask, vertical(20, 130, lighter(GOLD, 0.6), GOLD, icons.BRASS))
        canvas.bevel(mask, 9, 0.7)
    else:
        canvas.paint(canvas.grown(mask, 4), darker(STEEL, 0.2))
        canvas.paint(mask, vertical(20, 130, NIGHT, darker(STEEL, 0.7)))
    return canvas


def scroll_thumb():
    """The help window hides the first 18 pixels of the canvas."""
    canvas = Canvas(44, 90)
    canvas.neon(canvas.outline(shapes.line((30, 20), (30, 70)), 5, round_ends=True), CYAN, 3)
    return canvas


def pictures():
    return {
        "statePaused": state("PAUSED", CYAN), "stateWon": victory(),
        "stateLost": state("DEFEAT", RED),
        "caseFrames": bracket(), "staticLoadingBack": title_banner(),
        "staticLoading": loading_banner(), "scrollGauge": scroll_thumb(),
        "cntRate": rating_star(True), "cntRateEmpty": rating_star(False),
    }
