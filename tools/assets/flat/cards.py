"""The two carousels' cards, the gauges, and the buttons that show a player's paddle."""

import cairo

from flat import icons, lettering, plates, shapes, titles
from flat.canvas import Canvas, darker, faded, lighter, mixed, pool, vertical
from flat.plates import Plate
from palette import CYAN, GOLD, GREEN, NIGHT, PURPLE, STEEL, WHITE

SEGMENTS = 10
BAR_GAUGE, STEP_GAUGE = (392, 22), (218, 95)
LEVEL_CARD = (242, 240)  # wide enough for a score of four digits
PADDLE_CARD = (396, 240)
CARD_HEADER = 57  # the height of the strip that a card's title is written on

PADDLE_BUTTON = (300, 300)
# By player: the glass around the paddle, which the game sets off centre and higher for player two.
# Any taller, and the two would overlap on the widest screens.
PADDLE_KEYS = (Plate(59, 74, 154, 146, 20), Plate(59, 64, 154, 142, 20))
PADDLE_LIGHT_CENTRE = (136, 140)
PLAYER_COLOURS = (CYAN, GREEN)


def _bar_segment(i):
    plate = Plate(6 + 37.6 * i, 4.5, 34, 13, 0)
    return plate, shapes.slanted(plate.x, plate.y, plate.width, plate.height, 4)


def _step_segment(i):
    height = 20 + 6.6 * i
    plate = Plate(8 + 20.6 * i, 88 - height, 16.5, height, 5)
    return plate, plate.shape


def segment(size, layout, i, lit):
    canvas = Canvas(*size)
    plate, shape = layout(i)
    colour = mixed(CYAN, GREEN, i / (SEGMENTS - 1))
    if lit:
        canvas.glow(canvas.area(shape), colour, 1.6, 0.8)
        canvas.fill(shape, plate.gradient(lighter(colour, 0.65), (0.3, colour),
                                          darker(colour, 0.3)))
    else:
        canvas.fill(shape, plate.gradient(darker(STEEL, 0.55), darker(STEEL, 0.74)))
    return canvas


def bar_gauge_back():
    canvas = Canvas(*BAR_GAUGE)
    plates.well(canvas, shapes.slanted(1, 1, 384, 20, 6))
    return canvas


def step_gauge_back():
    canvas = Canvas(*STEP_GAUGE)
    plates.well(canvas, plates.filling(canvas, 1, 8).shape)
    titles.caption(canvas, "BEST LIVES", 10, 21, 14, STEEL, align=0, bold=True)
    return canvas


def card(size, colour, header=True):
    canvas = Canvas(*size)
    plate = plates.filling(canvas, 2, 14)
    plates.body(canvas, plate, colour, halo=0, tint=0.12)
    with canvas.clipped(plate.shape):
        canvas.wash(pool(plate.right, plate.bottom, 200, colour, 0.16))
        if header:
            canvas.fill(shapes.rect(0, 0, size[0], CARD_HEADER),
                        vertical(0, CARD_HEADER, faded(colour, 0.42), faded(colour, 0.16)))
            canvas.fill(shapes.rect(0, CARD_HEADER, size[0], 1), faded(colour, 0.7))
    plates.rim(canvas, plate, colour)
    return canvas


def locked_level():
    canvas = card(LEVEL_CARD, darker(STEEL, 0.15))
    x, y = canvas.width / 2, 146
    with canvas.clipped(shapes.rect(4, 0, canvas.width - 8, canvas.height)):
        for left in range(-20, canvas.width, 24):
            canvas.fill(shapes.slanted(left, y - 13, 12, 26, 18), faded(STEEL, 0.2))
    seal = shapes.regular(x, y, 58, 8, 22.5)
    canvas.fill(seal, vertical(y - 54, y + 54, darker(STEEL, 0.68), NIGHT))
    canvas.stroke(seal, darker(STEEL, 0.3), 2)
    icons.stamp(icons.lock, icons.Place(canvas, x, y - 2, 58), lighter(STEEL, 0.2))
    return canvas


def announcement():
    canvas = card(LEVEL_CARD, PURPLE, header=False)
    x = canvas.width / 2
    canvas.wash(pool(x, 72, 68, PURPLE, 0.6))
    for offset, size in ((-52, 28), (52, 28), (0, 62)):
        icons.stamp(icons.star, icons.Place(canvas, x + offset, 84 - size / 4, size), GOLD)
    for line, y in (("MORE", 132), ("LEVELS", 168)):
        titles.emblazon(canvas, line, x, y, lettering.heading(26), PURPLE)
    titles.caption(canvas, "coming soon", x, 214, 22)
    return canvas


