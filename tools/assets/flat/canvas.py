"""A Cairo surface measured in design pixels (y down), with masks for glows and bevels.

A colour is (r, g, b) in 0..255 with an optional opacity in 0..1; a paint is a colour or a
gradient. A mask is a NumPy array of coverage in 0..1, one value a texel, so masks combine by
arithmetic: `a * b` intersects, `a * (1 - b)` cuts out.
"""

import contextlib

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

import sheets
from palette import WHITE

BLACK = (0, 0, 0)


def faded(colour, opacity):
    return (*colour[:3], opacity)


def mixed(colour, other, share):
    """`colour` moved by `share` of the way to `other`."""
    return tuple(a + (b - a) * share for a, b in zip(colour[:3], other[:3]))


def lighter(colour, share):
    return mixed(colour, WHITE, share)


def darker(colour, share):
    return mixed(colour, BLACK, share)


def linear(start, end, *stops):
    """A gradient between two points. Stops are colours, evenly spread, or (place, colour)."""
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def vertical(top, bottom, *stops):
    return linear((0, top), (0, bottom), *stops)


def horizontal(left, right, *stops):
    return linear((left, 0), (right, 0), *stops)


def radial(x, y, radius, *stops, squash=1):
    """A gradient from (x, y) outwards; `squash` is its height over its width."""
    gradient = _with_stops(cairo.RadialGradient(0, 0, 0, 0, 0, radius), stops)
    gradient.set_matrix(cairo.Matrix(yy=1 / squash, x0=-x, y0=-y / squash))
    return gradient


def pool(x, y, radius, colour, opacity, squash=1):
    """A soft pool of light that has no visible rim."""
    stops = (faded(colour, opacity * (1 - (i / 12) ** 2) ** 3) for i in range(13))
    return radial(x, y, radius, *stops, squash=squash)


