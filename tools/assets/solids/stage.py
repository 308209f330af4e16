"""The Blender set-up that every solid shares: camera, lights, and rendering a part of the screen.

A scene script calls `reset`, builds with `shapes` and `materials`, and calls `render`.
"""

import math

import bpy
import numpy as np
from mathutils import Vector

from sheets import WORK
from solids import projection

# Suns light a sprite alike wherever the game moves it, and a mirrored one too: they are symmetric.
# (direction towards the light, colour, strength, angular size in degrees)
SUNS = (
    ((0, -0.42, 1), (1.0, 0.98, 0.95), 2.1, 28),
    ((-1, 0.55, 0.62), (0.62, 0.78, 1.0), 0.9, 22),
    ((1, 0.55, 0.62), (0.62, 0.78, 1.0), 0.9, 22),
)
# What metal mirrors: (sine of the elevation, linear colour), from below to above.
SKY = (
    (-1.0, (0.015, 0.018, 0.026)),
    (0.02, (0.02, 0.026, 0.04)),
    (0.16, (0.20, 0.26, 0.38)),
    (0.34, (0.07, 0.09, 0.14)),
    (0.75, (0.26, 0.30, 0.38)),
    (1.0, (0.40, 0.44, 0.52)),
)


def reset():
    """An empty, lit scene with a transparent background, seen through the arena camera."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    _set_up_cycles(scene)
    _add_sky(scene)
    for sun in SUNS:
        _add_sun(*sun)
    scene.camera = link(bpy.data.objects.new("camera", bpy.data.cameras.new("camera")))
    scene.camera.location = projection.CAMERA_POSITION
    scene.camera.rotation_euler = (math.pi / 2 - projection.CAMERA_PITCH, 0, 0)
    scene.camera.data.lens = projection.LENS
    scene.camera.data.sensor_fit = "HORIZONTAL"


def link(thing):
    """Puts an object into the scene."""
    bpy.context.scene.collection.objects.link(thing)
    return thing


def render(name, box=projection.CANVAS, density=1, samples=64):
    """Renders `box` of the screen at `density` texels a design pixel, for `blender.load(name)`.

    The box may reach outside the canvas, and its corner and the density may be fractions.
    """
    scene = bpy.context.scene
    box = projection.Box(*box)
    _frame(scene, box, density)
    scene.cycles.samples = samples
    path = WORK / f"{name}.exr"
    path.parent.mkdir(parents=True, exist_ok=True)
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    # Debian's Python reads no EXR, so hand the light over as an array.
    image = bpy.data.images.load(str(path))
    width, height = image.size
    pixels = np.empty(width * height * 4, np.float32)
    image.pixels.foreach_get(pixels)
    bpy.data.images.remove(image)
    path.unlink()
    np.save(WORK / f"{name}.npy", pixels.reshape(height, width, 4)[::-1].astype(np.float16))


def _frame(scene, box, density):
    camera = scene.camera.data
    camera.sensor_width = projection.SENSOR * box.width / projection.CANVAS.width
    camera.shift_x = (box.x + box.width / 2 - projection.OPTICAL_CENTRE[0]) / box.width
    camera.shift_y = (box.y + box.height / 2 - projection.OPTICAL_CENTRE[1]) / box.width
    scene.render.resolution_x = round(box.width * density)
    scene.render.resolution_y = round(box.height * density)


def _set_up_cycles(scene):
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.render.use_persistent_data = True
    scene.render.image_settings.file_format = "OPEN_EXR"
    scene.render.image_settings.color_mode = "RGBA"
    cycles = scene.cycles
    cycles.use_denoising = False
    cycles.adaptive_threshold = 0.015
    cycles.filter_width = 1.3
    cycles.max_bounces = 3
    cycles.diffuse_bounces = 1
    cycles.glossy_bounces = 2
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect = 2


def _add_sky(scene):
    scene.world = bpy.data.worlds.new("sky")
    scene.world.use_nodes = True
    scene.world.cycles.sampling_method = "NONE"
    nodes, links = scene.world.node_tree.nodes, scene.world.node_tree.links
    direction, axes = nodes.new("ShaderNodeTexCoord"), nodes.new("ShaderNodeSeparateXYZ")
    to_unit, ramp = nodes.new("ShaderNodeMapRange"), nodes.new("ShaderNodeValToRGB")
    to_unit.inputs["From Min"].default_value = -1
    stops = ramp.color_ramp.elements
    for index, (height, colour) in enumerate(SKY):
        stop = stops[-1] if height == 1 else stops.new((height + 1) / 2) if index else stops[0]
        stop.color = (*colour, 1)
    links.new(direction.outputs["Generated"], axes.inputs[0])
    links.new(axes.outputs["Z"], to_unit.inputs["Value"])
    links.new(to_unit.outputs[0], ramp.inputs[0])
    links.new(ramp.outputs[0], nodes["Background"].inputs["Color"])


def _add_sun(direction, colour, strength, size):
    light = bpy.data.lights.new("sun", "SUN")
    light.color, light.energy, light.angle = colour, strength, math.radians(size)
    sun = link(bpy.data.objects.new("sun", light))
    sun.rotation_euler = Vector(direction).to_track_quat("Z", "Y").to_euler()
