"""Balls with their shadows and trail, and the particles of sparks and confetti."""

import palette
import sheets
from flat import shapes
from flat.canvas import (BLACK, Canvas, darker, faded, frames, lighter, linear, pool, radial,
                         vertical)
from palette import GOLD, WHITE
from solids.sprites import FLOOR_SQUASH, METRE

# End of the frames' names -> colour. A ball that no paddle has touched is white.
COLOURS = {"": (214, 226, 244)} | {f"_{code}": side for code, side in enumerate(palette.SIDES)}
RADIUS = 0.3 * METRE  # design pixels at size 1 on the near goal line
# Of a ball's middle above its floor point, in canvas pixels. The camera sees a ball's middle from
# 18 px above its floor point on the near goal line to 13 px on the far one, while the game shrinks
# the picture to about half there: this splits the difference, at 2 px either way.
RISE = 21
# The game stands the picture on the floor point at 3/13 of its height, and the ball must fit above.
BALL_HEIGHT = 65
BALL_FLOOR = BALL_HEIGHT * 3 / 13
DENSITY = 1  # balls are drawn at 0.3 to 0.75 of their size; more texels would only shimmer


def ball(colour):
    """A glossy sphere, lit from within so that it is the brightest thing on the floor."""
    canvas = Canvas(52, BALL_HEIGHT, DENSITY)
    x, y = canvas.width / 2, BALL_HEIGHT - BALL_FLOOR - RISE
    outline = shapes.circle(x, y, RADIUS)
    canvas.fill(outline, radial(x - 3, y - 8, RADIUS * 1.32, lighter(colour, 0.8),
                                (0.3, lighter(colour, 0.35)), (0.6, colour), darker(colour, 0.5)))
    underside = 1 - canvas.blurred(canvas.area(shapes.circle(x, y - 4, 26)), 2)
    canvas.paint(canvas.area(outline) * underside * 0.85, lighter(colour, 0.45))
    canvas.fill(shapes.ellipse(x, y - 12.5, 15, 10.5),
                vertical(3, y - 2, faded(WHITE, 0.6), faded(WHITE, 0)))
    canvas.glow(canvas.area(shapes.ellipse(x - 6, y - 12, 5, 3.6)), WHITE, 1, 1.2)
    return canvas


def ball_shadow(colour):
    """The ball's light on the floor around a dark core, which shows where a jump will end."""
    canvas = Canvas(156, 156, DENSITY)
    x, y = canvas.width / 2, canvas.height * 7 / 26
    canvas.wash(pool(x, y + 5, 72, colour, 0.5, FLOOR_SQUASH))
    canvas.wash(pool(x, y + 3, 42, BLACK, 0.85, FLOOR_SQUASH))
    return canvas


# The game draws the trail's dots at 1.4 to 1.9 times a ball's scale, centred on its floor point.
TRAIL_RISE = 12  # canvas pixels: RISE over the scale of the dots nearest the ball


def trail():
    """The game puts it at the ball's floor point, so the dot sits high, behind the ball."""
    canvas = Canvas(32, 48, DENSITY)
    x, y = canvas.centre
    # Long, or a fast ball leaves beads.
    canvas.wash(pool(x, y - TRAIL_RISE, 16, WHITE, 0.4, squash=0.72))
    return canvas


def bonus_carrier():
    """The golden star that covers a ball while it flies a bonus in."""
    canvas = Canvas(135, 135, DENSITY)
    x, y = canvas.width / 2, canvas.height * 29 / 45 - RISE
    canvas.wash(pool(x, y, 60, GOLD, 0.9))
    canvas.neon(canvas.area(shapes.star(x, y, 54, 13, 4)), lighter(GOLD, 0.5), 3)
    canvas.paste(ball(GOLD), x, y, 1.1, anchor=(0.5, 1 - (BALL_FLOOR + RISE) / BALL_HEIGHT))
    canvas.neon(canvas.outline(shapes.dashed_ring(x, y, 38, 4, 36), 3.5), GOLD, 2)
    canvas.neon(canvas.area(shapes.star(x, y + 1, 19, 8.5)), WHITE, 2, 0.5)
    return canvas


def spark():
    canvas = Canvas(16, 16, DENSITY)
    canvas.wash(radial(8, 8, 8, WHITE, (0.45, WHITE), faded(WHITE, 0)))
    return canvas


def confetti():
    """A curled slip of foil."""
    canvas = Canvas(32, 32, DENSITY)
    slip = shapes.curve((7, 14), (13, 8), (18, 16), (24, 11), (24, 11), (25, 18), (25, 18),
                        (19, 23), (14, 15), (8, 21))
    canvas.fill(slip, linear((7, 0), (25, 0), WHITE, WHITE, darker(WHITE, 0.18), WHITE))
    return canvas


def main():
    pictures = {"bonus_ball_spawn": bonus_carrier()}
    for ending, colour in COLOURS.items():
        pictures |= {f"ball{ending}": ball(colour), f"ballShadow{ending}": ball_shadow(colour)}
    sheets.update("boxes_DM1", frames(pictures))
    sheets.update("arena_DM1", frames({"ballTrace": trail()}))
    sheets.save_picture("particle_1.png", spark().image())
    sheets.save_picture("particle_3.png", confetti().image())


if __name__ == "__main__":
    main()
