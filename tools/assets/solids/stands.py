"""The hall round the arena: an octagon of stands with their crowd, boards and aisles.

A section is built facing -y with its front wall on y = 0, then turned into place. The stands
collide with nothing, so they are not fitted to the game's perspective.
"""

import math
import random
import subprocess
from collections import defaultdict

import bpy

import palette
from solids import materials, shapes, stage
from solids.layout import HALF

SIDE_DISTANCE, CORNER_DISTANCE = 8.9, 11.25  # from the arena's centre to a front wall
# (turn in degrees, distance, the neighbours' distance, where the aisles are, where the title is)
_SIDE = (SIDE_DISTANCE, CORNER_DISTANCE, (-3.4, 3.4))
_CORNER = (CORNER_DISTANCE, SIDE_DISTANCE, (), ())
SECTIONS = ((0, *_SIDE, (0,)), (90, *_SIDE, (3.2,)), (-90, *_SIDE, (-3.2,)),
            (45, *_CORNER), (-45, *_CORNER))

WALL_HEIGHT = 1.3
ROWS, ROW_DEPTH, ROW_RISE = 21, 0.44, 0.15
FIRST_ROW = (0.22, 1.04)  # y and z
SEAT_WIDTH, AISLE_WIDTH = 0.25, 0.5
ATTENDANCE, WAVING = 0.88, 0.1
CLOTHES = ((52, 62, 92), (36, 42, 62), (84, 92, 118), (112, 120, 140), (32, 86, 108),
           (88, 46, 112), (122, 66, 46), (116, 106, 58))
FACES = ((150, 126, 116), (104, 82, 74), (52, 44, 48))
BOARD_BLUE = (70, 130, 235)
# A spectator's (half width, height) from the hips to the neck, and from the chin up.
BODY = ((0.08, 0), (0.098, 0.17), (0.08, 0.225), (0.03, 0.25))
HEAD = ((0.025, 0.245), (0.05, 0.28), (0.05, 0.32), (0.025, 0.352))


def build():
    """All of the hall's objects."""
    chance = random.Random(5)
    things = []
    for turn, distance, neighbours, aisles, titles in SECTIONS:
        reach = neighbours * math.sqrt(2) - distance
        section = (_front_wall(reach, titles) + _terraces(reach, aisles)
                   + _crowd(reach, aisles, chance))
        shapes.move(section, (0, distance, 0))
        things += shapes.move(section, (HALF, HALF, 0), (0, 0, turn))
    return things


def _reach_at(reach, y):
    """Half the width of a section `y` behind its front."""
    return reach + y * math.tan(math.radians(22.5))


def _slab(reach, front, back, heights, material, bevel=0.0):
    near, far = _reach_at(reach, front), _reach_at(reach, back)
    outline = [(-near, front), (near, front), (far, back), (-far, back)]
    return shapes.prism(outline, *heights, material, bevel)


def _front_wall(reach, titles):
    board = (WALL_HEIGHT - 0.56, WALL_HEIGHT - 0.08)
    things = [
        _slab(reach, 0, 0.2, (-0.5, WALL_HEIGHT), materials.dark_steel(), 0.02),
        _slab(reach, -0.02, 0, board, materials.surface((10, 20, 48), roughness=0.9, glow=1)),
        _slab(reach, -0.04, 0, (board[1], board[1] + 0.025), materials.lamp(BOARD_BLUE, 1.0)),
        _slab(reach, -0.04, 0, (board[0] - 0.025, board[0]), materials.lamp(BOARD_BLUE, 1.0)),
    ]
    middle = sum(board) / 2
    for x in titles:
        things += shapes.move([_lettering("QUIB TOSK")], (x, -0.03, middle), (90, 0, 0))
    for index in range(1, int(reach / 0.26)):
        for direction in (-1, 1):
            x = direction * index * 0.26
            if all(abs(x - title) > 1.7 for title in titles):
                things += shapes.move([_arrow(-direction, index)], (x, -0.03, middle), (90, 0, 0))
    for x in (-reach, reach):
        things += shapes.move(_pylon(), (x, 0, 0))
    return things


