"""The cast of the logo screen and the mode cards: rendered paddles and cubes, balls and sparks."""

import random

import cairo
import numpy as np

import palette
import sheets
from flat import shapes
from flat.canvas import darker, faded, lighter, linear, pool, radial
from palette import WHITE
from solids import blender, light


def render():
    """Makes the renders that `paddle` and `cube` draw."""
    blender.run("posters")


def paddle(canvas, kind, x, y, width):
    canvas.wash(pool(x, y + width * 0.16, width * 0.72, palette.PADDLES[kind], 0.55, squash=0.6))
    _prop(canvas, blender.load(f"poster paddle {kind}"), x, y, width)


def cube(canvas, index, x, y, width, colour):
    canvas.wash(pool(x, y, width * 0.9, colour, 0.35))
    tint = np.array((*palette.linear(colour), 1))
    _prop(canvas, blender.load(f"poster cube {index % 3}") * tint * (1.5, 1.5, 1.5, 1), x, y, width)


def _prop(canvas, layer, x, y, width):
    texels = layer.shape[1]
    picture = light.picture(light.faded_at_edges(light.bloom(layer, texels / 60), texels / 30))
    canvas.paste(sheets.Frame(picture), x, y, width / texels)


def comet(canvas, ball, radius, tail, colour):
    """A ball, with a trail that reaches back to the point `tail`."""
    x, y = ball
    angle = np.degrees(np.arctan2(tail[0] - x, y - tail[1]))
    for share, tint in ((1.05, colour), (0.45, lighter(colour, 0.7))):
        flanks = (shapes.polar(x, y, radius * share, angle + turn) for turn in (-90, 90))
        canvas.glow(canvas.area(shapes.polygon(tail, *flanks)),
                    linear(ball, tail, tint, faded(tint, 0.15)), radius / 12)
    canvas.wash(pool(x, y, radius * 2.8, colour, 0.8))
    canvas.fill(shapes.circle(x, y, radius),
                radial(x - radius / 3, y - radius / 3, radius * 1.4, WHITE,
                       (0.3, lighter(colour, 0.7)), (0.7, colour), darker(colour, 0.25)))


def burst(canvas, x, y, radius, colour, rays=26, strength=1):
    """A flash with sparks flying out of it."""
    chance = random.Random(rays)
    with canvas.blending(cairo.OPERATOR_ADD):
        canvas.wash(pool(x, y, radius * 0.8, colour, 0.6 * strength))
        for i in range(rays):
            angle = 360 * (i + chance.random()) / rays
            start = radius * chance.uniform(0.15, 0.6)
            end = start + radius * chance.uniform(0.2, 0.45)
            spread = chance.uniform(0.5, 1.6) * (60 / radius) ** 0.5 * 1.6
            ray = shapes.polygon(*(shapes.polar(x, y, reach, angle + turn) for reach, turn in (
                (start, 0), ((start + end) / 2, -spread), (end, 0), ((start + end) / 2, spread))))
            canvas.fill(ray, faded(lighter(colour, 0.45), strength * chance.uniform(0.3, 0.9)))
