"""The bonuses: a hovering medal, what is laid over it for each kind, and its pad on the floor."""

import cairo

import palette
import sheets
from flat import emblems, icons, shapes
from flat.canvas import (BLACK, Canvas, darker, faded, frames, lighter, linear, mixed, pool, radial,
                         vertical)
from flat.icons import Place
from palette import AZURE, GLASS, GOLD, GREEN, ICE, LAMP, NIGHT, RED, STEEL, VIOLET, WHITE
from solids.sprites import FLOOR_SQUASH

SIZE = 170
X, Y = SIZE / 2, 84  # the medal's middle; the canvas stands on the floor with its lower edge
RADIUS = 74
FACE = 62
EMBLEM_SIZE = 92
PAD_RADIUS = 80  # the 0.6 m that balls bounce off, less the lit ring's glow
DENSITY = 1  # a bonus is drawn at 0.3 to 0.6 of its size; more texels would only shimmer

AMBER = (255, 140, 36)
PINK = (255, 104, 214)
# Frame -> (emblem, colour). Prizes have a lit ring; obstacles have warning stripes.
PRIZES = {
    "lifeBonus1": (emblems.heart, RED),
    "protectBonus1": (emblems.shield, AZURE),
    "impulseBonus1": (emblems.bolt, GREEN),
    "bonusBoxesExplode": (emblems.bursting_cube, AMBER),
    "bonusFrozenEnemies": (emblems.snowflake, ICE),
}
OBSTACLES = {
    "bonusSpeedUp1": (emblems.speed, AMBER),
    "bonusBumper1": (emblems.bumper, RED),
    "bonusJumper1": (emblems.jump, (176, 240, 56)),
    "bonusSplit1": (emblems.fan_split, PINK),
    "bonusSplit2": (emblems.ring_split, lighter(VIOLET, 0.35)),
    "bonusBallsGoesMultiple": (emblems.many_balls, lighter(LAMP, 0.4)),
}


def medal(taker=None):
    """A steel rim around dark glass, which lights up in the colour of the side that takes it."""
    canvas = Canvas(SIZE, SIZE, DENSITY)
    disc, face = (canvas.area(shapes.circle(X, Y, radius)) for radius in (RADIUS, FACE))
    metal = taker or STEEL
    canvas.glow(disc, taker or BLACK, 4, 1.5 if taker else 0.8)
    canvas.fill(shapes.circle(X, Y + 6, RADIUS - 0.5), darker(metal, 0.6))
    canvas.paint(disc, linear((X - 40, Y - RADIUS), (X + 40, Y + RADIUS), lighter(metal, 0.9),
                              (0.35, lighter(metal, 0.45)), (0.6, metal), lighter(metal, 0.55)))
    canvas.bevel(disc - face, 3)
    glass = (lighter(taker, 0.3), darker(taker, 0.3)) if taker else (GLASS, NIGHT)
    canvas.paint(face, radial(X, Y - 12, FACE + 10, *glass))
    return canvas


def prize_ring(colour):
    canvas = tinted_glass(colour)
    canvas.neon(canvas.outline(shapes.circle(X, Y, FACE + 1), 5), colour, 4, 1.2)
    return canvas


def warning_ring(colour):
    canvas = tinted_glass(colour)
    ring = canvas.outline(shapes.circle(X, Y, FACE + 4), 11)
    stripe = shapes.slanted(-11, -RADIUS - 2, 18, 18, 9)
    stripes = shapes.union(*(shapes.placed(stripe, X, Y, 1, a) for a in range(0, 360, 30)))
    canvas.paint(ring, NIGHT)
    canvas.paint(ring * canvas.area(stripes), vertical(0, SIZE, lighter(GOLD, 0.3), GOLD))
    return canvas


def tinted_glass(colour):
    canvas = Canvas(SIZE, SIZE, DENSITY)
    canvas.fill(shapes.circle(X, Y, FACE),
                vertical(Y - FACE, Y + FACE, faded(colour, 0.04), faded(colour, 0.24)))
    return canvas


def icon(ring, emblem, colour):
    canvas = ring(colour)
    emblems.emboss(emblem, Place(canvas, X, Y, EMBLEM_SIZE), colour)
    return canvas


def coins():
    canvas = prize_ring(GOLD)
    for dx, dy, radius in ((19, -14, 30), (-10, 8, 38)):
        canvas.shadow(canvas.area(shapes.circle(X + dx, Y + dy, radius + 1)), 2, 1, 1)
        icons.coin(canvas, X + dx, Y + dy, radius)
    return canvas


def badge():
    """Marks the kinds that act on several things at once."""
    canvas = Canvas(SIZE, SIZE, DENSITY)
    x, y = 141, 30
    plate = canvas.area(shapes.regular(x, y, 25, 6))
    canvas.paint(canvas.grown(plate, 3), NIGHT)
    canvas.paint(plate, vertical(y - 25, y + 25, WHITE, lighter(STEEL, 0.5)))
    canvas.bevel(plate, 2.5)
    canvas.paint(emblems.boost(Place(canvas, x, y, 28)), mixed(NIGHT, RED, 0.75))
    return canvas


def pad():
    """Shows the circle that balls bounce off. The game anchors it at 0.56 of its height."""
    canvas = Canvas(190, 130, DENSITY)
    x, y = canvas.width / 2, canvas.height * 0.44
    canvas.wash(pool(x, y, PAD_RADIUS * 1.15, BLACK, 0.8, FLOOR_SQUASH))
    flat = cairo.Matrix(yy=FLOOR_SQUASH, x0=x, y0=y)
    ring = shapes.transformed(shapes.dashed_ring(0, 0, PAD_RADIUS, 6, 14), flat)
    canvas.neon(canvas.outline(ring, 3.5) * 0.75, LAMP, 3, 0.9)
    canvas.wash(pool(x, y, 46, LAMP, 0.45, FLOOR_SQUASH))
    return canvas


def main():
    pictures = {"takeBonusBack": medal(), "takeBonusBase": pad(), "bonusMultiplier2": badge(),
                "bonusExtraCoins": coins()}
    pictures |= {f"takeBonusBack_{code}": medal(side) for code, side in enumerate(palette.SIDES)}
    for ring, kinds in ((prize_ring, PRIZES), (warning_ring, OBSTACLES)):
        pictures |= {name: icon(ring, *kind) for name, kind in kinds.items()}
    sheets.update("boxes_DM1", frames(pictures))


if __name__ == "__main__":
    main()
