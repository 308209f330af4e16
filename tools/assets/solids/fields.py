"""The light that stands on a goal line: walls, goal glows, protections and ripples.

Each is a map of intensity, worked out by following every texel's ray to the floor or to the
upright plane on the line. `shine` gives it a colour. Needs no Blender.
"""

import math
from typing import NamedTuple

import numpy as np
from PIL import Image

from curves import band, ramp
from solids import projection
from solids.layout import FAR, GOAL_REACH, HALF, LEFT, NEAR, RIGHT

WALL_HEIGHT = {NEAR: 0.62, RIGHT: 0.8, FAR: 0.9, LEFT: 0.8}
CELL = 0.3  # m across a wall's hexagons
FAINTEST = 0.02  # weaker light is dropped: it costs as much to draw as the rest

_DEPTHS = np.linspace(-6, 40, 2301)
_SCENE_DEPTHS = [projection.depth(y) for y in _DEPTHS]


class Plane(NamedTuple):
    """For each texel: metres along the side from its middle, and up or inwards from the line."""

    along: np.ndarray
    across: np.ndarray
    position: int


def screen_grid(box, density):
    """The screen x and y of every texel of a box."""
    rows, columns = np.indices((round(box.height * density), round(box.width * density))) + 0.5
    return box.x + columns / density, box.y + box.height - rows / density


def _hit(box, density, axis, level):
    """The arena point where each texel's ray reaches `level` on a scene axis."""
    x, y = (grid - centre for grid, centre in
            zip(screen_grid(box, density), projection.OPTICAL_CENTRE))
    sin, cos = math.sin(projection.CAMERA_PITCH), math.cos(projection.CAMERA_PITCH)
    ray = (x, y * sin + projection.FOCAL_LENGTH * cos, y * cos - projection.FOCAL_LENGTH * sin)
    reach = np.maximum((level - projection.CAMERA_POSITION[axis]) / ray[axis], 0)
    x, y, z = (start + reach * step for start, step in zip(projection.CAMERA_POSITION, ray))
    return x, np.interp(y, _SCENE_DEPTHS, _DEPTHS), z


def upright(position, density, box=projection.CANVAS):
    """The plane that stands on a goal line."""
    line = 0 if position in (NEAR, LEFT) else 2 * HALF
    if position in (NEAR, FAR):
        along, _, z = _hit(box, density, 1, projection.depth(line))
    else:
        _, along, z = _hit(box, density, 0, line)
    return Plane(along - HALF, z, position)


def floor(position, density, box=projection.CANVAS):
    """The floor, measured from a goal line."""
    x, y, _ = _hit(box, density, 2, 0)
    along, across = (x, y) if position in (NEAR, FAR) else (y, x)
    return Plane(along - HALF, across if position in (NEAR, LEFT) else 2 * HALF - across, position)


def _between_bumpers(plane, softness=0.1):
    reach = GOAL_REACH[plane.position]
    return ramp(np.abs(plane.along), reach + 0.05, reach - softness)


def _honeycomb(plane):
    """1 on the edges of hexagons that are wider on the flanks, which are seen at a slant."""
    x = plane.along / CELL / (1 if plane.position in (NEAR, FAR) else 1.5)
    y, period = plane.across / CELL, math.sqrt(3)
    nearest = np.inf
    for shift in (0, 0.5):
        dx, dy = np.abs((x + shift) % 1 - 0.5), np.abs((y / period + shift) % 1 - 0.5) * period
        nearest = np.minimum(nearest, np.maximum(dx, (dx + dy * period) / 2))
    return band(0.5 - nearest, 0.055 if plane.position == NEAR else 0.085)


def _pane(plane, height):
    """Where a pane of light stands, and its bright upper edge."""
    ends = _between_bumpers(plane)
    inside = ramp(plane.across, -0.03, 0.02) * ramp(plane.across, height + 0.02, height - 0.02)
    top = band(plane.across - height, 0.035) + 0.25 * band(plane.across - height, 0.1)
    return inside * ends, top * ends


def wall(plane):
    """The honeycomb that closes a side."""
    height = WALL_HEIGHT[plane.position]
    inside, top = _pane(plane, height)
    fill = 0.26 + 0.75 * ramp(plane.across, 0.6 * height, -0.25)
    # Below the floor, the foot is seen on the line's lamp, where a paddle's inner half hides it.
    foot = band(plane.across + 0.06, 0.04) * _between_bumpers(plane)
    return np.maximum(inside * (fill + 0.85 * _honeycomb(plane)) + 1.2 * top, 1.6 * foot)


def protection(plane, phase):
    """A lattice of beams, unlike any wall; `phase` 0 or 1 moves them for the blink.

    It is dense, because the game draws it at less than half its opacity.
    """
    inside, top = _pane(plane, 1.15 * WALL_HEIGHT[plane.position])
    beams = sum(band((plane.along + slant * plane.across + 0.35 * phase) % 0.7 - 0.35, 0.06)
                for slant in (-1, 1))
    return inside * (0.62 - 0.2 * phase + 0.95 * beams) + 2.4 * top


def curtain(plane):
    """The streaks that shoot up from a line when a ball crosses it."""
    streaks = sum(np.sin(plane.along * pitch + pitch) for pitch in (5.3, 12.7, 23.1)) / 3
    height = WALL_HEIGHT[plane.position] * (1.75 + 0.55 * streaks)
    fall = np.clip(1 - plane.across / height, 0, 1)
    return (_between_bumpers(plane, 0.5) * ramp(plane.across, -0.1, 0.02)
            * (0.85 * fall ** 2 + 0.9 * fall ** 7))


def wash(plane, inwards, outwards):
    """Light that falls on the floor, up to so many metres from the line."""
    share = np.where(plane.across > 0, plane.across / inwards, -plane.across / outwards)
    return np.clip(1 - share, 0, 1) ** 2 * ramp(np.abs(plane.along), 4.9, 3.9)


def ripple(plane, radius):
    """Rings round the spot where a ball met the middle of the line."""
    distance = np.hypot(plane.along, plane.across - 0.2) / radius
    rings = 0.8 * band(distance - 0.82, 0.05) + band(distance - 0.52, 0.06)
    cells = (0.2 + 0.5 * _honeycomb(plane)) * ramp(distance, 1, 0.3)
    return (rings + cells + 1.5 * band(distance, 0.28)) * ramp(plane.across, -0.1, 0.05)


def shine(intensity, colour):
    """A picture of light: it covers more up to an intensity of 1, then burns towards white."""
    alpha = np.clip((intensity - FAINTEST) / (1 - FAINTEST), 0, 1)[..., None]
    white = np.clip(intensity - 1, 0, 0.85)[..., None]
    texels = np.concatenate([np.array(colour) * (1 - white) + 255 * white, 255 * alpha], axis=2)
    return Image.fromarray(np.round(texels).astype(np.uint8), "RGBA")
