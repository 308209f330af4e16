"""Every frame of the near and the far cannon, and the shadow at the near one's foot."""

import numpy as np
from PIL import Image

import sheets
from curves import ramp
from solids import blender, fields, layout, light

# Corner -> its sheet, how its frames' names start, and its lamps' halo in design pixels.
SETS = {
    "near": ("cannons_bottom", "cannon_bot_anim", 4),
    "far": ("cannons_top", "cannon_anim", 2.5),
}
SHADOW_WIDTH, SHADOW_OPACITY = 0.5, 0.55


def frame(name, number, halo):
    corner, density = layout.CORNERS[name], layout.cannon_density(number)
    canvas, sweep = corner.canvas, corner.sweep
    layer = light.bloom(blender.load(f"cannon {name} {number}"), halo * density, 0.3)
    image = Image.new("RGBA", (canvas.width * density, canvas.height * density))
    top = canvas.y + canvas.height - sweep.y - sweep.height
    image.paste(light.picture(layer), ((sweep.x - canvas.x) * density, top * density))
    return sheets.Frame(image, density)


def shadow():
    """It lies under the bumper and shows while the cannon is down, so it is the bumper's."""
    corner = layout.CORNERS["near"]
    floor = fields.floor(layout.NEAR, 1, corner.canvas)
    distance = np.hypot(floor.along + layout.HALF - corner.bumper[0],
                        floor.across - corner.bumper[1]) - layout.BUMPER_RADIUS
    _, y = fields.screen_grid(corner.canvas, 1)
    cover = ramp(distance, SHADOW_WIDTH, -0.1) * (distance > -0.3)
    cover *= ramp(y - corner.canvas.y, 0, 30)
    return sheets.Frame(fields.shine(SHADOW_OPACITY * cover, (0, 0, 0)))


def main():
    for corner, (sheet, stem, halo) in SETS.items():
        blender.run("cannon", "render", corner)
        sheets.update(sheet, {f"{stem}{number:04}.png": frame(corner, number, halo)
                              for number in layout.CANNON_FRAMES})
    sheets.update("paddlesFeatures", {"cannon_bot_shadow.png": shadow()})


if __name__ == "__main__":
    main()
