"""Headings in the display capitals, and the banners behind them."""

from flat import lettering, shapes
from flat.canvas import darker, faded, horizontal, lighter, pool, vertical
from palette import LAMP, NIGHT, WHITE


def emblazon(canvas, string, x, y, style, colour, align=0.5):
    """Raised letters with a dark edge and a halo of their colour."""
    height = style.height
    face = lettering.word(canvas, string, x, y, style, align)
    edge = canvas.grown(face, height * 0.06)
    canvas.glow(edge, colour, height * 0.14, 0.6)
    canvas.paint(canvas.shifted(edge, 0, height * 0.05), darker(colour, 0.85))
    canvas.paint(edge, darker(colour, 0.75))
    canvas.paint(face, vertical(y - height / 2, y + height / 2, WHITE,
                                (0.48, lighter(colour, 0.8)), (0.54, lighter(colour, 0.45)),
                                lighter(colour, 0.15)))


def caption(canvas, string, x, y, size, colour=LAMP, align=0.5, bold=False):
    canvas.fill(shapes.text(string, x, y, size, align, bold), colour)


def rule(canvas, left, right, y, colour, width=1.5):
    """A line of light that fades out at both ends."""
    canvas.stroke(shapes.line((left, y), (right, y)),
                  horizontal(left, right, faded(colour, 0), colour, lighter(colour, 0.7), colour,
                             faded(colour, 0)), width)


def banner(canvas, top, bottom, colour):
    """A dark band across the canvas, lit from its lower edge."""
    band = shapes.rect(0, top, canvas.width, bottom - top)
    canvas.fill(band, horizontal(0, canvas.width, faded(NIGHT, 0), (0.25, faded(NIGHT, 0.8)),
                                 (0.75, faded(NIGHT, 0.8)), faded(NIGHT, 0)))
    with canvas.clipped(band):
        canvas.wash(pool(canvas.width / 2, bottom, canvas.width / 2, colour, 0.45,
                         squash=2 * (bottom - top) / canvas.width))
    rule(canvas, 0, canvas.width, top, darker(colour, 0.45))
    rule(canvas, 0, canvas.width, bottom, colour, 3)
