"""The two large cards of the first screen. The game stacks picture, light and lettering."""

from collections.abc import Callable
from dataclasses import dataclass

from flat import key_art, lettering, plates, shapes, titles
from flat.canvas import Canvas, faded, lighter, pool, vertical
from palette import CYAN, GOLD, GREEN, NIGHT, ORANGE, PURPLE, RED, WHITE

HEIGHT, DESCRIPTION_HEIGHT = 230, 60


def _breaking_through(canvas):
    """Keeps to the upper half: the game writes the player's progress on the lower one."""
    canvas.wash(pool(340, 60, 230, CYAN, 0.5, squash=0.6))
    cubes = ((36, 92, 44, PURPLE), (76, 80, 30, RED), (112, 100, 38, GOLD), (150, 74, 22, GREEN),
             (208, 72, 18, GOLD))
    key_art.burst(canvas, 160, 94, 52, CYAN)
    for index, cube in enumerate(cubes):
        key_art.cube(canvas, index, *cube)
    key_art.comet(canvas, (166, 94), 11, (345, 70), CYAN)
    key_art.paddle(canvas, 4, 357, 58, 124)
    canvas.wash(vertical(100, 138, faded(NIGHT, 0), faded(NIGHT, 0.72)))


def _duel(canvas):
    canvas.wash(pool(230, 110, 240, ORANGE, 0.5, squash=0.7))
    key_art.burst(canvas, 172, 132, 190, ORANGE, rays=40, strength=0.35)
    key_art.paddle(canvas, 2, 88, 92, 84)
    key_art.paddle(canvas, 3, 262, 112, 138)
    key_art.paddle(canvas, 0, 84, 178, 176)
    key_art.comet(canvas, (284, 196), 10, (180, 236), PURPLE)
    key_art.burst(canvas, 176, 140, 56, GOLD)
    key_art.comet(canvas, (176, 140), 13, (246, 108), GOLD)


@dataclass(frozen=True)
class Mode:
    card: str
    prefix: str
    width: int
    colour: tuple
    title: str
    scene: Callable
    description: tuple


MODES = (
    Mode("mMenuTypeAdventure", "adv", 422, CYAN, "ADVENTURE", _breaking_through,
         ("Fight your way through 40 levels", "Earn coins and unlock new paddles")),
    Mode("mMenuTypeFreeGames", "fg", 332, ORANGE, "FREE GAMES", _duel,
         ("Six kinds of match", "Play solo, or two on one screen")),
)


def _card(mode, density=2):
    canvas = Canvas(mode.width, HEIGHT, density)
    return canvas, plates.filling(canvas, 1, 18)


def picture(mode):
    canvas, plate = _card(mode)
    plates.body(canvas, plate, mode.colour, halo=0)
    with canvas.clipped(plate.shape):
        mode.scene(canvas)
    plates.rim(canvas, plate, mode.colour, 2)
    return canvas


def light(mode):
    """A press draws it twice, so it is half transparent, where that shows most."""
    canvas, plate = _card(mode, density=1)
    inside = canvas.area(plate.shape)
    border = canvas.blurred(1 - canvas.area(plate.inset(9).shape), 5)
    canvas.paint(inside * (0.05 + 0.62 * border), lighter(mode.colour, 0.2))
    return canvas


def title(mode):
    canvas, _ = _card(mode)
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
                  f"{mode.prefix}Button": title(mode),
                  f"{mode.prefix}Description": description(mode)}
    return drawn
