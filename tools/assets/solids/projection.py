"""The game's perspective, and the Blender camera that reproduces it. Needs no Blender.

Arena points are metres as the viewer sees them: x to the right, y away, z up. Scene points are
the same after `depth` has been applied to y. Screen points are design pixels with y up.
"""

import math
from typing import NamedTuple


class Box(NamedTuple):
    """A rectangle of the screen, from its lower-left corner."""

    x: float
    y: float
    width: int
    height: int


CANVAS = Box(-89, -72, 1138, 760)
ARENA_SIZE = 12

CAMERA_POSITION = (6, -7.6530, 8.4766)
CAMERA_PITCH = math.radians(32.416)  # below the horizon
LENS = 29.4163  # mm
SENSOR = 36  # mm across the whole canvas
FOCAL_LENGTH = LENS / SENSOR * CANVAS.width  # design pixels
OPTICAL_CENTRE = (CANVAS.x + CANVAS.width / 2, CANVAS.y + CANVAS.height / 2)

_DEPTH_UNIT = 13.0358
_PLAYED_DEPTHS = (-1.0, 12.5)  # further out the game's formula folds back on itself


def _rise(y):
    flat = y * 33.75
    return flat * (408 * 1.2843137 - 204 - 0.2843137 * flat) / 204


def scale(y):
    """How large the game draws a thing at arena depth `y`; 1 on the near goal line."""
    return 1 - 2 * _rise(y) * 242 / 405 / 1014


def floor_point(x, y):
    """Where the game puts a point of the floor on the screen."""
    return 480 + (x - ARENA_SIZE / 2) * scale(y) * 84.5, 50 + _rise(y)


def depth(y):
    """The scene's y for arena depth `y`: the game's perspective is not quite a camera's."""
    def exact(at):
        return _DEPTH_UNIT * (1 / scale(at) - 1)

    edge = min(max(y, _PLAYED_DEPTHS[0]), _PLAYED_DEPTHS[1])
    slope = (exact(edge + 0.01) - exact(edge - 0.01)) / 0.02
    return exact(edge) + slope * (y - edge)


def scene_point(x, y, z=0):
    """An arena point in the scene."""
    return x, depth(y), z
