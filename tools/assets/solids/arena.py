"""The arena with every side's lamps unlit, and the masks that say what is where in it."""

import math
import random
from collections import defaultdict

import bpy
from mathutils import Matrix

import palette
from solids import bumper, layout, materials, shapes, stage, stands
from solids.layout import FAR, HALF, LEFT, NEAR, RIGHT

SAMPLES = 96
TILE_RADIUS, TILE_GAP = 0.62, 0.012
TILE_COLOURS = ((41, 48, 64), (45, 52, 69), (37, 44, 60), (42, 49, 64))
PAINT = (66, 82, 112)
EMBLEM_RADIUS = 2.15

# From and to how far inside the goal line its lamp lies. The game draws a side's colour over the
# outer half of every paddle but the viewer's, so only the near side has lamps out there.
LINES = {NEAR: (-0.05, 0.05), RIGHT: (0, 0.075), FAR: (-0.1, 0.1), LEFT: (0, 0.075)}
# The game draws the rails over the paddles, so they stay clear of them on the screen:
# (distance from the goal line, height).
BARRIERS = {NEAR: (1.3, 0.2), RIGHT: (1.45, 0.85), FAR: (1.45, 1.12), LEFT: (1.45, 0.85)}
BAYS, BAY_WIDTH = 6, 1.42
BAY_MIDDLES = [(bay - (BAYS - 1) / 2) * BAY_WIDTH for bay in range(BAYS)]


def render():
    """Renders "arena", and "mask N" for each three of the layout's masks."""
    stage.reset()
    parts = _build()
    stage.render("arena", density=layout.DENSITY, samples=SAMPLES)
    bpy.context.view_layer.material_override = _object_colour()
    bpy.context.scene.cycles.use_adaptive_sampling = False
    for first in range(0, len(layout.MASKS), 3):
        for thing in bpy.data.objects:
            thing.color = (0, 0, 0, 1)
        for channel, name in enumerate(layout.MASKS[first:first + 3]):
            for thing in parts[name]:
                thing.color[channel] = 1
        stage.render(f"mask {first // 3}", density=layout.DENSITY, samples=8)


def _object_colour():
    material = bpy.data.materials.new("object colour")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes = material.node_tree.nodes
    material.node_tree.links.new(nodes.new("ShaderNodeObjectInfo").outputs["Color"],
                                 nodes["Material Output"].inputs["Surface"])
    return material


def _build():
    """Builds the scene, and returns its objects by the name of their mask."""
    parts = defaultdict(list)
    parts["floor"] = shapes.move(_tiles() + _markings(), (HALF, HALF, 0))
    for position in layout.POSITIONS:
        for name, things in _side(position):
            shapes.move(things, (0, -HALF, 0))
            parts[name] += shapes.move(things, (HALF, HALF, 0), (0, 0, 90 * position))
    for name, corner in layout.CORNERS.items():
        for kind, things in zip(("bumper", "collar"), bumper.build(corner)):
            parts[f"{name} {kind}"] = things + _mirrored(things)
    for things in parts.values():
        shapes.fit_to_floor(things)
    parts["stands"] = stands.build()
    parts["stands"].append(shapes.block((-20, 32), (-10, 40), (-0.6, -0.5), _void()))
    return parts


def _mirrored(things):
    copies = [stage.link(bpy.data.objects.new("mirrored", thing.data.copy())) for thing in things]
    for copy in copies:
        copy.data.transform(Matrix.Translation((2 * HALF, 0, 0)) @ Matrix.Scale(-1, 4, (1, 0, 0)))
        copy.data.flip_normals()
    return copies


def _worn(colour, roughness=0.42):
    """Floor plate, with faint cloudy wear."""
    material = materials.surface(colour, 0.45, roughness)
    nodes, links = material.node_tree.nodes, material.node_tree.links
    if "Noise Texture" not in nodes:
        noise, spread = nodes.new("ShaderNodeTexNoise"), nodes.new("ShaderNodeMapRange")
        for key, value in {"Scale": 1.1, "Detail": 5, "Roughness": 0.7}.items():
            noise.inputs[key].default_value = value
        spread.inputs["To Min"].default_value = roughness - 0.12
        spread.inputs["To Max"].default_value = roughness + 0.12
        links.new(nodes.new("ShaderNodeNewGeometry").outputs["Position"], noise.inputs["Vector"])
        links.new(noise.outputs["Fac"], spread.inputs["Value"])
        links.new(spread.outputs[0], nodes["Principled BSDF"].inputs["Roughness"])
    return material


def _tiles():
    chance = random.Random(3)
    things = [shapes.block((-HALF, HALF), (-HALF, HALF), (-0.1, -0.016), _worn((22, 26, 36)))]
    for column in range(-7, 8):
        for row in range(-7, 8):
            x, y = column * 1.5 * TILE_RADIUS, (row + column % 2 / 2) * math.sqrt(3) * TILE_RADIUS
            if max(abs(x), abs(y)) < HALF + TILE_RADIUS * 0.8:
                tile = shapes.ring(0, TILE_RADIUS - TILE_GAP, -0.05, -0.004,
                                   _worn(chance.choice(TILE_COLOURS)), 0.008, step=60)
                things += shapes.move([tile], (x, y, 0))
    return things


