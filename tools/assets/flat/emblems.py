"""The bonuses' emblems. Each returns a mask for a Place, bold enough to read at 30 pixels."""

from flat import shapes
from flat.canvas import darker, faded, lighter, vertical
from flat.shapes import circle, curve, line, mirrored, placed, polygon, rect
from palette import WHITE


def emboss(emblem, place, colour):
    """Draws an emblem as a thick piece of glossy, glowing enamel."""
    canvas, half = place.canvas, place.size / 2
    mask = emblem(place).clip(0, 1)
    canvas.glow(mask, colour, half / 6, 0.75)
    canvas.paint(canvas.grown(canvas.shifted(mask, 0, half / 22), half / 30), darker(colour, 0.68))
    canvas.paint(mask, vertical(place.y - half, place.y + half, lighter(colour, 0.62),
                                (0.5, lighter(colour, 0.1)), darker(colour, 0.1)))
    gloss = place.area(shapes.ellipse(-3, -12, 19, 11.5))
    canvas.paint(mask * gloss, faded(WHITE, 0.18))
    canvas.bevel(mask, half / 14, 0.8)


def heart(at):
    return at.area(mirrored(curve((0, 9.6), (-5, 5.5), (-10, 2), (-10, -3), (-10, -9), (-2.5, -10),
                                  (0, -4.2))))


def shield(at):
    outline = curve((0, -10), (3, -8), (5.5, -7.4), (8.4, -7.4), (8.8, 1), (7, 7), (0, 10.5),
                    (-7, 7), (-8.8, 1), (-8.4, -7.4), (-5.5, -7.4), (-3, -8), (0, -10))
    mortar = at.outline(1.1, line((-9, -2.6), (9, -2.6)), line((-9, 2.6), (9, 2.6)),
                        line((0, -2.6), (0, 2.6)), mirrored(line((3, -9), (3, -2.6))),
                        mirrored(line((3, 2.6), (3, 9))))
    return at.area(outline) * (1 - mortar * at.area(placed(outline, 0, 0, 0.78)))


def bolt(at):
    return at.area(polygon((-1.5, -10), (5.6, -10), (2, -2.8), (7.6, -2.8), (-4, 11.4), (-1.2, 1.8),
                           (-6.8, 1.8)))


def bursting_cube(at):
    cube = shapes.regular(0, 0, 6.2, 6)
    edges = at.outline(1, *(line((0, 0), shapes.polar(0, 0, 7, a)) for a in (60, 180, 300)))
    blast = at.area(shapes.star(0, 0, 12, 7.6, 12)) * (1 - at.area(placed(cube, 0, 0, 1.22)))
    return blast + at.area(cube) * (1 - edges)


def snowflake(at):
    arm = shapes.union(line((0, 0), (0, -10)), line((-2.7, -8.2), (0, -5.4), (2.7, -8.2)))
    arms = at.outline(1.8, *(placed(arm, 0, 0, 1, angle) for angle in range(0, 360, 60)))
    return arms + at.area(shapes.regular(0, 0, 3.2, 6))


def speed(at):
    chevron = polygon((-5, -8), (0, -8), (6.2, 0), (0, 8), (-5, 8), (1.2, 0))
    return at.area(placed(chevron, -3.6, 0), placed(chevron, 4.2, 0))


def bumper(at):
    """No way through."""
    return at.area(shapes.regular(0, 0, 10.4, 8, 22.5)) * (1 - at.area(rect(-6.4, -2, 12.8, 4)))


def jump(at):
    spring = line((-4.5, 0.5), (4.5, 2.6), (-4.5, 4.8), (4.5, 7))
    return (at.outline(1.8, spring)
            + at.area(polygon((0, -11), (8, -2.8), (-8, -2.8)), rect(-7, 7.6, 14, 2.4),
                      rect(-3.4, -3.5, 6.8, 3.4)))


def _arrow(start, end):
    """Points up, between two distances from the origin."""
    return polygon((-1.1, -start), (-1.1, 4.4 - end), (-3.3, 4.4 - end), (0, -end),
                   (3.3, 4.4 - end), (1.1, 4.4 - end), (1.1, -start))


def ring_split(at):
    return at.area(circle(0, 0, 2.8),
                   *(placed(_arrow(4, 11), 0, 0, 1, angle) for angle in range(0, 360, 60)))


def fan_split(at):
    return at.area(circle(0, 7, 3.4), placed(_arrow(4.6, 17.5), 0, 7),
                   *(placed(_arrow(4.6, 14.5), 0, 7, 1, angle) for angle in (-38, 38)))


def many_balls(at):
    places = [shapes.polar(0, 0.6, 5.9, angle) for angle in (0, 120, 240)]
    return (at.area(*(circle(x, y, 4.6) for x, y in places))
            * (1 - at.area(*(circle(x - 1.5, y - 1.6, 1) for x, y in places))))


def boost(at):
    return at.outline(4, *(line((-7, y + 6), (0, y), (7, y + 6)) for y in (-7.5, 0.5)))
