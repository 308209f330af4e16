"""A corner's cannon in every pose: under its hatch, rising, unfolding and turning.

It is built pointing along +x, about its trunnion.
"""

import math

import bpy

from curves import ramp
from solids import bumper, layout, materials, shapes, stage
from solids.layout import DECK_HEIGHT, PIT_RADIUS

# The frames in which each movement of the rise starts and ends.
OPENING, LIFTING, SPINNING = (0, 16), (6, 40), (8, 48)
LEVELLING, EXTENDING, CHARGING = (24, 48), (41, 57), (47, 60)

SAMPLES = 48  # at density 1: those frames are only seen in passing
PETALS = 8
DROP = 1.9  # how far below its place the cannon waits
STOWED_PITCH, PITCH = 80, 6
BARREL_LENGTH, BARREL_STROKE = 1.42, 0.5
COILS = 4
EIGHTH = math.tan(math.pi / 8)  # half an octagon's side, for a distance of 1 from its centre
ARMOUR_ACCENT = (52, 92, 170)
CHARGE_COLOUR = (110, 190, 255)


def render(name):
    """Renders "cannon NAME NUMBER" for the frames of the corner `name`."""
    stage.reset()
    bpy.context.scene.cycles.adaptive_min_samples = 16
    corner = layout.CORNERS[name]
    body, collar = bumper.build(corner)
    ground = shapes.block((-6, 6), (-4, 16), (-0.1, 0), materials.dark_steel())
    for thing in shapes.fit_to_floor([*body, *collar, ground]):
        thing.is_holdout = True
    for number in layout.CANNON_FRAMES:
        things = shapes.fit_to_floor(shapes.move(pose(corner, number), (*corner.pit, 0)))
        density = layout.cannon_density(number)
        stage.render(f"cannon {name} {number}", corner.sweep, density, SAMPLES * density)
        for thing in things:
            bpy.data.meshes.remove(thing.data)


def pose(corner, number):
    """The cannon and its hatch as they are in a frame, about the middle of the pit."""
    lifted = ramp(number, *LIFTING)
    pitch = STOWED_PITCH + (PITCH - STOWED_PITCH) * ramp(number, *LEVELLING)
    heading = corner.heading + layout.TURNS.get(number, 0) - 150 * (1 - ramp(number, *SPINNING))
    gun = _breech() + _barrel(ramp(number, *EXTENDING), ramp(number, *CHARGING))
    turret = shapes.move(gun, turn=(0, -pitch, 0)) + _carriage(corner.trunnion_height)
    shapes.move(turret, (0, 0, corner.trunnion_height - DROP * (1 - lifted)), (0, 0, heading))
    return turret + _hatch(ramp(number, *OPENING))


