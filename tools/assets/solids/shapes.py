"""Meshes for the solids. Lengths are metres and angles degrees, anticlockwise from +x."""

import math

import bmesh
import bpy
from mathutils import Euler, Matrix

from solids import projection, stage

SMOOTH_BELOW = math.radians(32)  # faces that meet at a smaller angle are shaded as one


def mesh(vertices, faces, material, bevel=0.0):
    """An object from points and index lists; `bevel` breaks its sharp edges to catch light."""
    work = bmesh.new()
    points = [work.verts.new(vertex) for vertex in vertices]
    for face in faces:
        work.faces.new([points[index] for index in face])
    bmesh.ops.remove_doubles(work, verts=work.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(work, faces=work.faces)
    if bevel:
        sharp = [edge for edge in work.edges if edge.calc_face_angle(0) > SMOOTH_BELOW]
        bmesh.ops.bevel(work, geom=sharp, offset=bevel, affect="EDGES", clamp_overlap=True)
    for face in work.faces:
        face.smooth = True
    data = bpy.data.meshes.new("mesh")
    work.to_mesh(data)
    work.free()
    data.use_auto_smooth, data.auto_smooth_angle = True, SMOOTH_BELOW
    data.materials.append(material)
    return stage.link(bpy.data.objects.new("mesh", data))


def loft(rings, material, bevel=0.0, capped=True):
    """A skin over closed outlines of equally many points."""
    count = len(rings[0])
    faces = [(r * count + i, r * count + (i + 1) % count,
              (r + 1) * count + (i + 1) % count, (r + 1) * count + i)
             for r in range(len(rings) - 1) for i in range(count)]
    if capped:
        faces += [range(count), range((len(rings) - 1) * count, len(rings) * count)]
    return mesh([point for ring in rings for point in ring], faces, material, bevel)


def lathe(profile, material, bevel=0.0, arc=(0, 360), step=4):
    """A closed (radius, z) outline turned about the z axis, whole or through `arc`."""
    start, end = arc
    count = max(1, round((end - start) / step))
    angles = [math.radians(start + (end - start) * i / count) for i in range(count + 1)]
    rings = [[(r * math.cos(a), r * math.sin(a), z) for r, z in profile] for a in angles]
    return loft(rings, material, bevel, capped=end - start < 360)


def ring(inner, outer, bottom, top, material, bevel=0.0, arc=(0, 360), step=4):
    """A washer or a sector of one; a cylinder when `inner` is 0."""
    profile = [(inner, bottom), (outer, bottom), (outer, top), (inner, top)]
    return lathe(profile, material, bevel, arc, step)


def prism(outline, bottom, top, material, bevel=0.0):
    """An (x, y) outline raised from `bottom` to `top`."""
    return loft([[(x, y, z) for x, y in outline] for z in (bottom, top)], material, bevel)


def block(xs, ys, zs, material, bevel=0.0):
    """A box between three (low, high) ranges."""
    outline = [(xs[0], ys[0]), (xs[1], ys[0]), (xs[1], ys[1]), (xs[0], ys[1])]
    return prism(outline, *zs, material, bevel)


def chevron(width, point, thickness, upright=True):
    """An arrow's outline for `prism`, pointing along +y, or along +x when it is not upright."""
    half, low = width / 2, -(point + thickness) / 2
    outline = [(-half, low), (0, low + point), (half, low),
               (half, low + thickness), (0, -low), (-half, low + thickness)]
    return outline if upright else [(y, x) for x, y in outline]


def move(things, offset=(0, 0, 0), turn=(0, 0, 0)):
    """Turns objects about the origin (x, then y, then z) and shifts them, in their meshes."""
    rotation = Euler([math.radians(angle) for angle in turn]).to_matrix().to_4x4()
    for thing in things:
        thing.data.transform(Matrix.Translation(offset) @ rotation)
    return things


def group(things, parent=None):
    """An empty at the origin that carries `things`, to pose them together."""
    carrier = stage.link(bpy.data.objects.new("group", None))
    carrier.parent = parent
    for thing in things:
        thing.parent = carrier
    return carrier


def fit_to_floor(things):
    """Bends meshes built in arena metres so that they stand where the game says they do."""
    for thing in things:
        for vertex in thing.data.vertices:
            vertex.co.y = projection.depth(vertex.co.y)
    return things
