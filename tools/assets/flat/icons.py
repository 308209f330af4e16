"""The interface's signs. Each returns a mask for a Place; they are laid out in a box of -10..10."""

from dataclasses import dataclass

import numpy as np

from flat import shapes
from flat.canvas import Canvas, darker, faded, lighter, linear, vertical
from flat.shapes import arc, circle, cut_rect, line, mirrored, polygon, rect, union
from palette import GOLD, WHITE

BRASS = (214, 120, 8)


@dataclass
class Place:
    """Where a sign goes: its middle, and the width of its box."""

    canvas: Canvas
    x: float
    y: float
    size: float
    angle: float = 0

    def area(self, *parts):
        return np.maximum.reduce([self.canvas.area(self._placed(part)) for part in parts])

    def outline(self, width, *parts):
        return self.canvas.outline(self._placed(union(*parts)), width * self.size / 20, True)

    def _placed(self, shape):
        return shapes.placed(shape, self.x, self.y, self.size / 20, self.angle)


def stamp(sign, place, colour=WHITE):
    """Draws a sign in brushed metal, standing a little above what is under it."""
    canvas, half = place.canvas, place.size / 2
    mask = np.clip(sign(place), 0, 1)
    canvas.shadow(mask, place.size / 30, place.size / 22)
    canvas.paint(mask, vertical(place.y - half, place.y + half,
                                lighter(colour, 0.6), colour, darker(colour, 0.18)))


def info(at):
    return at.area(circle(0, -7, 2.6), rect(-4, -2.4, 6.2, 2.8), rect(-2.2, -2.4, 4.4, 11),
                   rect(-4.6, 6.8, 9.2, 2.8))


def star(at):
    shape = shapes.star(0, 0.8, 9.8, 4.5)
    return at.area(shape) + at.outline(1.2, shape)


def mail(at):
    folds = at.outline(1.4, line((-10, -6.5), (0, 1.8), (10, -6.5)),
                       mirrored(line((-10, 7), (-3.4, -0.6))))
    return at.area(cut_rect(-10, -7, 20, 14, (1,) * 4)) * (1 - folds)


def person(at, x=0, y=0, scale=1):
    shoulders = shapes.curve((-8, 9), (-8, -1.5), (8, -1.5), (8, 9))
    figure = union(circle(0, -4.8, 4.4), shoulders)
    return at.area(shapes.placed(figure, x, y, scale))


def friends(at):
    behind = person(at, 5.2, -1, 0.76) * (1 - person(at, -3, 0.6, 1.2))
    return behind + person(at, -3, 0, 0.95)


def chat(at):
    bubble = at.area(cut_rect(-10, -8, 20, 13.5, (2.4,) * 4), polygon((-6, 5), (0, 5), (-6, 10)))
    return bubble * (1 - at.area(*(circle(x, -1.2, 1.6) for x in (-4.8, 0, 4.8))))


def download(at):
    arrow = at.area(rect(-2.2, -9, 4.4, 8), polygon((-6.5, -2), (6.5, -2), (0, 5)))
    return arrow + at.outline(2.4, line((-8.5, 3.5), (-8.5, 8.5), (8.5, 8.5), (8.5, 3.5)))


def _speaker(at):
    return at.area(polygon((-10, -3.4), (-6, -3.4), (0, -8.5), (0, 8.5), (-6, 3.4), (-10, 3.4)))


def sound_on(at):
    return _speaker(at) + at.outline(1.9, arc(0, 0, 5, 50, 130), arc(0, 0, 9.4, 44, 136))


def sound_off(at):
    return _speaker(at) + at.outline(2, mirrored(line((3.6, -3.2), (10, 3.2)), 6.8))


def pause(at):
    return at.area(mirrored(cut_rect(-7, -8.5, 5, 17, (0.8,) * 4)))


def play(at):
    shape = shapes.regular(0, 0, 9, 3, 90)
    return at.area(shape) + at.outline(2, shape)


def back(at):
    tail = at.outline(3.4, line((-3, -3.5), (3, -3.5)), arc(3, 2, 5.5, 0, 180),
                      line((3, 7.5), (-3, 7.5)))
    return tail + at.area(polygon((-10.5, -3.5), (-2.5, -10), (-2.5, 3)))


def chevron(at):
    """Points up."""
    return at.area(polygon((0, -6), (10, 3), (7, 6.4), (0, 0.2), (-7, 6.4), (-10, 3)))


def lock(at):
    shackle = at.outline(2.4, line((-4.6, 0), (-4.6, -4.4)), arc(0, -4.4, 4.6, -90, 90),
                         line((4.6, -4.4), (4.6, 0)))
    keyhole = at.area(circle(0, 2.8, 1.9), rect(-0.8, 3, 1.6, 4.2))
    return np.maximum(shackle, at.area(cut_rect(-8, -1.8, 16, 11.8, (1.4,) * 4))) * (1 - keyhole)


def robot(at):
    head = at.area(cut_rect(-8, -5, 16, 13.5, (3, 3, 2, 2)), mirrored(rect(-10.6, -0.5, 1.8, 5)),
                   rect(-0.7, -8, 1.4, 4), circle(0, -8.6, 1.7))
    return head * (1 - at.area(mirrored(circle(-3.6, 0.2, 2)), rect(-3.6, 4.6, 7.2, 1.4)))


def hourglass(at):
    glass = mirrored(line((-5.5, -8), (-5.5, -5), (-1.2, 0), (-5.5, 5), (-5.5, 8)))
    sand = at.area(polygon((-3, -4.4), (3, -4.4), (0, -1)), polygon((-4, 7), (0, 3), (4, 7)))
    return sand + at.outline(1.5, glass) + at.outline(2.2, line((-7, -9), (7, -9)),
                                                      line((-7, 9), (7, 9)))


def cup(at):
    bowl = shapes.curve((-6.6, -10), (-6.6, 6.5), (6.6, 6.5), (6.6, -10))
    handles = mirrored(shapes.curve((-6, -7.6), (-12.5, -9), (-10.5, -1.5), (-4, -0.6)))
    foot = at.area(rect(-1.2, 1, 2.4, 6), polygon((-3.6, 6), (3.6, 6), (5.6, 10), (-5.6, 10)))
    emblem = at.area(shapes.star(0, -4.8, 3.2, 1.4))
    return at.area(bowl) * (1 - emblem) + at.outline(1.5, handles) + foot


def coin(canvas, x, y, radius):
    """A gold coin struck with a star."""
    def metal(*stops):
        return linear((x - radius / 2, y - radius), (x + radius / 2, y + radius), *stops)

    disc, field = canvas.area(circle(x, y, radius)), canvas.area(circle(x, y, radius * 0.76))
    canvas.paint(disc, metal(lighter(GOLD, 0.6), GOLD, BRASS))
    canvas.paint(field, metal(darker(BRASS, 0.15), BRASS, GOLD))
    canvas.bevel(disc - field, radius / 10, 0.8)
    emblem = np.clip(star(Place(canvas, x, y - radius * 0.02, radius * 1.1)), 0, 1)
    canvas.glow(canvas.shifted(emblem, 0, radius / 16), darker(BRASS, 0.5), radius / 24)
    canvas.paint(emblem, metal(WHITE, lighter(GOLD, 0.5), GOLD))
    canvas.stroke(circle(x, y, radius), faded(darker(BRASS, 0.5), 0.8), radius / 24)