def _with_stops(gradient, stops):
    for i, stop in enumerate(stops):
        place, colour = stop if len(stop) == 2 else (i / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(place, *_rgba(colour))
    return gradient


def _rgba(colour):
    return (*(channel / 255 for channel in colour[:3]), colour[3] if len(colour) == 4 else 1)


def _texels(surface):
    """A view of an ARGB surface: rows, columns, then premultiplied blue, green, red, alpha."""
    surface.flush()
    shape = (surface.get_height(), surface.get_width(), 4)
    return np.ndarray(shape, np.uint8, surface.get_data())


class Canvas:
    def __init__(self, width, height, density=2):
        self.width, self.height, self.density = width, height, density
        self.centre = (width / 2, height / 2)
        self._surface = self._new_surface()
        self.context = self._new_context(self._surface)

    # Drawing shapes

    def fill(self, shape, paint):
        self._use(paint)
        shape(self.context)
        self.context.fill()

    def stroke(self, shape, paint, width, round_ends=False):
        self._use(paint)
        _stroke(self.context, shape, width, round_ends)

    def wash(self, paint):
        """Covers the whole canvas, or what a clip leaves of it."""
        self._use(paint)
        self.context.paint()

    def paste(self, frame, x, y, scale=1, anchor=(0.5, 0.5), opacity=1):
        """Draws a sheets.Frame or another Canvas; `anchor` counts from its upper-left corner."""
        frame = frame.frame() if isinstance(frame, Canvas) else frame
        image = frame.image.convert("RGBA").convert("RGBa")
        texels = np.ascontiguousarray(np.asarray(image)[..., [2, 1, 0, 3]])
        source = cairo.ImageSurface.create_for_data(texels, cairo.FORMAT_ARGB32, *image.size)
        with self._saved() as context:
            context.translate(x, y)
            context.scale(scale / frame.density, scale / frame.density)
            context.set_source_surface(source, -anchor[0] * image.width, -anchor[1] * image.height)
            context.paint_with_alpha(opacity)

    @contextlib.contextmanager
    def clipped(self, shape):
        with self._saved() as context:
            shape(context)
            context.clip()
            yield

    @contextlib.contextmanager
    def blending(self, operator):
        """Draws with a Cairo operator: ADD for light, DEST_IN to fade what is there."""
        with self._saved() as context:
            context.set_operator(operator)
            yield

    # Making masks

    def mask(self, draw):
        """The coverage of whatever `draw` paints on the Cairo context that it is given."""
        surface = self._new_surface()
        draw(self._new_context(surface))
        return _texels(surface)[..., 3] / np.float32(255)

    def area(self, shape):
        return self.mask(lambda context: (shape(context), context.fill()))

    def outline(self, shape, width, round_ends=False):
        return self.mask(lambda context: _stroke(context, shape, width, round_ends))

    def coverage(self):
        """The mask of all that is drawn so far."""
        return _texels(self._surface)[..., 3] / np.float32(255)

    def blurred(self, mask, radius):
        return ndimage.gaussian_filter(mask, radius * self.density, mode="constant", truncate=3)

    def grown(self, mask, distance):
        outside = ndimage.distance_transform_edt(mask < 0.5)
        reach = np.clip(distance * self.density + 1 - outside, 0, 1).astype(np.float32)
        return np.maximum(mask, ndimage.gaussian_filter(reach, 0.6))

    def shifted(self, mask, x, y):
        return ndimage.shift(mask, (y * self.density, x * self.density), order=1)

    # Drawing masks

    def paint(self, mask, paint):
        stencil = self._new_surface()
        _texels(stencil)[..., 3] = np.clip(mask, 0, 1) * 255 + 0.5
        stencil.mark_dirty()
        self._use(paint)
        with self._saved() as context:
            context.identity_matrix()
            context.mask_surface(stencil)

    def glow(self, mask, paint, radius, strength=1):
        """A halo, which reaches about 2.5 x `radius` beyond the mask."""
        self.paint(self.blurred(mask, radius) * strength, paint)

    def shadow(self, mask, radius, drop, strength=0.7):
        self.glow(self.shifted(mask, 0, drop), BLACK, radius, strength)

    def neon(self, mask, colour, radius, strength=1, core=0.6):
        """A lit tube: a halo of its colour and a paler core."""
        self.glow(mask, colour, radius, strength)
        self.paint(mask, lighter(colour, 0.15))
        self.paint(mask * self.blurred(mask, radius / 3) ** 3, faded(WHITE, core))

    def bevel(self, mask, width, strength=1):
        """Lights the edges that face up and left, and shades the others."""
        down, right = np.gradient(self.blurred(mask, width / 2))
        light = (down + 0.4 * right) * width * self.density * 1.6 * strength
        self.paint(mask * light, WHITE)
        self.paint(mask * -light * 0.7, BLACK)

    # Results

    def image(self):
        """A PIL image with straight alpha."""
        texels = np.ascontiguousarray(_texels(self._surface)[..., [2, 1, 0, 3]])
        return Image.frombytes("RGBa", texels.shape[1::-1], texels.tobytes()).convert("RGBA")

    def frame(self):
        return sheets.Frame(self.image(), self.density)

    def _new_surface(self):
        size = (round(self.width * self.density), round(self.height * self.density))
        return cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)

    def _new_context(self, surface):
        context = cairo.Context(surface)
        context.scale(self.density, self.density)
        return context

    def _use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.context.set_source(paint)
        else:
            self.context.set_source_rgba(*_rgba(paint))

    @contextlib.contextmanager
    def _saved(self):
        self.context.save()
        yield self.context
        self.context.restore()


def _stroke(context, shape, width, round_ends):
    context.set_line_width(width)
    context.set_line_cap(cairo.LINE_CAP_ROUND if round_ends else cairo.LINE_CAP_BUTT)
    context.set_line_join(cairo.LINE_JOIN_ROUND if round_ends else cairo.LINE_JOIN_MITER)
    shape(context)
    context.stroke()


def frames(canvases):
    """Turns name -> Canvas into what sheets.update takes, adding ".png" to the names."""
    return {f"{name}.png": canvas.frame() for name, canvas in canvases.items()}