def _pedestal(canvas, x, y, radius, colour):
    canvas.wash(pool(x, y, radius * 1.1, colour, 0.6, squash=0.7))
    for share, opacity in ((0.94, 0.55), (0.76, 0.3)):
        canvas.stroke(shapes.ellipse(x, y, radius * share, radius * share * 0.6),
                      vertical(y - radius / 2, y + radius / 2, faded(colour, 0),
                               faded(lighter(colour, 0.4), opacity)), 1.4)


def paddle_card():
    canvas = card(PADDLE_CARD, CYAN)
    with canvas.clipped(plates.filling(canvas, 4, 13).shape):
        _pedestal(canvas, 92, 180, 86, CYAN)
    canvas.stroke(shapes.line((189, 76), (189, 226)),
                  vertical(76, 226, faded(CYAN, 0), faded(CYAN, 0.45), faded(CYAN, 0)), 1)
    return canvas


def title_light():
    canvas = Canvas(360, 48, density=1)
    canvas.wash(pool(*canvas.centre, 180, CYAN, 0.3, squash=48 / 360))
    return canvas


def _label(canvas, string, player, lit):
    key, colour = PADDLE_KEYS[player], PLAYER_COLOURS[player]
    x, y, width, height = key.x + 5, key.bottom - 28, key.width - 10, 23
    canvas.fill(shapes.cut_rect(x, y, width, height, (0, 0, 17, 3)),
                lighter(colour, 0.1) if lit else mixed(NIGHT, colour, 0.3))
    word = lettering.word(canvas, string, x + width / 2 - 3, y + height / 2,
                          lettering.Style(13, gap=0.22))
    canvas.paint(word, NIGHT if lit else WHITE)


def paddle_frame(player):
    canvas = Canvas(*PADDLE_BUTTON)
    plates.glass(canvas, PADDLE_KEYS[player], PLAYER_COLOURS[player], tint=0.1)
    _label(canvas, "PADDLE", player, lit=False)
    return canvas


def paddle_light(player):
    """The glass's light, centred on the paddle. A press turns it up."""
    canvas, key = Canvas(*PADDLE_BUTTON, density=1), PADDLE_KEYS[player]
    canvas.context.translate(*(a - b for a, b in zip(canvas.centre, PADDLE_LIGHT_CENTRE)))
    with canvas.clipped(key.inset(2).shape):
        canvas.wash(pool(*PADDLE_LIGHT_CENTRE, 125, PLAYER_COLOURS[player], 0.9))
    with canvas.blending(cairo.OPERATOR_DEST_IN):
        canvas.wash(vertical(key.bottom - 50, key.bottom - 28, WHITE, faded(WHITE, 0)))
    return canvas


def paddle_name(player):
    canvas = Canvas(*PADDLE_BUTTON)
    _label(canvas, f"PLAYER {player + 1}", player, lit=True)
    return canvas


def upgrade_mark():
    canvas, key = Canvas(*PADDLE_BUTTON), PADDLE_KEYS[0]
    x, y = key.right - 8, key.y + 10
    canvas.neon(canvas.outline(key.shape, 2.5), GOLD, 3)
    badge = canvas.area(shapes.circle(x, y, 19))
    canvas.glow(badge, GOLD, 4)
    canvas.paint(badge, vertical(y - 19, y + 19, lighter(GOLD, 0.5), GOLD))
    for rise in (-6, 5):
        canvas.paint(icons.chevron(icons.Place(canvas, x, y + rise, 20)), NIGHT)
    return canvas


def lock_mark():
    canvas = Canvas(56, 56, density=1)
    icons.stamp(icons.lock, icons.Place(canvas, 32, 20, 36), GOLD)
    return canvas


def coin_mark():
    canvas = Canvas(90, 90, density=1)
    icons.coin(canvas, *canvas.centre, 41)
    return canvas


def pictures():
    drawn = {
        "gaugeBack": bar_gauge_back(), "gauge_adv_back": step_gauge_back(),
        "levelItemBack": card(LEVEL_CARD, CYAN), "gauge_adv_back_close": locked_level(),
        "newLevelsPromo": announcement(), "paddleItemBack": paddle_card(),
        "labelGlowBack": title_light(), "lock": lock_mark(), "coinsCoin": coin_mark(),
        "menuPaddleUpgrade": upgrade_mark(),
    }
    for i in range(SEGMENTS):
        for state, lit in (("a", True), ("d", False)):
            drawn[f"gauge_{i}_{state}"] = segment(BAR_GAUGE, _bar_segment, i, lit)
            drawn[f"gauge_adv_{state}_{i}"] = segment(STEP_GAUGE, _step_segment, i, lit)
    for player in range(len(PADDLE_KEYS)):
        drawn[f"menuPaddleFrame{player}"] = paddle_frame(player)
        drawn[f"menuPaddleBack{player}"] = paddle_light(player)
        drawn[f"menuPaddleName{player}"] = paddle_name(player)
    return drawn
