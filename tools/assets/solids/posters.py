"""Solids for the menus: paddles and cubes tilted in flight, and a table-top model of the arena."""

import math

import bpy
from mathutils import Matrix

import palette
from solids import bumper, cannon, cubes, layout, materials, paddles, projection, shapes, stage
from solids.layout import HALF

SAMPLES = 160
DISTANCE = 2.6  # of the camera, in widths of the picture: close, for a strong perspective
PADDLE_TURNS = ((30, 14, 0), (34, -12, 0), (38, 16, 0), (30, -16, 0), (36, -10, 0))  # by kit
PADDLE_HEADINGS = (10, 15, 200, 130, 25)
CUBE_TURNS = ((28, 12, 24), (24, -24, -30), (38, 30, -18))
MODEL_RIM = (6.2, 7)  # m from the middle of the model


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


def render_model(size, middle, near, far, bumper_radius):
    """Renders "poster arena": rim, bumpers and cannons around an open floor.

    On a canvas of `size`, the goal lines are centred on x = `middle`; `near` and `far` give the y
    (downwards) and the half width of two of them. `bumper_radius` is a share of a half width.
    """
    stage.reset()
    corner = layout.CORNERS["near"]
    for turn in range(0, 360, 90):
        body, collar = bumper.build(corner)
        tower = shapes.move(body + collar, (-corner.bumper[0], -corner.bumper[1], 0))
        offset = [pit - centre for pit, centre in zip(corner.pit, corner.bumper)]
        tower += shapes.move(cannon.pose(corner, layout.RISEN), (*offset, 0))
        tower.append(shapes.ring(0, layout.BUMPER_RADIUS, -1, 0, materials.dark_steel(), 0.05))
        for thing in tower:
            thing.data.transform(Matrix.Scale(bumper_radius * HALF / layout.BUMPER_RADIUS, 4))
        side = shapes.move(tower, (-HALF, -HALF, 0)) + _model_rim()
        shapes.move(shapes.move(side, turn=(0, 0, turn)), (0, HALF, 0))
    shapes.block((-HALF, HALF), (0, 2 * HALF), (-0.1, 0), materials.rubber()).is_holdout = True

    # The camera looks at the near line, and its pitch and distance put the far line in place.
    narrowing = far[1] / near[1]
    pitch = math.asin((near[0] - far[0]) / (2 * far[1]))
    distance = 2 * HALF * math.cos(pitch) * narrowing / (1 - narrowing)
    _aim(distance, pitch, near[1] / HALF)
    x, y = projection.OPTICAL_CENTRE
    stage.render("poster arena", (x - middle, y + near[0] - size[1], *size), 2, SAMPLES)


def _model_rim():
    """The near side of the model's frame."""
    inner, outer = MODEL_RIM
    things = [shapes.block((-HALF, HALF), (-outer, -HALF), (-0.5, -0.02), materials.rubber())]
    for x in range(-5, 5):
        things += [
            shapes.block((x + 0.04, x + 0.96), (-outer - 0.04, -inner), (-0.42, 0.05),
                         materials.dark_steel(), 0.04),
            shapes.block((x + 0.3, x + 0.7), (-outer - 0.06, -outer), (-0.22, -0.16),
                         materials.lamp(palette.LAMP, 1.5)),
            shapes.block((x - 0.07, x + 0.07), (-outer - 0.08, -inner - 0.3), (-0.5, 0.12),
                         materials.steel(), 0.03)]
    return things


def _aim(distance, pitch, pixels_per_metre):
    """Looks along +y and down at the origin, where a metre gets the given size."""
    camera = bpy.context.scene.camera
    camera.location = (0, -distance * math.cos(pitch), distance * math.sin(pitch))
    camera.rotation_euler = (math.pi / 2 - pitch, 0, 0)
    camera.data.lens = distance * pixels_per_metre * projection.SENSOR / projection.CANVAS.width


def _shoot(name, things, turn, metres, texels):
    """A square picture, `metres` wide, of the things turned about the origin."""
    shapes.group(things).rotation_euler = [math.radians(angle) for angle in turn]
    _aim(DISTANCE * metres, 0, texels / metres)
    x, y = projection.OPTICAL_CENTRE
    stage.render(f"poster {name}", (x - texels / 2, y - texels / 2, texels, texels), 1, SAMPLES)
