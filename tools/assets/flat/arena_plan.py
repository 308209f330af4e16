"""The small arena of the free-games set-up, drawn around the places of its buttons."""

import cairo

import sheets
from flat import shapes
from flat.canvas import Canvas, faded, mixed, pool, vertical
from palette import GLASS, LAMP, NIGHT, WHITE
from solids import blender, light

SIZE = (656, 380)
SIDE_SIZE, SIDE_CORNER = (506, 300), (75, 38)  # the sides' canvas, and where it lies on SIZE
MIDDLE = 330
NEAR, FAR = (286, 246), (77, 166)  # the y and the half width of the two goal lines
CORNERS = ((-1, -1), (1, -1), (1, 1), (-1, 1))
BUMPER_RADIUS = 0.21
TILE_RADIUS = 0.14


def project(u, v):
    """A floor point, with u to the right and v away from the viewer, both in -1..1."""
    share = (v + 1) / 2
    half_width = 1 / ((1 - share) / NEAR[1] + share / FAR[1])
    y = NEAR[0] + (FAR[0] - NEAR[0]) * (NEAR[1] - half_width) / (NEAR[1] - FAR[1])
    return MIDDLE + u * half_width, y


def _floor_polygon(points):
    return shapes.polygon(*(project(*point) for point in points))


def _square(reach):
    return _floor_polygon((u * reach, v * reach) for u, v in CORNERS)


def floor(model):
    canvas = Canvas(*SIZE)
    canvas.shadow(canvas.area(_square(1.12)), 8, 20)
    with canvas.clipped(_square(1.03)):
        canvas.wash(vertical(FAR[0], NEAR[0], mixed(GLASS, NIGHT, 0.5), GLASS))
        canvas.wash(pool(*project(0, 0), 260, LAMP, 0.12, squash=0.5))
        tiles = shapes.honeycomb(TILE_RADIUS, range(-5, 6), range(-5, 6))
        canvas.stroke(shapes.union(*map(_floor_polygon, tiles)), faded(NIGHT, 0.55), 1.2)
    canvas.paste(model, *canvas.centre)
    return canvas


def side(index, model):
    """One goal line and the light it throws on the floor, in white for the game to tint."""
    canvas = Canvas(*SIDE_SIZE, density=1)
    canvas.context.translate(-SIDE_CORNER[0], -SIDE_CORNER[1])

    def strip(inner):
        corners = ((-inner, -inner), (inner, -inner), (1, -1), (-1, -1))
        turned = (complex(*corner) * 1j ** index for corner in corners)
        return _floor_polygon((point.real, point.imag) for point in turned)

    for step in range(1, 25):
        canvas.fill(strip(1 - 0.3 * (step / 24) ** 2), faded(WHITE, 0.028))
    canvas.fill(strip(0.955), WHITE)
    canvas.glow(canvas.coverage() ** 4, WHITE, 3, 0.9)
    with canvas.blending(cairo.OPERATOR_DEST_OUT):
        canvas.paste(model, 0, 0, anchor=(0, 0))
    return canvas


def pictures():
    blender.run("posters", "render_model", SIZE, MIDDLE, NEAR, FAR, BUMPER_RADIUS)
    model = sheets.Frame(light.picture(light.bloom(blender.load("poster arena"), 4)), 2)
    return {"mMenuFreeGamesBack": floor(model),
            **{f"mMenuFreeGamesSide{index}": side(index, model) for index in range(4)}}
