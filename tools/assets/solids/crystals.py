"""Faceted and glowing things for the moving solids: ice, gems and shards."""

import bpy
from scipy.spatial import ConvexHull

import palette
from solids import shapes


def hull(points, material, bevel=0.0):
    """The flat-shaded convex solid around `points`."""
    solid = ConvexHull(points)
    corners = list(solid.vertices)
    faces = [[corners.index(index) for index in face] for face in solid.simplices]
    thing = shapes.mesh([tuple(points[index]) for index in corners], faces, material, bevel)
    thing.data.auto_smooth_angle = 0.01
    return thing


def gem(colour):
    """Polished glass lit from within: brightest where it faces the viewer, deep at its edges."""
    material = bpy.data.materials.new("gem")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes, links = material.node_tree.nodes, material.node_tree.links
    inputs = nodes["Principled BSDF"].inputs
    hue = palette.linear(colour)
    inputs["Base Color"].default_value = (*(0.12 * c for c in hue), 1)
    inputs["Roughness"].default_value = 0.12
    inputs["Emission Strength"].default_value = 4
    facing, ramp = nodes.new("ShaderNodeLayerWeight"), nodes.new("ShaderNodeValToRGB")
    stops = ramp.color_ramp.elements
    stops[0].color = (*(0.2 + 0.8 * c for c in hue), 1)
    stops[1].color = (*(0.01 * c for c in hue), 1)
    stops.new(0.1).color = (*(0.36 * c ** 1.3 for c in hue), 1)
    stops.new(0.4).color = (*(0.05 * c ** 1.5 for c in hue), 1)
    links.new(facing.outputs["Facing"], ramp.inputs[0])
    links.new(ramp.outputs[0], inputs["Emission"])
    return material