def _markings():
    def paint(inner, outer, arc=(0, 360)):
        return shapes.ring(inner, outer, 0, 0.003, materials.surface(PAINT, glow=0.12), 0, arc, 2)

    edge = EMBLEM_RADIUS
    things = [shapes.ring(0, edge + 0.025, -0.02, -0.002, materials.rubber(), step=2),
              shapes.ring(0, 0.98, -0.02, 0.002, _worn((36, 42, 57)), 0.008, step=2),
              paint(edge - 0.1, edge - 0.065), paint(0.84, 0.87), paint(0.3, 0.44, (-28, 298))]
    things += shapes.move([shapes.block((0.2, 0.62), (-0.06, 0.06), (0, 0.003),
                                        materials.surface(PAINT, glow=0.12))], turn=(0, 0, -45))
    for start in range(0, 360, 45):
        things.append(shapes.ring(1, edge, -0.02, 0.002, _worn((38, 44, 59)), 0.008,
                                  (start + 0.3, start + 44.7), 2))
    for start in range(0, 360, 90):
        things += [paint(1.14, 1.24, (start - 30, start + 30)),
                   paint(3.7, 3.73, (start - 32, start + 32))]
        things += [paint(1.84, 1.96, (start + tick - 0.4, start + tick + 0.4))
                   for tick in range(0, 90, 6)]
    return things


def _void():
    """The depths between things, which no light reaches."""
    return materials.surface((10, 12, 18), metallic=1, roughness=0.8)


def _unlit():
    return materials.surface((84, 98, 124), roughness=0.3, glow=0.3)


def _side(position):
    """(mask, objects) pairs for one side, with its goal line on y = 0 and the arena above."""
    distance, height = BARRIERS[position]
    yield "gutter", _gutter(distance)
    yield f"line {position}", _goal_line(position)
    if position == NEAR:
        yield f"line {position}", _arrows(_unlit())
    else:
        yield "gutter", _arrows(materials.steel())
    for x in BAY_MIDDLES:
        nearer = (x < 0) == (position == RIGHT)
        rail = f"{position}{'' if position in (NEAR, FAR) else 'a' if nearer else 'b'}"
        names = ("barrier", f"rail {rail}", f"lamp {rail}")
        for name, things in zip(names, _bay(height)):
            yield name, shapes.move(things, (x, -distance, 0))
    for post in range(BAYS + 1):
        yield "barrier", shapes.move(_post(height), ((post - BAYS / 2) * BAY_WIDTH, -distance, 0))


def _gutter(width):
    """The track that a paddle runs on: a kerb inside the line, and a grating outside."""
    length = (-HALF + 0.5, HALF - 0.5)
    things = [
        shapes.block(length, (-width - 0.6, 0.26), (-0.5, 0), _void()),
        shapes.block(length, (-0.2, 0.24), (0, 0.006), _worn((34, 39, 52), 0.36), 0.004),
        shapes.block(length, (-width, -1.02), (0, 0.02), materials.dark_steel(), 0.01),
    ]
    for slat in range(-38, 39):
        x = slat * 0.125
        things.append(shapes.block((x - 0.04, x + 0.04), (-0.99, -0.23), (0, 0.012),
                                   materials.surface((44, 50, 64), 0.7, 0.42), 0.008))
    return things


def _goal_line(position):
    reach = layout.GOAL_REACH[position] + 0.1
    return [shapes.block((-reach, reach), LINES[position], (0, 0.01), _unlit())]


def _arrows(material):
    outline = shapes.chevron(0.56, 0.18, 0.09)
    return [shapes.prism([(middle + x, y - 0.6) for x, y in outline], 0, 0.018, material)
            for middle in BAY_MIDDLES]


def _wall(profile, half_width, material, bevel=0.0):
    """A (y, z) outline drawn out along x."""
    return shapes.loft([[(x, y, z) for y, z in profile] for x in (-half_width, half_width)],
                       material, bevel)


def _bay(height):
    """A stretch of barrier whose face is on y = 0: its wall, its rail and the rail's lamps."""
    half, sill = BAY_WIDTH / 2, max(height - 0.42, 0)
    wall = [shapes.block((-half, half), (-0.42, -0.04), (-0.5, sill), _void())]
    for z in (0.04 + 0.13 * louvre for louvre in range(int(sill / 0.13))):
        wall.append(_wall([(-0.05, z), (0.02, z), (-0.05, z + 0.1)], half, materials.dark_steel()))
    housing = [(0, sill), (-0.13, height), (-0.46, height), (-0.46, sill)]
    rail = [_wall(housing, half - 0.09, materials.dark_steel(), 0.02)]
    lamps = [shapes.block((-half + 0.17, half - 0.17), (-0.31, -0.21), (height, height + 0.025),
                          _unlit(), 0.008)]
    if sill:
        for x in (-0.39, -0.13, 0.13, 0.39):
            low, high = (-0.018, sill + 0.1), (-0.085, height - 0.11)  # just proud of the slope
            corners = [(x - 0.12, *low), (x + 0.04, *low), (x + 0.12, *high), (x - 0.04, *high)]
            lamps.append(shapes.mesh(corners, [range(4)], _unlit()))
    return wall, rail, lamps


def _post(height):
    top = height + 0.07
    profile = [(0.2 * height, 0), (0.05, 0.6 * height), (-0.08, top), (-0.52, top), (-0.52, 0)]
    return [_wall(profile, 0.075, materials.steel(), 0.02),
            shapes.block((-0.025, 0.025), (-0.36, -0.22), (top, top + 0.008),
                         materials.lamp(palette.LAMP, 1.6))]
