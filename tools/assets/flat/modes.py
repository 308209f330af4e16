"""The two large cards of the first screen. The game stacks picture, light and lettering."""

from dataclasses import dataclass

from flat import lettering, plates, shapes, titles
from flat.canvas import Canvas, faded, lighter, vertical
from palette import CYAN, NIGHT, ORANGE, WHITE

HEIGHT, DESCRIPTION_HEIGHT = 230, 60


@dataclass(frozen=True)
class Mode:
    card: str
    prefix: str
    width: int
    colour: tuple
    title: str
    shade_from: int  # the picture darkens below this, under the game's progress texts
    description: tuple


MODES = (
    Mode("mMenuTypeAdventure", "adv", 422, CYAN, "ADVENTURE", 84,
         ("40 levels, each tougher than the last", "Earn coins and unlock new paddles")),
    Mode("mMenuTypeFreeGames", "fg", 332, ORANGE, "FREE GAMES", HEIGHT,
         ("Six kinds of match", "Play solo, or two on one screen")),
)


def _card(mode, density=2):
    canvas = Canvas(mode.width, HEIGHT, density)
    return canvas, plates.filling(canvas, 1, 18)


def picture(mode):
    canvas, plate = _card(mode)
    plates.body(canvas, plate, mode.colour, halo=0)
    return canvas


def light(mode):
    """A press draws it twice, so it is half transparent, where that shows most."""
    canvas, plate = _card(mode, density=1)
    inside = canvas.area(plate.shape)
    canvas.paint(inside * (0.06 + 1.1 * canvas.blurred(1 - canvas.area(plate.inset(14).shape), 7))
                 * 0.45, lighter(mode.colour, 0.15))
    return canvas


def front(mode):
    canvas, plate = _card(mode)
    plates.rim(canvas, plate, mode.colour, 2)
    titles.emblazon(canvas, mode.title, 25, 37, lettering.heading(27), mode.colour, align=0)
    return canvas


def description(mode):
    canvas = Canvas(mode.width, DESCRIPTION_HEIGHT)
    canvas.fill(shapes.cut_rect(1, 5, mode.width - 2, 54, (0, 0, 12, 0)), faded(NIGHT, 0.72))
    canvas.fill(shapes.rect(1, 5, 3, 54), mode.colour)
    headline, detail = mode.description
    titles.caption(canvas, headline, 25, 28, 19, WHITE, align=0, bold=True)
    titles.caption(canvas, detail, 25, 50, 18, align=0)
    return canvas


def pictures():
    drawn = {}
    for mode in MODES:
        drawn |= {mode.card: picture(mode), f"{mode.prefix}ButtonGlow": light(mode),
                  f"{mode.prefix}Button": front(mode),
                  f"{mode.prefix}Description": description(mode)}
    return drawn
