"""Where the arena's fixed things stand, in arena metres. Needs no Blender.

A side's position is where the viewer sees it.
"""

from typing import NamedTuple

from solids.projection import ARENA_SIZE, Box

HALF = ARENA_SIZE / 2
NEAR, RIGHT, FAR, LEFT = POSITIONS = range(4)

BUMPER_RADIUS = 2.1893492
# Half of a goal line's length between the bumpers, which stand 0.3 m out to the left and right.
GOAL_REACH = {NEAR: 4.11, RIGHT: 3.83, FAR: 4.11, LEFT: 3.83}

PIT_RADIUS = 0.9
DECK_HEIGHT = 0.52


class Corner(NamedTuple):
    """A corner on the left; the right ones are their mirror images."""

    bumper: tuple
    pit: tuple  # off the bumper's centre, so that the muzzle ends where the game starts a ball
    heading: float  # degrees, of the cannon pointing straight
    trunnion_height: float
    canvas: Box  # of the cannon's frames
    sweep: Box  # the part of it that the cannon reaches and a screen can show


CORNERS = {
    "near": Corner((-0.3, 0), (0.38, 0.28), 45, 1.12,
                   Box(-113, -30, 301, 300), Box(-89, 40, 234, 222)),
    "far": Corner((-0.3, 12), (0.34, 11.68), -45, 1.36,
                  Box(83, 350, 294, 200), Box(160, 455, 132, 95)),
}

# The cannon's frames: these rise from the hatch, and the others turn it by so many degrees.
RISEN = 60
TURNS = ({number: 0.8 * (number - RISEN) for number in range(RISEN + 1, 91)}
         | {number: -1.6 * (number - 105) for number in range(106, 120)})
CANNON_FRAMES = (*range(RISEN + 1), *TURNS)
_RESTING_FRAMES = (0, *range(RISEN, 89, 4), *range(107, 120, 2))

# What is cut out of the arena's picture, or lit in a side's colour. One render holds three masks.
# A rail is the top of a barrier: "a" is a flank's nearer half and "b" the further one.
RAILS = ("0", "1a", "1b", "2", "3a", "3b")
MASKS = (
    "floor", "gutter", "stands", "near bumper", "near collar", "far collar",
    *(f"line {position}" for position in POSITIONS),
    *(f"{kind} {rail}" for rail in RAILS for kind in ("rail", "lamp")),
)
DENSITY = 2


def cannon_density(number):
    """Only the frames that a cannon rests on are worth the memory of full density."""
    return DENSITY if number in _RESTING_FRAMES else 1