def _hatch(opened):
    """An iris, whose petals twist as they draw back under the collar."""
    if opened == 1:
        return []
    hole, top = opened * PIT_RADIUS, DECK_HEIGHT + 0.03
    bands = [(hole + inner, min(hole + outer, PIT_RADIUS + 0.1), material)
             for inner, outer, material in ((0, 0.1, materials.steel()),
                                            (0.19, 0.42, materials.enamel(ARMOUR_ACCENT)),
                                            (0.44, 1, materials.steel()))
             if hole + inner < PIT_RADIUS]
    things = [shapes.ring(hole, PIT_RADIUS, top - 0.05, top - 0.03, materials.rubber()),
              shapes.ring(hole + 0.1, hole + 0.14, top - 0.04, top - 0.005, _charge(1))]
    for start in range(0, 360, 360 // PETALS):
        arc = (start + 0.8, start + 360 / PETALS - 0.8)
        things += [shapes.ring(inner, outer, top - 0.04, top, material, 0.012, arc)
                   for inner, outer, material in bands]
    return shapes.move(things, turn=(0, 0, 70 * opened))


def _charge(level):
    return materials.lamp(CHARGE_COLOUR, round(0.15 + 3.2 * level, 1))


def _along_x(things):
    return shapes.move(things, turn=(0, 90, 0))


def _facets(profile, material, faces=range(8), bevel=0.012, gap=0.0):
    """Faces of an octagonal tube along z. After the turn onto x, face 4 is the gun's top."""
    things = []
    for face in faces:
        rings = [[(r, side * (r * EIGHTH - gap), z) for r, z in profile] for side in (-1, 1)]
        things += shapes.move([shapes.loft(rings, material, bevel)], turn=(0, 0, 45 * face))
    return things


def _breech():
    """The gun's body: plates of armour on a dark core, and a glowing cell under a grille."""
    core = [(0, -0.68), (0.24, -0.68), (0.38, -0.5), (0.39, 0.2), (0.29, 0.6), (0, 0.6)]
    rear_plate = [(0.27, -0.62), (0.33, -0.62), (0.44, -0.46), (0.45, -0.14), (0.35, -0.14)]
    front_plate = [(0.35, -0.1), (0.45, -0.1), (0.45, 0.2), (0.34, 0.58), (0.27, 0.58)]
    things = _facets(core, materials.dark_steel(), bevel=0)
    things += _facets(rear_plate, materials.enamel(ARMOUR_ACCENT), (1, 2, 3, 5, 6, 7), gap=0.01)
    things += _facets(front_plate, materials.enamel(), (0, 1, 2, 3, 5, 6, 7), gap=0.01)
    things += _facets([(0.35, 0.2), (0.45, 0.2), *front_plate[3:]], materials.enamel(), [4])
    things += _facets([(0.3, -0.46), (0.41, -0.46), (0.41, 0.18), (0.3, 0.18)], _charge(0.8), [4],
                      gap=0.06)
    for z in (-0.5, -0.35, -0.2, -0.05, 0.1):
        bar = [(0.3, z), (0.47, z), (0.45, z + 0.07), (0.3, z + 0.07)]
        things += _facets(bar, materials.dark_steel(), [4], gap=0.02)
    things += [shapes.ring(0, 0.21, -0.73, -0.6, materials.chrome(), 0.015, step=12),
               shapes.ring(0.09, 0.15, -0.736, -0.6, _charge(0.8), step=12)]
    return _along_x(things)


def _barrel(extended, charged):
    """A tube that slides out through its coils, between four prongs."""
    end = BARREL_LENGTH - BARREL_STROKE * (1 - extended)
    crown = [(0.2, end - 0.24), (0.27, end - 0.24), (0.28, end - 0.08), (0.24, end - 0.02),
             (0.2, end - 0.02)]
    prong = [(0.26, end - 0.62), (0.29, end - 0.62), (0.335, end - 0.3), (0.335, end - 0.08),
             (0.26, end + 0.08), (0.24, end + 0.08)]
    things = [shapes.ring(0.185, 0.21, 0.4, end - 0.02, materials.rubber(), step=10),
              shapes.ring(0.17, 0.205, end - 0.05, end - 0.01, _charge(charged), step=10),
              shapes.ring(0, 0.186, end - 0.3, end - 0.28, _charge(0.08 * charged), step=10),
              shapes.ring(0.2, 0.3, 0.56, 0.65, materials.chrome(), 0.015, step=10)]
    things += _facets(crown, materials.steel())
    things += _facets(prong, materials.enamel(), (0, 2, 4, 6), gap=0.045)
    spacing = (end - 0.24 - 0.65) / COILS
    for coil in range(COILS):
        z = 0.65 + (coil + 0.15) * spacing
        level = min(max(charged * COILS - coil, 0), 1)
        things.append(shapes.ring(0.2, 0.232, z, z + spacing / 3, _charge(0.8 * level), step=10))
    return _along_x(things)


def _carriage(trunnion_height):
    """The turntable and the two cheeks that hold the gun."""
    table, edge = DECK_HEIGHT + 0.04 - trunnion_height, PIT_RADIUS - 0.07
    things = [shapes.ring(0, edge, table - 0.4, table, materials.dark_steel(), 0.02, step=6),
              shapes.ring(0, edge - 0.2, table, table + 0.06, materials.steel(), 0.02, step=6)]
    for start in range(0, 360, 30):
        things.append(shapes.ring(edge - 0.13, edge - 0.08, table, table + 0.006, _charge(0.5),
                                  arc=(start + 4, start + 26)))
    frame = [(-0.42, table), (0.42, table), (0.26, 0.04), (0.14, 0.24), (-0.14, 0.24),
             (-0.26, 0.04)]
    skirt = [(-0.34, table + 0.08), (0.34, table + 0.08), (0.22, -0.1), (-0.22, -0.1)]
    for turn in (0, 180):
        cheek = [shapes.prism(frame, 0.46, 0.58, materials.steel(), 0.025),
                 shapes.prism(skirt, 0.5, 0.615, materials.enamel(ARMOUR_ACCENT), 0.02),
                 shapes.ring(0, 0.2, 0.4, 0.65, materials.chrome(), 0.025, step=12),
                 shapes.ring(0.09, 0.135, 0.6, 0.656, _charge(0.7), step=12)]
        things += shapes.move(cheek, turn=(90, 0, turn))
    return things
