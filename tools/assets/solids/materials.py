"""Surfaces for the solids. Colours are 8-bit sRGB; equal arguments give the same material."""

import bpy

import palette


def surface(colour, metallic=0.0, roughness=0.45, coat=0.0, glow=0.0):
    """Paint, plastic or metal; `coat` adds a clear varnish and `glow` makes it shine by itself."""
    name = repr((colour, metallic, roughness, coat, glow))
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.cycles.sample_as_light = False  # small lamps as light sources are all noise
    rgba = (*palette.linear(colour), 1)
    inputs = material.node_tree.nodes["Principled BSDF"].inputs
    for key, value in {"Base Color": rgba, "Metallic": metallic, "Roughness": roughness,
                       "Clearcoat": coat, "Emission": rgba, "Emission Strength": glow}.items():
        inputs[key].default_value = value
    return material


def lamp(colour, strength=3.0):
    """A lit strip or lens. `light.bloom` gives a halo to whatever is brighter than 1."""
    return surface(colour, roughness=0.6, glow=strength)


def dark_steel():
    """The body of most things in the arena."""
    return surface((66, 72, 86), metallic=0.7, roughness=0.4)


def steel():
    """Plates and trim."""
    return surface((136, 146, 164), metallic=0.85, roughness=0.36)


def chrome():
    """Polished moving parts."""
    return surface((222, 228, 238), metallic=1.0, roughness=0.2)


def enamel(colour=(206, 213, 224)):
    """Glossy armour."""
    return surface(colour, roughness=0.35, coat=0.6)


def rubber():
    """Gaps, seals and cushions."""
    return surface((16, 17, 21), roughness=0.65)
