"""The paddles' frames: hull, each kind's highlight, ice and shadow, in three views."""

import numpy as np
from PIL import Image
from scipy import ndimage

import palette
import sheets
from flat.canvas import lighter
from solids import blender, light, sprites

# By view: the end of the frames' names, the half that is drawn in front, and the sheets of that
# half and of the other.
VIEWS = (
    ("U_0", "O", "arena_top_top", "arena_top_top"),
    ("L_1", "I", "boxes_DM1", "arena_paddles_DM1"),
    ("L_2", "I", "boxes_DM1", "arena_paddles_DM1"),
)
SHADOW_SHEET = "arena_paddles_DM1"
# By view, in metres of floor ahead of the goal line. The line's curtain of light is drawn between
# the halves and would show a cut through the middle, so they part where its top edge is seen.
CUTS = (0.9, -0.75, -1.5)
AURA = 0.5  # the opacity that gains most from being drawn twice


def highlight(kit, hull, colour, sprite):
    """A kit in a translucent aura. A hit draws the frame twice, and only such texels brighten."""
    outline = np.maximum(hull[..., 3], kit[..., 3])
    aura = np.clip(2.3 * light.blur(outline, 0.068 * sprite.metre), 0, 1) * (1 - 0.86 * outline)
    glow = light.shine(AURA * aura, lighter(colour, 0.22))
    return light.faded_at_edges(light.bloom(light.over(kit, glow), 0.05 * sprite.metre, 0.2), 8)


def frosted(ice):
    """Ice lets the paddle show through its darker facets, and has white ridges."""
    brightness = ice[..., 1:2]
    ridges = np.clip(12 * np.abs(brightness - light.blur(brightness, 1.2)) - 0.05, 0, 0.6)
    return light.over(ridges * np.ones(4), ice * np.clip(0.55 + 0.5 * brightness, 0, 0.92))


def shadow(sprite):
    distance = np.hypot(*sprite.floor())
    layer = np.zeros((*distance.shape, 4))
    layer[..., 3] = np.clip((1.14 - distance) / 0.22, 0, 1) ** 1.5
    return light.picture(layer)


def halves(image, index, front):
    """The image cut in two along the goal line: name of the half -> image."""
    ahead = sprites.VIEWS[index].own_axes(*sprites.PADDLES[index].floor())[1]
    in_front = (ahead > CUTS[index]) == (front == "I")
    texels = np.array(image)
    # Solid texels reach under the front half, or filtering would open a seam between the two.
    behind = ~in_front | (ndimage.binary_dilation(~in_front) & (texels[..., 3] > 250))
    return {half: Image.fromarray(texels * mask[..., None])
            for half, mask in ((front, in_front), ("O" if front == "I" else "I", behind))}


def layers(index, sprite):
    """Prefix of the frames' names -> (layer, density) for one view."""
    hull = blender.load(f"paddle_hull_{index}")
    result = {"p0": (hull, 1), "i0": (frosted(blender.load(f"paddle_ice_{index}")), 2)}
    for kind, colour in enumerate(palette.PADDLES):
        kit = blender.load(f"paddle_kit{kind}_{index}")
        result[f"g{kind}"] = highlight(kit, hull, colour, sprite), 1
    return result


def pieces():
    for index, (ending, front, front_sheet, back_sheet) in enumerate(VIEWS):
        sprite = sprites.PADDLES[index]
        yield SHADOW_SHEET, f"shadow0_view{index}", shadow(sprite), 2
        for prefix, (layer, density) in layers(index, sprite).items():
            for half, image in halves(light.picture(layer), index, front).items():
                sheet = front_sheet if half == front else back_sheet
                yield sheet, f"{prefix}_{half}_{ending}", image, density


def main():
    blender.run("paddles")
    sheets.distribute(pieces())


if __name__ == "__main__":
    main()
