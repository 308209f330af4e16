"""Close-ups of paddles and cubes, tilted in flight, for the logo screen and the mode cards."""

import math

import bpy

import palette
from solids import cubes, paddles, projection, shapes, stage

SAMPLES = 48
DISTANCE = 2.6  # of the camera, in widths of the picture: close, for a strong perspective
PADDLE_TURNS = ((30, 14, 0), (34, -12, 0), (38, 16, 0), (30, -16, 0), (36, -10, 0))  # by kit
PADDLE_HEADINGS = (10, 15, 200, 130, 25)
CUBE_TURNS = ((28, 12, 24), (24, -24, -30), (38, 30, -18))


def render():
    """Renders "poster paddle N" for each kit, and "poster cube N"."""
    for kind, (kit, colour) in enumerate(zip(paddles.KITS, palette.PADDLES)):
        stage.reset()
        things = shapes.move(paddles.hull() + kit(colour), (0, 0, -0.3),
                             (0, 0, PADDLE_HEADINGS[kind]))
        _shoot(f"paddle {kind}", things, PADDLE_TURNS[kind], metres=2.4, texels=720)
    for index, turn in enumerate(CUBE_TURNS):
        stage.reset()
        things = shapes.move(cubes.cube(0), (0, 0, -cubes.HALF))
        _shoot(f"cube {index}", things, turn, metres=1.1, texels=240)


def _shoot(name, things, turn, metres, texels):
    """A square picture, `metres` wide, of the things turned about the origin."""
    shapes.group(things).rotation_euler = [math.radians(angle) for angle in turn]
    camera = bpy.context.scene.camera
    camera.location, camera.rotation_euler = (0, -DISTANCE * metres, 0), (math.pi / 2, 0, 0)
    camera.data.lens = DISTANCE * projection.SENSOR * texels / projection.CANVAS.width
    x, y = projection.OPTICAL_CENTRE
    stage.render(f"poster {name}", (x - texels / 2, y - texels / 2, texels, texels), 1, SAMPLES)
