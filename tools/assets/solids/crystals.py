"""Faceted and glowing things for the moving solids: ice, gems and shards."""

import bpy
from scipy.spatial import ConvexHull

import palette
from solids import shapes

# How a gem glows: (slant from facing the viewer, 0 to 1; strength; power that purifies its colour).
JEWEL = ((0, 4, 0.5), (0.1, 1.44, 1.3), (0.4, 0.2, 1.5), (1, 0.04, 1))
PLASMA = ((0, 3, 0.9), (0.15, 1.4, 1.1), (0.5, 0.5, 1.6), (1, 0.3, 2))
FROST = ((0, 0.8, 0.7), (0.12, 0.55, 1.4), (0.3, 0.3, 2.2), (0.55, 0.6, 1.2), (1, 1.2, 0.3))


def hull(points, material, bevel=0.0):
    """The flat-shaded convex solid around `points`."""
    solid = ConvexHull(points)
    corners = list(solid.vertices)
    faces = [[corners.index(index) for index in face] for face in solid.simplices]
    thing = shapes.mesh([tuple(points[index]) for index in corners], faces, material, bevel)
    thing.data.auto_smooth_angle = 0.01
    return thing


def gem(colour, glow=JEWEL):
    """Polished glass lit from within."""
    material = bpy.data.materials.new("gem")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes, links = material.node_tree.nodes, material.node_tree.links
    inputs = nodes["Principled BSDF"].inputs
    hue = palette.linear(colour)
    inputs["Base Color"].default_value = (*(0.12 * c for c in hue), 1)
    inputs["Roughness"].default_value = 0.12
    inputs["Emission Strength"].default_value = 1
    facing, ramp = nodes.new("ShaderNodeLayerWeight"), nodes.new("ShaderNodeValToRGB")
    stops = ramp.color_ramp.elements
    for index, (slant, strength, purity) in enumerate(glow):
        stop = stops[index] if index < 2 else stops.new(slant)
        stop.position, stop.color = slant, (*(strength * c ** purity for c in hue), 1)
    links.new(facing.outputs["Facing"], ramp.inputs[0])
    links.new(ramp.outputs[0], inputs["Emission"])
    return material
