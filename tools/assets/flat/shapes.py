"""Outlines for a Canvas. A shape is a function that adds its path to a Cairo context.

Lengths are design pixels, y points down, and angles are degrees clockwise from twelve o'clock.
"""

import math

import cairo


def polar(x, y, radius, angle):
    """The point at `radius` from (x, y)."""
    turn = math.radians(angle)
    return x + radius * math.sin(turn), y - radius * math.cos(turn)


def line(*points):
    def trace(context):
        context.new_sub_path()
        for point in points:
            context.line_to(*point)
    return trace


def polygon(*points):
    return union(line(*points), cairo.Context.close_path)


def curve(start, *points):
    """A chain of Bezier curves: two handles and an end for each."""
    def trace(context):
        context.move_to(*start)
        for i in range(0, len(points), 3):
            context.curve_to(*points[i], *points[i + 1], *points[i + 2])
    return trace


def rect(x, y, width, height):
    return lambda context: context.rectangle(x, y, width, height)


def cut_rect(x, y, width, height, cuts):
    """A rectangle whose corners are cut by `cuts`, clockwise from the upper left."""
    a, b, c, d = cuts
    right, bottom = x + width, y + height
    return polygon((x, y + a), (x + a, y), (right - b, y), (right, y + b),
                   (right, bottom - c), (right - c, bottom), (x + d, bottom), (x, bottom - d))


def slanted(x, y, width, height, lean):
    """A parallelogram whose top edge lies `lean` to the right of its bottom edge."""
    return polygon((x + lean, y), (x + lean + width, y), (x + width, y + height), (x, y + height))


def arc(x, y, radius, start, end):
    def trace(context):
        context.new_sub_path()
        context.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
    return trace


def circle(x, y, radius):
    return union(arc(x, y, radius, 0, 360), cairo.Context.close_path)


def ellipse(x, y, radius_x, radius_y):
    return transformed(circle(0, 0, 1), cairo.Matrix(radius_x, 0, 0, radius_y, x, y))


def dashed_ring(x, y, radius, count, gap, start=0):
    """`count` equal arcs with `gap` degrees between them."""
    step = 360 / count
    return union(*(arc(x, y, radius, start + i * step + gap / 2, start + (i + 1) * step - gap / 2)
                   for i in range(count)))


def regular(x, y, radius, corners, start=0):
    return polygon(*(polar(x, y, radius, start + 360 * i / corners) for i in range(corners)))


def honeycomb(radius, columns, rows):
    """The corner points of each of a field of hexagons, for the caller to project."""
    centres = (((column + row % 2 / 2) * radius * math.sqrt(3), 1.5 * radius * row)
               for row in rows for column in columns)
    return [[polar(*centre, radius, 60 * i) for i in range(6)] for centre in centres]


def star(x, y, outer, inner, tips=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, 180 * i / tips)
                     for i in range(2 * tips)))


def text(string, x, y, size, align=0.5, bold=True):
    """Text in the game's TrueType face on the base line y; `align` 0 is left and 1 is right."""
    def trace(context):
        weight = cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        context.set_font_options(options)
        context.select_font_face("Play", cairo.FONT_SLANT_NORMAL, weight)
        context.set_font_size(size)
        context.move_to(x - align * context.text_extents(string).x_advance, y)
        context.text_path(string)
    return trace


def union(*shapes):
    def trace(context):
        for shape in shapes:
            shape(context)
    return trace


def transformed(shape, matrix):
    def trace(context):
        context.save()
        context.transform(matrix)
        shape(context)
        context.restore()
    return trace


def placed(shape, x, y, scale=1, angle=0):
    """A shape drawn around the origin, turned, scaled and moved to (x, y)."""
    matrix = cairo.Matrix(x0=x, y0=y)
    matrix.rotate(math.radians(angle))
    matrix.scale(scale, scale)
    return transformed(shape, matrix)


def mirrored(shape, axis=0):
    """A shape together with its mirror image in the vertical line x = axis."""
    return union(shape, transformed(shape, cairo.Matrix(xx=-1, x0=2 * axis)))
