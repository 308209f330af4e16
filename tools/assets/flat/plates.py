"""Cut-corner plates of lit glass: what every button, card and panel is made of."""

from dataclasses import dataclass, replace

from flat import shapes
from flat.canvas import darker, faded, lighter, linear, mixed, vertical
from palette import GLASS, NIGHT, WHITE

MINOR_CUT = 0.25  # of the two large cuts, for the other two corners


@dataclass(frozen=True)
class Plate:
    """A rectangle whose upper-left and lower-right corners are cut by `cut`."""

    x: float
    y: float
    width: float
    height: float
    cut: float

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def shape(self):
        cuts = (self.cut, self.cut * MINOR_CUT) * 2
        return shapes.cut_rect(self.x, self.y, self.width, self.height, cuts)

    def inset(self, by):
        # A 45 degree edge moves in by the same distance when its cut shrinks by 2 - sqrt(2).
        return Plate(self.x + by, self.y + by, self.width - 2 * by, self.height - 2 * by,
                     max(self.cut - 0.586 * by, 0))

    def lowered(self, by):
        return replace(self, y=self.y + by)

    def gradient(self, *stops):
        return vertical(self.y, self.bottom, *stops)


def filling(canvas, margin, cut):
    """The plate that leaves `margin` around itself on the canvas."""
    return Plate(margin, margin, canvas.width - 2 * margin, canvas.height - 2 * margin, cut)


def glass(canvas, plate, colour, halo=2.0, tint=0.22):
    """Dark glass with a lit rim. The halo needs a margin of 2.5 x `halo`."""
    body(canvas, plate, colour, halo, tint)
    rim(canvas, plate, colour)


def body(canvas, plate, colour, halo=2.0, tint=0.22):
    if halo:
        canvas.glow(canvas.area(plate.shape), colour, halo, 0.7)
    canvas.fill(plate.shape, plate.gradient(mixed(GLASS, colour, tint), (0.45, GLASS), NIGHT))
    sheen(canvas, plate)


def sheen(canvas, plate, strength=0.05):
    """Two slanting reflections across the glass."""
    lean = plate.height * 0.6
    with canvas.clipped(plate.shape):
        for place, width in ((0.5, 0.2), (0.73, 0.04)):
            band = shapes.slanted(plate.x + plate.width * place - lean / 2, plate.y,
                                  plate.width * width, plate.height, lean)
            canvas.fill(band, plate.gradient(faded(WHITE, strength), faded(WHITE, 0)))


def rim(canvas, plate, colour, width=1.6):
    """The lit edge, the light that it spills inwards, and a heavier stroke on each large cut."""
    inside = canvas.area(plate.shape)
    spill = canvas.blurred(canvas.outline(plate.shape, 4), 4)
    canvas.paint(inside * spill * 0.8, colour)
    canvas.stroke(plate.inset(width / 2).shape,
                  linear((plate.x, plate.y), (plate.x + plate.width * 0.3, plate.bottom),
                         lighter(colour, 0.45), colour, darker(colour, 0.2)), width)
    cut, arm = plate.cut, plate.cut * 0.9
    corner = shapes.line((0, cut + arm), (0, cut), (cut, 0), (cut + arm, 0))
    corners = shapes.union(shapes.placed(corner, plate.x, plate.y),
                           shapes.placed(corner, plate.right, plate.bottom, angle=180))
    canvas.paint(inside * canvas.outline(corners, width * 4.2), lighter(colour, 0.55))


def key(canvas, plate, colour, pressed):
    """A raised key on a dark socket, which sinks and lights up while it is pressed.

    Returns the key's face. Needs a margin of 6.
    """
    travel = min(plate.height * 0.06, 5)
    socket = canvas.area(plate.shape)
    canvas.glow(socket, colour, 2.4, 1.5 if pressed else 0.45)
    canvas.fill(plate.shape, darker(colour, 0.72))
    face = replace(plate, height=plate.height - travel).lowered(travel if pressed else 0)
    if pressed:
        stops = (darker(colour, 0.35), darker(colour, 0.1), lighter(colour, 0.2))
    else:
        stops = (mixed(NIGHT, colour, share) for share in (0.68, 0.44, 0.3))
    canvas.fill(face.shape, face.gradient(*stops))
    if not pressed:
        with canvas.clipped(face.inset(3).shape):
            canvas.fill(shapes.rect(face.x, face.y, face.width, face.height * 0.48),
                        face.gradient(faded(WHITE, 0.16), faded(WHITE, -0.08)))
    rim(canvas, face, lighter(colour, 0.7 if pressed else 0.1), min(plate.height / 36, 2))
    return face


def well(canvas, shape):
    """A dark recess for gauges and figures."""
    canvas.stroke(shape, faded(WHITE, 0.1), 1.6)
    canvas.fill(shape, darker(NIGHT, 0.3))