def _lettering(text):
    curve = bpy.data.curves.new("text", "FONT")
    font = subprocess.check_output(["fc-match", "--format=%{file}", "Play:bold"], text=True)
    curve.font = bpy.data.fonts.load(font, check_existing=True)
    curve.body, curve.size, curve.shear, curve.space_character = text, 0.56, 0.2, 1.25
    curve.align_x = curve.align_y = "CENTER"
    data = bpy.data.meshes.new_from_object(bpy.data.objects.new("text", curve))
    data.materials.append(materials.lamp((140, 185, 255), 0.9))
    return stage.link(bpy.data.objects.new("lettering", data))


def _arrow(direction, index):
    outline = [(direction * x, y) for x, y in shapes.chevron(0.3, 0.1, 0.11, upright=False)]
    return shapes.prism(outline, 0, 0.005, materials.lamp(BOARD_BLUE, 0.06 + 0.1 * (-index % 5)))


def _pylon():
    top = WALL_HEIGHT + 0.32
    return [shapes.ring(0, 0.2, -0.5, WALL_HEIGHT + 0.04, materials.dark_steel(), 0.02, step=45),
            shapes.ring(0, 0.1, WALL_HEIGHT, top, materials.lamp(palette.LAMP, 3), step=45),
            shapes.ring(0, 0.17, top, top + 0.06, materials.dark_steel(), 0.02, step=45)]


def _rows():
    return [(FIRST_ROW[0] + row * ROW_DEPTH, FIRST_ROW[1] + row * ROW_RISE) for row in range(ROWS)]


def _terraces(reach, aisles):
    things = []
    for y, z in _rows():
        things.append(_slab(reach, y, y + ROW_DEPTH, (z - 0.5, z),
                            materials.surface((30, 35, 50), roughness=0.8)))
        for x in (*aisles, -_reach_at(reach, y), _reach_at(reach, y)):
            things.append(shapes.block((x - 0.15, x + 0.15), (y - 0.01, y + 0.03),
                                       (z - 0.02, z + 0.008), materials.lamp(BOARD_BLUE, 2.2)))
    return things


def _crowd(reach, aisles, chance):
    """One mesh for each material: thousands of objects would take minutes to build."""
    meshes = defaultdict(lambda: ([], []))
    for y, z in _rows():
        seats = int((_reach_at(reach, y) - AISLE_WIDTH / 2) / SEAT_WIDTH)
        for seat in range(-seats, seats + 1):
            x = (seat + chance.uniform(-0.2, 0.2)) * SEAT_WIDTH
            if chance.random() < ATTENDANCE and all(abs(x - a) > AISLE_WIDTH / 2 for a in aisles):
                _add_spectator(meshes, (x, y + chance.uniform(0.15, 0.3), z), chance)
    return [shapes.mesh(*lists, material) for material, lists in meshes.items()]


def _add_spectator(meshes, place, chance):
    x, y, z = place
    z += chance.uniform(-0.05, 0.05)
    clothes = meshes[materials.surface(chance.choice(CLOTHES), roughness=0.9)]
    _add_column(clothes, BODY, (x, y, z))
    _add_column(meshes[materials.surface(chance.choice(FACES), roughness=0.7)], HEAD, (x, y, z))
    if chance.random() < WAVING:
        shoulder, lean = (x + chance.choice((-0.09, 0.09)), y, z + 0.18), chance.uniform(-0.4, 0.4)
        _add_column(clothes, ((0.028, 0), (0.02, 0.2)), shoulder, lean)
        stick = meshes[materials.lamp(chance.choice((*palette.SIDES, palette.LAMP)), 2.6)]
        _add_column(stick, ((0.014, 0.2), (0.014, 0.33)), shoulder, lean)


def _add_column(mesh, profile, foot, lean=0.0, corners=6):
    vertices, faces = mesh
    first = len(vertices)
    angles = [math.tau * corner / corners for corner in range(corners)]
    vertices += [(foot[0] + radius * math.cos(a) + lean * z, foot[1] + 0.8 * radius * math.sin(a),
                  foot[2] + z) for radius, z in profile for a in angles]
    for base in range(first, len(vertices) - corners, corners):
        for corner in range(corners):
            a, b = base + corner, base + (corner + 1) % corners
            faces.append((a, b, b + corners, a + corners))
    faces.append(range(len(vertices) - corners, len(vertices)))
