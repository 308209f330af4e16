"""What the paddles' features draw: blast rings, the magnet's field and waves, the shields."""

import numpy as np

import palette
import sheets
from curves import band, ramp
from solids import blender, light, projection, sprites

# By view: the anchor, and the scale at which a ring is as wide as the cube beam that it also draws.
ANCHORS = ((0.5169492, 0.5086957), (0.50625, 0.484058), (0.525, 0.5090909))
RING_SCALES = (0.5, sprites.FLANK_FEATURE_SCALE, 0.75 * projection.scale(12))
MAGNET_SCALES = (0.5, sprites.FLANK_FEATURE_SCALE, 0.5)
MAGNET_STRETCHES = (1, 1.15, 1)  # the game draws the flank's field this much taller
SIZES = ((860, 480), (720, 400), (480, 180))
BEAM_HALF_WIDTH = 1.5  # m
SLOT_DISTANCE = 1.7  # m from the paddle to the balls that its magnet holds


def polar(index, scale, stretch=1):
    """For each texel: metres from the paddle, and degrees from straight ahead."""
    view = sprites.VIEWS[index]
    width, height = SIZES[index]
    sprite = sprites.Sprite((width, round(height * stretch)), ANCHORS[index], view.spot, scale)
    rows = ((np.arange(height) + 0.5) * stretch).astype(int)
    along, ahead = (field[rows] for field in view.own_axes(*sprite.floor()))
    return np.hypot(along, ahead), np.degrees(np.abs(np.arctan2(along, ahead)))


def blast_ring(radius, angle):
    """A wave front with a streaked wake. It is open behind, so that it also reads as a beam."""
    behind = BEAM_HALF_WIDTH - radius
    streaks = 0.8 + 0.12 * np.cos(angle * 0.9) + 0.08 * np.cos(angle * 2.3)
    wake = 0.45 * ramp(behind, 0.55 * streaks, 0) ** 2 * ramp(behind, 0, 0.04)
    front = 0.75 * band(behind, 0.028) + 0.55 * band(behind, 0.08)
    return light.shine((front + wake) * ramp(angle, 135, 45), palette.GREEN)


def magnet_field(radius, angle):
    """Lines of force that fan out to a broken arc around the held balls."""
    edge = SLOT_DISTANCE + 0.3
    gaps = ramp(np.abs(angle % 28 - 14), 0.8, 1.6)
    rim = (1.3 * band(radius - edge, 0.035) * gaps + 0.35 * band(radius - edge, 0.11))
    spokes = band(np.radians(np.abs((angle + 7) % 14 - 7)) * radius, 0.022)
    fan = ramp(radius, edge, 0.9) * ramp(radius, 0.85, 1)
    echoes = band(radius - 1.3, 0.02) + 0.6 * band(radius - 1.62, 0.02)
    strength = rim + fan * (0.3 + 0.8 * spokes) + 0.6 * echoes
    return light.shine(strength * ramp(angle, 96, 62), palette.RED)


def magnet_wave(radius, angle):
    """Solid, because the game never draws it at more than a fifth of its opacity."""
    return light.shine(1.15 * band(radius - SLOT_DISTANCE - 0.2, 0.12) * ramp(angle, 90, 50),
                       palette.RED)


def glowing(shield, sprite):
    aura = light.shine(light.blur(shield[..., 3], 0.07 * sprite.metre), palette.GOLD)
    return light.faded_at_edges(light.over(shield, aura), 4)


def shields():
    blender.run("paddles", "render_shields")
    layers = {name: glowing(blender.load(name), sprite)
              for name, (_, sprite) in sprites.SHIELDS.items()}
    # The game mirrors the left shield's picture itself.
    return layers | {f"p{index}protectLeft": layers[f"p{index}protectRight"] for index in (0, 2)}


def floor_lights():
    layers = {}
    for index in range(len(sprites.VIEWS)):
        field = polar(index, MAGNET_SCALES[index], MAGNET_STRETCHES[index])
        layers |= {f"p{index}imp": blast_ring(*polar(index, RING_SCALES[index])),
                   f"p{index}mag": magnet_field(*field), f"p{index}vawe": magnet_wave(*field)}
    return layers


def main():
    by_sheet = {"boxes_DM1": shields(), "paddlesFeatures": floor_lights()}
    sheets.distribute((sheet, name, light.picture(layer), 1)
                      for sheet, layers in by_sheet.items() for name, layer in layers.items())


if __name__ == "__main__":
    main()
