"""The cubes' frames: five stages of damage and the burst, from six angles."""

import math

import numpy as np
from scipy import ndimage

import sheets
from curves import band, ramp
from solids import blender, light, sprites

FLASH_FRAMES = 6
SHARD_GAIN = (1.15, 1.15, 1.15, 1)  # they are small, and the tint can only darken them
EDGE_FADE = 8  # texels
FOOT_SHADE, TOP_SHADE = 0.42, 1.1
SHADE_SPAN = (-0.45, 0.95)  # metres of the floor that a cube hides, from its middle


def load(index, name):
    """A render, distorted so that the game's stretch and skew put it back in true perspective."""
    angle = sprites.CUBES[index]
    layer = blender.load(f"cube_n{index}_{name}")
    layer[..., :3] = layer[..., :3].mean(axis=2, keepdims=True)
    layer = undistorted(layer, angle)
    width, height = angle.sprite.size
    factor = layer.shape[0] // height
    return layer.reshape(height, factor, width, factor, 4).mean(axis=(1, 3))


def undistorted(layer, angle):
    anchor_x, anchor_y = angle.sprite.anchor
    pivot = np.array([(1 - anchor_y) * layer.shape[0] - 0.5, anchor_x * layer.shape[1] - 0.5, 0])
    lean = math.tan(math.radians(angle.skew)) * angle.stretch  # the game skews, then scales
    matrix = np.array([[1, 0, 0], [-lean, angle.stretch, 0], [0, 0, 1]])
    return ndimage.affine_transform(layer, matrix, pivot - matrix @ pivot, order=1)


def grounded(cube, angle):
    """Darker towards the foot, so that the tops stand out and a map reads as a picture."""
    shade = FOOT_SHADE + (TOP_SHADE - FOOT_SHADE) * ramp(angle.sprite.floor()[1], *SHADE_SPAN)
    return np.dstack([cube[..., :3] * shade[..., None], cube[..., 3]])


def contact_shadow(angle):
    x, y = angle.sprite.floor()
    under = np.maximum(np.abs(x), np.abs(y)) < sprites.CUBE_WIDTH / 2 + 0.03
    return undistorted(light.blur(under * 0.75, 3.5)[..., None] * (0, 0, 0, 1), angle)


def bursting(shards, step, angle):
    """Shards in a flash of light, above a ring that runs out over the floor."""
    time = step / len(sprites.CUBE_BURST)
    distance = np.hypot(*angle.sprite.floor())
    ring = band(distance - 0.36 - 0.36 * time ** 0.6, 0.035) * (1 - time) ** 3
    flash = max(1 - step / FLASH_FRAMES, 0) * light.blur(shards[..., 3:], 9)
    glow = np.clip(0.9 * flash + 0.8 * ring[..., None], 0, 1) * np.ones(4)
    layer = light.over(shards * SHARD_GAIN, glow)
    return light.faded_at_edges(light.over(0.3 * flash ** 3 * np.ones(4), layer), EDGE_FADE)


def layers(index, angle):
    """End of the frame's name -> layer for one angle."""
    shadow = contact_shadow(angle)
    result = {f"d{damage}": light.over(grounded(load(index, f"d{damage}"), angle), shadow)
              for damage in range(sprites.CUBE_STAGES)}
    waiting, *numbers = sprites.CUBE_BURST
    result[f"e{waiting}"] = result["d0"]
    for step, number in enumerate(numbers):
        result[f"e{number}"] = bursting(load(index, f"e{number}"), step, angle)
    return result


def main():
    blender.run("cubes")
    sheets.update("boxes_DM1", {
        f"box3d_n{index}_{name}.png": sheets.Frame(light.picture(layer))
        for index, angle in enumerate(sprites.CUBES)
        for name, layer in layers(index, angle).items()
    })


if __name__ == "__main__":
    main()
