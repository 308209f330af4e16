"""Turns the arena's render into a night: the stands sink into haze, and the floor is spotlit."""

import functools

import numpy as np

import palette
from curves import band, ramp
from solids import blender, fields, layout, light, projection

# What the hall fades into above and below. A wide split screen shows much of it between its halves,
# crossed by shafts of light: (distance from the middle of the screen, width, strength).
DUSK = (9, 13, 30)
SHAFT_COLOUR = (20, 38, 88)
SHAFTS = ((0, 150, 0.3), (118, 5, 0.55), (118, 34, 0.3), (340, 5, 0.55), (340, 44, 0.35))
HAZE = (17, 25, 52)
COOL = (0.9, 0.98, 1.1)
# Screen heights between which the picture fades out. A 4:3 screen shows down to -40.
TOP_FADE, BOTTOM_FADE = (590, 686), (-34, -71)
# The searchlights on the left, which have twins on the right: where each starts on the screen,
# its direction and its half angle in degrees.
BEAMS = ((92, 538, 118, 7), (196, 563, 72, 6), (92, 538, 168, 6))


@functools.lru_cache(maxsize=None)
def mask(name):
    """How much of each texel one of the layout's masks covers."""
    render, channel = divmod(layout.MASKS.index(name), 3)
    return np.clip(blender.load(f"mask {render}")[..., channel], 0, 1)


def picture():
    """The whole canvas, opaque."""
    x, y = fields.screen_grid(projection.CANVAS, layout.DENSITY)
    x = np.abs(x - projection.OPTICAL_CENTRE[0])
    layer = blender.load("arena")
    rgb = layer[..., :3] * COOL
    rgb = _mix(rgb, _spotlit(rgb, x, y), mask("floor"))
    rgb = _mix(rgb, _distant(rgb, x, y), np.maximum(mask("stands"), 1 - layer[..., 3]))
    layer = light.bloom(np.dstack([rgb, np.ones_like(x)]), 7 * layout.DENSITY, 0.4)
    darkness = np.maximum(ramp(y, *TOP_FADE), ramp(y, *BOTTOM_FADE))
    layer[..., :3] = _mix(layer[..., :3], _dusk(x), 1 - (1 - darkness) ** 2)
    return light.picture(layer)


def beyond():
    """One row, for the game to stretch behind and beyond the picture."""
    x = fields.screen_grid(projection.CANVAS, 1)[0][:1]
    rgb = _dusk(np.abs(x - projection.OPTICAL_CENTRE[0]))
    return light.picture(np.dstack([rgb, np.ones_like(x)]))


def _dusk(x):
    shafts = sum(strength * band(x - place, width) for place, width, strength in SHAFTS)
    return palette.linear(DUSK) + shafts[..., None] * palette.linear(SHAFT_COLOUR)


def _mix(first, second, share):
    return first + (second - first) * share[..., None]


def _spotlit(rgb, x, y):
    pool = np.exp(-(x / 330) ** 2 - ((y - 275) / 190) ** 2)
    return rgb * (0.42 + 0.8 * pool)[..., None]


def _distant(rgb, x, y):
    """Dim and soft, but for the lamps, so that nothing in the stands is taken for a ball."""
    # Screen distance behind the front walls, which slope down to the sides.
    depth = np.minimum(y - 556 + np.maximum(x - 330, 0) * 0.72, 400)
    lamps = ramp(rgb.max(axis=2), 0.35, 1.2)
    gain = (0.55 - 0.36 * ramp(depth, -10, 130)) * (1 + 0.7 * lamps)
    rgb = _mix(rgb, light.blur(rgb, 0.8 * layout.DENSITY), ramp(depth, 0, 80)) * gain[..., None]
    haze = np.array(palette.linear(HAZE)) * (0.25 + 0.6 * ramp(depth, -60, 40))[..., None]
    beams = sum(_beam(projection.OPTICAL_CENTRE[0] - x, y, *beam) for beam in BEAMS)
    return rgb + haze + beams[..., None] * (0.05, 0.085, 0.17)


def _beam(x, y, start_x, start_y, direction, spread):
    dx, dy = x - start_x, y - start_y
    off_axis = (np.degrees(np.arctan2(dy, dx)) - direction + 180) % 360 - 180
    return ramp(np.abs(off_axis), spread * 1.4, spread * 0.5) * np.exp(-np.hypot(dx, dy) / 120)
