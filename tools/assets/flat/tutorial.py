"""The page before the first match. Its canvases are as wide as the arena's."""

import cairo
import numpy as np

import sheets
from flat import hud, icons, lettering, shapes, titles
from flat.canvas import Canvas, faded, horizontal, lighter, pool, vertical
from palette import CYAN, GOLD, GREEN, LAMP, NIGHT, ORANGE, STEEL, WHITE
from solids import sprites

WIDTH, HEIGHT = 1138, 480
MIDDLE = WIDTH / 2
TRACK_Y = 238
TRAVEL = 250  # how far the game slides the hand each way
# What the head-up display shows: x of the text, span of the bracket, colour, heading, lines.
LIVES = (
    (359, (312, 418), CYAN, "YOUR LIVES", ("Each ball you miss", "costs you one")),
    (635, (450, 832), ORANGE, "YOUR RIVALS", ("Get balls past them", "until they are out")),
)
# The counter keeps to the screen's edge, where no bracket can follow it, so a coin names it.
COINS_X = 950
HEADING_Y = 86
FEATURE_LINE = "Special paddles fire with their button, or a tap of a second finger"
FEATURE_Y = 170  # base line
# The feature button leads the line that names it, as it looks in play: its plate's centre on its
# 170-pixel canvas, and the plate's width here and there.
BUTTON_MIDDLE, BUTTON_WIDTH, BUTTON_SHOWN = (84 / 170, 100 / 170), 112, 30
BUTTON_GAP = 10


def movement():
    canvas = Canvas(WIDTH, HEIGHT)
    titles.emblazon(canvas, "DRAG TO STEER", MIDDLE, 86, lettering.heading(36), CYAN)
    titles.caption(canvas, "Slide along the lower half of the screen to guard your line",
                   MIDDLE, 140, 24, WHITE)
    _feature_line(canvas)
    left, right = MIDDLE - TRAVEL - 40, MIDDLE + TRAVEL + 40
    canvas.stroke(shapes.line((left, TRACK_Y), (right, TRACK_Y)),
                  horizontal(left, right, CYAN, faded(CYAN, 0.25), CYAN), 4)
    for direction in (-1, 1):
        for i in range(3):
            place = icons.Place(canvas, MIDDLE + direction * (TRAVEL + 52 + 22 * i), TRACK_Y, 40,
                                90 * direction)
            canvas.paint(icons.chevron(place), faded(lighter(CYAN, 0.3), 1 - 0.33 * i))
    titles.emblazon(canvas, "TAP TO PLAY", MIDDLE, 362, lettering.heading(19), GREEN)
    return canvas


def _advance(string, size):
    """How far a caption of this size runs."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    shapes.text(string, 0, 0, size, bold=False)(context)
    return context.text_extents(string).x_advance


def _feature_line(canvas, size=20):
    button = sheets.read("arena_top_top")["energyButtonOn.png"]
    shown = BUTTON_SHOWN + BUTTON_GAP + _advance(FEATURE_LINE, size)
    left = MIDDLE - shown / 2
    canvas.paste(button, left + BUTTON_SHOWN / 2, FEATURE_Y - 0.35 * size,
                 BUTTON_SHOWN / BUTTON_WIDTH, BUTTON_MIDDLE)
    titles.caption(canvas, FEATURE_LINE, left + BUTTON_SHOWN + BUTTON_GAP, FEATURE_Y, size, align=0)


def hand():
    """A gloved right hand that drags the first paddle along the track."""
    canvas = Canvas(WIDTH, HEIGHT)
    paddle = sheets.read("arena_top_top")
    canvas.wash(pool(MIDDLE, TRACK_Y, 90, CYAN, 0.6, squash=0.7))
    anchor_x, anchor_y = sprites.PADDLES[0].anchor
    for layer in ("p0_O", "p0_I", "g0_O", "g0_I"):
        canvas.paste(paddle[f"{layer}_U_0.png"], MIDDLE, TRACK_Y, 0.3, (anchor_x, 1 - anchor_y))

    at = icons.Place(canvas, MIDDLE + 6, TRACK_Y + 12, 16, -24)
    fingers = (((0, 4), (0, 66)), ((18, 43), (18, 66)), ((35, 48), (35, 68)), ((50, 56), (50, 72)))
    palm = shapes.polygon((0, 62), (50, 66), (50, 84), (42, 102), (8, 102), (-25, 66), (-22, 63),
                          (0, 80))
    glove = np.maximum(at.outline(19, palm, *(shapes.line(*ends) for ends in fingers)),
                       at.area(palm))
    cuff = at.area(shapes.cut_rect(-3, 108, 56, 15, (3,) * 4))
    edge = canvas.grown(np.maximum(glove, cuff), 3)
    canvas.shadow(edge, 4, 5)
    canvas.paint(edge, NIGHT)
    canvas.paint(glove, vertical(TRACK_Y + 20, TRACK_Y + 110, WHITE, LAMP))
    canvas.bevel(glove, 6, 0.5)
    creases = (shapes.line((x, y), (x, y + 17)) for x, y in ((9, 42), (26.5, 47), (43, 54)))
    canvas.paint(at.outline(2, *creases), STEEL)
    canvas.paint(cuff, CYAN)
    canvas.bevel(cuff, 3)
    return canvas


def _explain(canvas, x, colour, heading, lines, indent=0):
    titles.emblazon(canvas, heading, x + indent, HEADING_Y, lettering.heading(18), colour)
    for i, line in enumerate(lines):
        titles.caption(canvas, line, x, 121 + 23 * i, 20)


def callouts():
    canvas = Canvas(WIDTH, 170)
    for x, (left, right), colour, *text in LIVES:
        bracket = shapes.line((left, 44), (left + 7, 51), (right - 7, 51), (right, 44))
        canvas.stroke(shapes.union(bracket, shapes.line((x + 6, 51), (x + 6, 68))), colour, 2)
        _explain(canvas, x, colour, *text)
    icons.coin(canvas, COINS_X - 48, HEADING_Y, 14)
    _explain(canvas, COINS_X, GOLD, "COINS", ("Win to keep them", "and buy paddles"), indent=18)
    return canvas


def pictures():
    return {"tutoFullScreen": hud.plain(1, faded(NIGHT, 0.94)), "tutoPaddleMove": movement(),
            "tutoPaddleHand": hand(), "tutoPaddleHud": callouts()}
