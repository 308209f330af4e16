"""The hall, and every piece of the arena that the game draws over it.

The solid pieces are cut out of the hall's own picture, so they can show no seam against it.
"""

from itertools import chain

import numpy as np
from PIL import Image, ImageOps

import palette
import sheets
from curves import ramp
from solids import blender, fields, hall, light, projection
from solids.layout import DENSITY, FAR, HALF, NEAR, POSITIONS, RAILS, RIGHT
from solids.sprites import Sprite

ARENA, CUBES, CANNONS, TOP = "arena_DM1", "boxes_DM1", "cannons_bottom", "arena_top_top"
RAIL_SHEETS = {"0": TOP, "1a": CANNONS, "1b": CUBES, "2": CUBES, "3a": CANNONS, "3b": CUBES}
BACKGROUND_HEIGHT = 759
PROTECTION_COLOUR = (0, 255, 170)
# By position: the frame, its size, the game's anchor, and the floor point it is made for.
RIPPLES = {
    NEAR: ("ballWallBot", (168, 112), (23 / 48, 5 / 32), (HALF, 0)),
    RIGHT: ("ballWallSide", (185, 152), (27 / 74, 12 / 61), (2 * HALF, HALF)),
    FAR: ("ballWallTop", (168, 112), (23 / 48, 0), (HALF, 2 * HALF)),
}


def light_sheet(position):
    """The viewer's own side shines in front of everything."""
    return TOP if position == NEAR else ARENA


def colourings(position):
    """(side, viewpoint, colour) for each side that can be seen at a position."""
    return [(side, (side - position) % 4, colour) for side, colour in enumerate(palette.SIDES)]


def halved(intensity):
    rows, columns = intensity.shape
    return intensity.reshape(rows // DENSITY, DENSITY, columns // DENSITY, DENSITY).mean((1, 3))


def cut_out(picture, cover):
    piece = picture.copy()
    piece.putalpha(Image.fromarray(np.round(255 * np.clip(cover, 0, 1)).astype(np.uint8)))
    return piece


def lit(lamps, halo):
    """The intensity of lamps that are switched on, with a halo of so many design pixels."""
    radius = halo * DENSITY
    return 0.55 * lamps + 0.6 * light.blur(lamps, radius / 4) + 0.75 * light.blur(lamps, radius)


def corners(picture):
    """The parts of the bumpers that hide balls, and those that hide a cannon's foot."""
    on_left = fields.screen_grid(projection.CANVAS, DENSITY)[0] < projection.OPTICAL_CENTRE[0]
    near_collar = hall.mask("near collar")
    pieces = ((TOP, "0", "1", near_collar),
              (CANNONS, "0a", "1a", near_collar + hall.mask("near bumper")),
              (ARENA, "3", "2", hall.mask("far collar")))
    for sheet, left, right, cover in pieces:
        for name, half in ((left, on_left), (right, ~on_left)):
            yield sheet, f"arena_corner_{name}", cut_out(picture, cover * half), DENSITY


def rails(picture):
    for rail in RAILS:
        lamps, sheet = hall.mask(f"lamp {rail}"), RAIL_SHEETS[rail]
        plain = cut_out(picture, hall.mask(f"rail {rail}") + lamps)
        yield sheet, f"arena_frame_{rail}", plain, DENSITY
        intensity = lit(lamps, 4.5)
        for side, viewpoint, colour in colourings(int(rail[0])):
            image = Image.alpha_composite(plain, fields.shine(intensity, colour))
            yield sheet, f"arena_frame_color_{side}{rail[1:]}_vip_{viewpoint}", image, DENSITY
    yield CUBES, "arena_frame_color_empty", Image.new("RGBA", (1, 1)), 1


def floor_lights(position, relief):
    """What a side throws on the floor all the time, and when a ball gets past it."""
    line, floor = hall.mask(f"line {position}"), fields.floor(position, DENSITY)
    ground = (hall.mask("floor") + hall.mask("gutter") + line) * relief
    steady = lit(line, 4) + 0.22 * line + 0.27 * ground * fields.wash(floor, 1.15, 1)
    if position % 2:
        # A flank's colour is drawn over its paddle's outer half, so it stops at the line.
        steady *= ramp(floor.across, 0, 0.02)
    return steady, 0.4 * ground * fields.wash(floor, 1.5, 1.3)


def side_lights(picture):
    """Each side's colour on the floor, its wall and its goal glow, in all four colours."""
    brightness = np.asarray(picture.convert("L"), np.float32)
    relief = np.clip(brightness / (light.blur(brightness, 4 * DENSITY) + 1), 0.3, 1.5)
    for position in POSITIONS:
        steady, flood = floor_lights(position, relief)
        upright = fields.upright(position, DENSITY)
        lights = (
            (ARENA, "arena_side_color", steady, DENSITY),
            (light_sheet(position), "side_wall", halved(fields.wall(upright)), 1),
            (light_sheet(position), "side_glow", halved(fields.curtain(upright) + flood), 1),
        )
        for sheet, stem, intensity, density in lights:
            for side, viewpoint, colour in colourings(position):
                image = fields.shine(intensity, colour)
                yield sheet, f"{stem}_{side}_vip_{viewpoint}", image, density


def protections():
    for position in (NEAR, RIGHT, FAR):
        upright = fields.upright(position, DENSITY)
        for phase in (0, 1):
            image = fields.shine(halved(fields.protection(upright, phase)), PROTECTION_COLOUR)
            yield light_sheet(position), f"edge{position}protection{phase}", image, 1


def ripples():
    for position, (name, size, anchor, spot) in RIPPLES.items():
        sprite = Sprite(size, anchor, spot, projection.scale(spot[1]), DENSITY)
        intensity = fields.ripple(fields.upright(position, sprite.zoom, sprite.box), 0.85)
        rows = np.arange(len(intensity))[::-1, None]
        intensity *= ramp(rows, 0, 8 * DENSITY)  # no hard edge where the canvas ends
        yield light_sheet(position), name, fields.shine(intensity, palette.LAMP), DENSITY


def main():
    blender.run("arena")
    picture = hall.picture()
    top = (projection.CANVAS.height - BACKGROUND_HEIGHT) * DENSITY
    background = ImageOps.crop(picture, (0, top, 0, 0)).convert("RGB")
    sheets.save_picture("arenaBack.png", background, DENSITY)

    sheets.distribute(chain([(ARENA, "fullBack", hall.beyond(), 1)], corners(picture),
                            rails(picture), side_lights(picture), protections(), ripples()))


if __name__ == "__main__":
    main()
