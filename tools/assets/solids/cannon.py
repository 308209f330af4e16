"""A corner's cannon in every pose: under its hatch, rising, unfolding and turning.

It is built pointing along +x, about its trunnion.
"""

import bpy

import palette
from solids import bumper, layout, materials, shapes, stage
from solids.layout import DECK_HEIGHT, PIT_RADIUS

# The frames in which each movement of the rise starts and ends.
OPENING, LIFTING, SPINNING = (0, 16), (6, 40), (8, 48)
LEVELLING, EXTENDING, CHARGING = (30, 50), (42, 57), (47, 60)

PETALS = 8
DROP = 1.9  # how far below its place the cannon waits
STOWED_PITCH, PITCH = 80, 6
BARREL_LENGTH, BARREL_STROKE = 1.42, 0.5
COILS = 3
CHARGE_COLOUR = (110, 190, 255)


def render(name, numbers=layout.CANNON_FRAMES, samples=48):
    """Renders "cannon NAME NUMBER" for the frames of the corner `name`."""
    stage.reset()
    corner = layout.CORNERS[name]
    body, collar = bumper.build(corner)
    ground = shapes.block((-6, 6), (-4, 16), (-0.1, 0), materials.dark_steel())
    for thing in shapes.fit_to_floor([*body, *collar, ground]):
        thing.is_holdout = True
    for number in numbers:
        things = shapes.fit_to_floor(shapes.move(_pose(corner, number), (*corner.pit, 0)))
        stage.render(f"cannon {name} {number}", corner.canvas, layout.cannon_density(number),
                     samples)
        for thing in things:
            bpy.data.meshes.remove(thing.data)


def _progress(number, span):
    t = min(max((number - span[0]) / (span[1] - span[0]), 0), 1)
    return t * t * (3 - 2 * t)


def _pose(corner, number):
    lifted = _progress(number, LIFTING)
    pitch = STOWED_PITCH + (PITCH - STOWED_PITCH) * _progress(number, LEVELLING)
    heading = corner.heading + layout.TURNS.get(number, 0) - 150 * (1 - _progress(number, SPINNING))
    gun = _breech() + _barrel(_progress(number, EXTENDING), _progress(number, CHARGING))
    turret = shapes.move(gun, turn=(0, -pitch, 0)) + _carriage(corner.trunnion_height)
    shapes.move(turret, (0, 0, corner.trunnion_height - DROP * (1 - lifted)), (0, 0, heading))
    return turret + _hatch(_progress(number, OPENING))


def _hatch(opened):
    """An iris, whose petals twist as they draw back under the collar."""
    if opened == 1:
        return []
    hole, top = opened * PIT_RADIUS, DECK_HEIGHT + 0.03
    seal = min(hole + 0.2, PIT_RADIUS)
    things = [shapes.ring(hole, PIT_RADIUS, top - 0.05, top - 0.03, materials.rubber()),
              shapes.ring(hole + 0.12, hole + 0.16, top - 0.04, top - 0.005, _charge(1))]
    for start in range(0, 360, 360 // PETALS):
        arc = (start + 0.8, start + 360 / PETALS - 0.8)
        things += [shapes.ring(seal, PIT_RADIUS + 0.1, top - 0.04, top, materials.steel(), 0.012, arc),
                   shapes.ring(hole, hole + 0.1, top - 0.04, top, materials.steel(), 0, arc)]
    return shapes.move(things, turn=(0, 0, 70 * opened))


def _charge(level):
    return materials.lamp(CHARGE_COLOUR, round(0.15 + 3.2 * level, 1))


def _along_x(things):
    return shapes.move(things, turn=(0, 90, 0))


def _breech():
    """The gun's body: a dark core with a glowing cell, in a split shell of armour."""
    shell = [(0.2, -0.56), (0.33, -0.54), (0.44, -0.36), (0.48, -0.1), (0.47, 0.16), (0.41, 0.42),
             (0.34, 0.56), (0.2, 0.56)]
    core = [(0, -0.66), (0.2, -0.66), (0.29, -0.58), (0.42, -0.3), (0.43, 0.14), (0.3, 0.6),
            (0, 0.6)]
    things = [shapes.lathe(core, materials.dark_steel(), 0.01, step=8),
              shapes.ring(0.1, 0.16, -0.672, -0.6, _charge(0.7), step=12)]
    # After the turn onto x, the angle 180 is the gun's top.
    for arc in ((100, 163), (197, 260), (-80, 80)):
        things.append(shapes.lathe(shell, materials.enamel(), 0.014, arc, 7))
    things.append(shapes.ring(0.3, 0.44, -0.3, 0.18, _charge(0.7), arc=(173, 187)))
    for z in (-0.34, -0.18, -0.02, 0.14):
        things.append(shapes.ring(0.3, 0.5, z, z + 0.07, materials.dark_steel(), 0.012, (164, 196)))
    return _along_x(things)


def _barrel(extended, charged):
    """A tube that slides out through its coils, with a slotted brake at the muzzle."""
    end = BARREL_LENGTH - BARREL_STROKE * (1 - extended)
    brake = [(0.2, end - 0.3), (0.25, end - 0.3), (0.325, end - 0.2), (0.325, end - 0.06),
             (0.28, end), (0.2, end)]
    things = [shapes.ring(0.185, 0.22, 0.4, end - 0.02, materials.dark_steel(), step=10),
              shapes.ring(0.19, 0.27, end - 0.25, end - 0.04, _charge(charged), step=10),
              shapes.ring(0.185, 0.235, end - 0.04, end + 0.012, materials.chrome(), 0.01, step=10),
              shapes.ring(0, 0.186, end - 0.3, end - 0.28, _charge(0.5 * charged), step=10),
              shapes.ring(0.2, 0.33, 0.52, 0.62, materials.chrome(), 0.015, step=10)]
    for start in range(0, 360, 60):
        things.append(shapes.lathe(brake, materials.enamel(), 0.01, (start + 5, start + 55), 10))
    pitch = (end - 0.3 - 0.62) / COILS
    for coil in range(COILS):
        z = 0.62 + coil * pitch
        level = min(max(charged * COILS - coil, 0), 1)
        things += [shapes.ring(0.2, 0.245, z, z + pitch * 0.45, _charge(level), step=10),
                   shapes.ring(0.2, 0.285, z + pitch * 0.45, z + pitch * 0.45 + 0.075,
                               materials.dark_steel(), 0.012, step=10)]
    return _along_x(things)


def _carriage(trunnion_height):
    """The turntable and the two cheeks that hold the gun."""
    table, edge = DECK_HEIGHT + 0.04 - trunnion_height, PIT_RADIUS - 0.07
    things = [shapes.ring(0, edge, table - 0.4, table, materials.dark_steel(), 0.02, step=6),
              shapes.ring(0, edge - 0.2, table, table + 0.06, materials.steel(), 0.02, step=6)]
    for start in range(0, 360, 30):
        things.append(shapes.ring(edge - 0.13, edge - 0.08, table, table + 0.006, _charge(0.5),
                                  arc=(start + 4, start + 26)))
    outline = [(-0.42, table), (0.42, table), (0.26, 0.04), (0.14, 0.24), (-0.14, 0.24),
               (-0.26, 0.04)]
    for turn in (0, 180):
        cheek = [shapes.prism(outline, 0.45, 0.59, materials.dark_steel(), 0.025),
                 shapes.ring(0, 0.2, 0.4, 0.64, materials.chrome(), 0.02, step=12),
                 shapes.ring(0.09, 0.135, 0.6, 0.646, _charge(0.7), step=12)]
        things += shapes.move(cheek, turn=(90, 0, turn))
    return things
