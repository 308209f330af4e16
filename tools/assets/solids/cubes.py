"""The cubes: whole, cracked and bursting. They are grey, because the game tints them."""

import bpy
import numpy as np
from mathutils import Matrix
from scipy.spatial import HalfspaceIntersection

from solids import crystals, materials, projection, shapes, sprites, stage

HALF = sprites.CUBE_WIDTH / 2
SUPERSAMPLING = 2  # the pictures are resampled once more, to take the game's skew out
SAMPLES = 28
IMPACT = (0.05, -HALF, 1.55 * HALF)  # where the cracks start, in the cube's own space
CRACK_REACHES = (0, 0.27, 0.4, 0.56, 1.0)  # m from the impact, by stage
CRACK_AXES = ((1, 0.45, 0), (0, 0.8, 1))
SHARD_COUNT = 22
FACES = ((0, 0, 0), (90, 0, 0), (0, 90, 0), (0, -90, 0))  # turns of the top onto those in sight


def render():
    """Renders every stage of damage and of the burst from every angle."""
    for damage, reach in enumerate(CRACK_REACHES):
        stage.reset()
        _shoot(f"d{damage}", shapes.group(cube(reach)))
    stage.reset()
    pieces = shards()
    carrier = shapes.group([piece for piece, *_ in pieces])
    # The burst's first frame is the whole cube: it stands waiting in the menu and in a blast.
    frames = sprites.CUBE_BURST[1:]
    for step, number in enumerate(frames):
        for piece, *flight in pieces:
            piece.matrix_basis = _shard_pose((step + 0.5) / len(frames), *flight)
        _shoot(f"e{number}", carrier)


def cube(crack_reach):
    """A block with a raised, lit boss on each face."""
    inner = HALF - 0.012
    parts = [shapes.block(*[(-inner, inner)] * 3, _cracked(225, 0.3, crack_reach), 0.028)]
    for turn in FACES:
        parts += shapes.move([
            _tile(0.228, 0.226, HALF - 0.011, _cracked(140, 0.2, crack_reach)),
            _tile(0.205, 0.14, HALF + 0.012, _cracked(205, 0.24, crack_reach)),
            _tile(0.125, 0.12, HALF + 0.014, _cracked(235, 0.8, crack_reach), HALF + 0.012),
        ], turn=turn)
    return shapes.move(parts, (0, 0, inner - 0.015))  # sunk, so that the bevel meets the floor


def shards():
    """The cube cut into cells: (object, its place in the cube, spin axis, size of its flight)."""
    random = np.random.default_rng(3)
    seeds = random.uniform(-0.9 * HALF, 0.9 * HALF, (SHARD_COUNT, 3))
    walls = [(*(sign * axis), -HALF) for axis in np.eye(3) for sign in (-1, 1)]
    material = materials.surface((235,) * 3, roughness=0.3, glow=0.16)
    pieces = []
    for seed in seeds:
        cuts = [(*(other - seed), (seed @ seed - other @ other) / 2)
                for other in seeds if not np.array_equal(other, seed)]
        corners = HalfspaceIntersection(np.array(walls + cuts), seed).intersections
        middle = corners.mean(axis=0)
        pieces.append((crystals.hull(corners - middle, material), middle,
                       random.normal(size=3), random.uniform(0.7, 1.1)))
    return pieces


def _shard_pose(time, home, axis, vigour):
    """`time` runs from 0 to 1. Shards are thrown out, fall and dwindle inside the canvas."""
    thrown = 1 - (1 - time) ** 2.4
    outwards = home / np.linalg.norm(home) * (0.5, 0.36, 0.04) * vigour * thrown
    height = HALF + home[2] + outwards[2] + 0.15 * time - 0.65 * time ** 2
    place = (*(home + outwards)[:2], max(height, 0.04))
    return (Matrix.Translation(place) @ Matrix.Rotation(4 * vigour * time, 4, axis)
            @ Matrix.Scale(0.95 - 0.75 * time ** 0.8, 4))


def _tile(base, top, height, material, foot=HALF - 0.013):
    def square(half, z):
        return [(x * half, y * half, z) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]

    return shapes.loft([square(base, foot), square(top, height)], material)


def _cracked(grey, glow, reach):
    """Glossy plastic with dark cracks, which are widest at the impact and end `reach` from it."""
    material = materials.surface((grey,) * 3, roughness=0.3, coat=0.5, glow=glow).copy()
    if not reach:
        return material
    nodes, links = material.node_tree.nodes, material.node_tree.links

    def node(kind, inputs, **settings):
        made = nodes.new(f"ShaderNode{kind}")
        for key, value in settings.items():
            setattr(made, key, value)
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                links.new(value, made.inputs[key])
            else:
                made.inputs[key].default_value = value
        return made.outputs

    place = node("TexCoord", {})["Object"]
    # A flat pattern, cast on at a slant: a solid one leaves blots where it grazes a face.
    flat = [node("VectorMath", {0: place, 1: axis}, operation="DOT_PRODUCT")["Value"]
            for axis in CRACK_AXES]
    gap = node("TexVoronoi", {"Vector": node("CombineXYZ", dict(enumerate(flat)))[0], "Scale": 4.3},
               feature="DISTANCE_TO_EDGE", voronoi_dimensions="2D")[0]
    distance = node("VectorMath", {0: place, 1: IMPACT}, operation="DISTANCE")["Value"]
    width = node("MapRange", {0: distance, 1: reach * 0.35, 2: reach, 3: 0.055 + 0.02 * reach,
                              4: 0})[0]
    crack = node("Math", {0: gap, 1: width}, operation="LESS_THAN")[0]
    dark = node("Emission", {"Color": (0.012, 0.012, 0.012, 1)})[0]
    mixed = node("MixShader", {0: crack, 1: nodes["Principled BSDF"].outputs[0], 2: dark})[0]
    links.new(mixed, nodes["Material Output"].inputs["Surface"])
    return material


def _shoot(name, carrier):
    for index, (sprite, *_) in enumerate(sprites.CUBES):
        x, y = sprite.spot
        carrier.location = projection.scene_point(x, y)
        carrier.scale.y = (projection.depth(y + HALF) - projection.depth(y - HALF)) / (2 * HALF)
        stage.render(f"cube_n{index}_{name}", sprite.box, sprite.zoom * SUPERSAMPLING, SAMPLES)
