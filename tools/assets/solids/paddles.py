"""The paddles: one hull, a kit of parts for each kind, ice, and the side shields.

Everything is modelled around the origin, facing +y, and is symmetric in x because the game mirrors
the flank's pictures. The hull's rim is the 1 m circle that balls bounce off.
"""

import math

import numpy as np

import palette
from solids import crystals, materials, shapes, sprites, stage

SAMPLES = 160
DECK = 0.36  # height of the flat middle, on which the kits stand
SHELL = ((0.885, 0.19), (0.885, 0.25), (0.85, 0.305), (0.78, 0.355), (0.69, 0.39), (0.58, 0.41),
         (0.58, 0.19))  # (radius, z) section of the armour plates
PLATE_ANGLES = range(30, 390, 60)
ARMOUR = (226, 231, 240)
LAMP = 9


def render():
    """Renders, in each view, the hull, each kit with its shadow on the hull, and the ice."""
    for index, (view, sprite) in enumerate(zip(sprites.VIEWS, sprites.PADDLES)):
        stage.reset()
        body = _stand(hull(), view)
        _shoot(f"paddle_hull_{index}", sprite)
        for thing in body:
            thing.is_shadow_catcher = True
        for kind, (kit, colour) in enumerate(zip(KITS, palette.PADDLES)):
            parts = _stand(kit(colour), view)
            _shoot(f"paddle_kit{kind}_{index}", sprite)
            _hide(parts)
        _hide(body)
        _stand(ice(), view)
        _shoot(f"paddle_ice_{index}", sprite)


def render_shields():
    """Renders the shields without what their paddle hides: the game draws them over part of it."""
    for name, (view, sprite) in sprites.SHIELDS.items():
        stage.reset()
        for thing in _stand(hull() + shield_kit(palette.GOLD), view):
            thing.is_holdout = True
        _stand(_turned(shield_bar, (0, 180)), view)
        _shoot(name, sprite)


def hull():
    skirt = ((0, 0), (0.99, 0), (1, 0.02), (1, 0.15), (0.98, 0.18), (0, 0.18))
    parts = [
        shapes.lathe(skirt, materials.dark_steel()),
        shapes.ring(0.9, 1.003, 0.105, 0.15, materials.chrome(), 0.006),
        shapes.lathe([(r - 0.03, z - 0.04) for r, z in SHELL], materials.rubber()),
        shapes.ring(0, 0.56, 0.18, DECK, materials.dark_steel()),
        shapes.ring(0.515, 0.565, 0.3, 0.42, materials.chrome(), 0.012),
    ]
    return parts + _turned(_armour_plate, PLATE_ANGLES) + _turned(_vent, range(0, 360, 60))


def _armour_plate():
    return [shapes.lathe(SHELL, materials.enamel(ARMOUR), 0.012, arc=(-24, 24))]


def _vent():
    return [shapes.ring(r - 0.018, r + 0.018, 0.2, z - 0.012, materials.steel(), arc=(-4.5, 4.5))
            for r, z in SHELL[2:5]]


def basic_kit(colour):
    """A glass dome in a collar, and a stripe around the armour."""
    parts = [
        _rim_light(colour, (0, 360)),
        shapes.ring(0.44, 0.47, DECK, 0.41, materials.lamp(colour, LAMP)),
        shapes.ring(0.34, 0.405, DECK, 0.47, materials.dark_steel(), 0.015),
        _dome(0.35, 0.45, 0.3, crystals.gem(colour)),
    ]
    stripe = ((0.83, 0.2), (0.83, 0.329), (0.78, 0.365), (0.71, 0.392), (0.71, 0.2))
    return parts + _turned(lambda: [shapes.lathe(stripe, _paint(colour), arc=(-24.3, 24.3))],
                           PLATE_ANGLES)


def impulse_kit(colour):
    """A stack of emitter rings among six radiating fins."""
    def fin():
        spine = ((0.4, 0.3), (0.99, 0.17), (0.99, 0.27), (0.82, 0.47), (0.4, 0.58))
        edge = ((0.5, 0.5), (0.8, 0.44), (0.8, 0.488), (0.5, 0.567))
        return [_blade(spine, 0.085, _paint(colour), 0.02),
                _blade(edge, 0.018, materials.lamp(colour, LAMP)), _rim_light(colour, (11, 49))]

    parts = _turned(fin, range(0, 360, 60))
    for radius, z in ((0.43, 0.46), (0.31, 0.58)):
        parts += [shapes.ring(0, radius, z - 0.12, z + 0.08, materials.dark_steel(), 0.015),
                  shapes.ring(radius - 0.065, radius - 0.03, z, z + 0.09,
                              materials.lamp(colour, LAMP))]
    return parts + [_dome(0.17, 0.66, 0.14, crystals.gem(colour))]


def invisible_kit(colour):
    """Three swept, faceted wings around a crystal."""
    def wing():
        skin = materials.surface(tuple(c * 0.42 for c in colour), metallic=0.6, roughness=0.3)
        outline = [(1.0, 0, 0.3), (0.2, 0, 0.62), (0.62, 0, 0.55), (0, 0, 0.4)]
        outline += [(x, side * y, z) for side in (-1, 1)
                    for x, y, z in ((0.25, 0.46, 0.42), (0.62, 0.33, 0.39), (0.3, 0.3, 0.3))]
        ridge = ((0.25, 0.5), (0.95, 0.29), (0.95, 0.345), (0.62, 0.565), (0.25, 0.625))
        return [crystals.hull(outline, skin), _blade(ridge, 0.018, materials.lamp(colour, LAMP)),
                _rim_light(colour, (14, 106))]

    crystal = [(r * math.cos(a), r * math.sin(a), z)
               for r, z in ((0.2, 0.45), (0.3, 0.62), (0.13, 0.8))
               for a in np.radians(range(30, 390, 60))]
    return _turned(wing, (90, 210, 330)) + [crystals.hull(crystal, crystals.gem(colour))]


def magnet_kit(colour):
    """A horseshoe whose poles point into the arena, with a charge between them."""
    inner, outer, top, bend = 0.27, 0.62, 0.6, -0.08
    parts = shapes.move([
        shapes.ring(inner, outer, 0.3, top, _paint(colour), 0.035, arc=(180, 360)),
        shapes.ring(0.42, 0.47, 0.5, top + 0.008, materials.lamp(colour, LAMP), arc=(186, 354)),
        _dome(0.19, 0.42, 0.19, crystals.gem(colour)),
    ], (0, bend, 0))
    for side in (-1, 1):
        xs = sorted((side * inner, side * outer))
        band = (xs[0] - 0.015, xs[1] + 0.015)
        parts += [
            shapes.block(xs, (bend - 0.05, 0.36), (0.3, top - 0.001), _paint(colour), 0.035),
            shapes.block(band, (0.33, 0.41), (0.25, top + 0.015), materials.rubber(), 0.02),
            shapes.block(xs, (0.4, 0.74), (0.22, top), materials.enamel(palette.WHITE), 0.035),
        ]
    return parts + [_rim_light(colour, arc) for arc in ((40, 140), (152, 264), (276, 388))]


def shield_kit(colour):
    """A six-sided boss between two heavy guards, from which the shields spring."""
    def guard():
        wall = ((0.62, 0.3), (0.995, 0.16), (0.995, 0.36), (0.88, 0.56), (0.68, 0.56), (0.62, 0.5))
        return [shapes.lathe(wall, _paint(colour), 0.02, arc=(-36, 36), step=24),
                shapes.ring(0.745, 0.815, 0.5, 0.572, materials.rubber(), arc=(-31, 31), step=21),
                shapes.ring(0.76, 0.8, 0.5, 0.58, materials.lamp(colour, LAMP), arc=(-29, 29),
                            step=20),
                _rim_light(colour, (42, 138))]

    frame = ((0.33, DECK), (0.56, DECK), (0.54, 0.5), (0.45, 0.57), (0.36, 0.57))
    boss = ((0, DECK), (0.34, DECK), (0.34, 0.56), (0.19, 0.68), (0, 0.68))
    return _turned(guard, (0, 180)) + [
        shapes.lathe(frame, materials.dark_steel(), 0.015, step=60),
        shapes.lathe(boss, crystals.gem(colour), 0.012, step=60)]


KITS = (basic_kit, impulse_kit, invisible_kit, magnet_kit, shield_kit)


def ice():
    """A faceted block around the whole paddle, with crystals growing out of it."""
    random = np.random.default_rng(5)
    frost = crystals.gem(palette.ICE, crystals.FROST)
    block = [(r * math.cos(a), r * math.sin(a), z + random.uniform(0, 0.1))
             for r, z, count in ((1.05, 0, 13), (1.05, 0.24, 11), (0.8, 0.52, 9), (0.36, 0.74, 5))
             for a in (np.arange(count) + random.uniform(0, 0.6, count)) * math.tau / count]
    parts = [crystals.hull(block, frost)]
    for angle in range(0, 360, 20):
        length, width = random.uniform(0.3, 0.54), random.uniform(0.09, 0.15)
        spike = [(width * math.cos(a), width * math.sin(a), z)
                 for z in (0, length * 0.7) for a in np.radians(range(0, 360, 72))]
        spike = [crystals.hull(spike + [(0, 0, length)], frost)]
        reach = random.uniform(0.55, 0.9)
        shapes.move(spike, (reach, 0, 0.95 - reach), (random.uniform(-20, 20), 22, 0))
        parts += shapes.move(spike, turn=(0, 0, angle))
    return parts


def shield_bar():
    """A bar of light in armoured links, hovering over the goal line from 1 to 2.2 m."""
    colour, middle = palette.GOLD, 0.32

    def length(start, end, radius, material):
        section = ((0, start), (radius, start), (radius, end), (0, end))
        return shapes.lathe(section, material, 0.012, step=60)

    parts = [length(0.9, 2.12, 0.15, crystals.gem(colour, crystals.PLASMA)),
             length(2.07, 2.17, 0.18, materials.enamel(ARMOUR)),
             length(2.17, 2.2, 0.11, materials.lamp(colour, LAMP))]
    for start in (1.04, 1.4, 1.74):
        parts.append(length(start, start + 0.07, 0.18, materials.enamel(ARMOUR)))
    filament = shapes.block((0.9, 2.1), (-0.022, 0.022), (0.12, 0.157), materials.lamp(colour, 20))
    shapes.move(parts, turn=(0, 90, 0))
    return shapes.move(parts + [filament], (0, 0, middle))


def _paint(colour):
    return materials.surface(_deepened(colour), metallic=0.5, roughness=0.33, coat=0.8, glow=0.05)


def _deepened(colour):
    """The sky's reflection pales a varnished colour, so paint starts out purer."""
    return tuple(c * (c / max(colour)) ** 0.35 for c in colour)


def _rim_light(colour, arc):
    return shapes.ring(0.92, 0.97, 0.15, 0.205, materials.lamp(colour, LAMP), 0.012, arc)


def _dome(radius, base, height, material):
    profile = [(radius * math.cos(a), base + height * math.sin(a))
               for a in np.linspace(0, math.pi / 2, 12)]
    return shapes.lathe([(0, base), *profile], material)


def _blade(outline, half_width, material, bevel=0.0):
    """An upright (x, z) outline with some thickness."""
    return shapes.loft([[(x, y, z) for x, z in outline] for y in (-half_width, half_width)],
                       material, bevel)


def _turned(build, angles):
    return [thing for angle in angles for thing in shapes.move(build(), turn=(0, 0, angle))]


def _stand(things, view):
    return shapes.fit_to_floor(shapes.move(things, (*view.spot, 0), (0, 0, view.turn)))


def _hide(things):
    for thing in things:
        thing.hide_render = True


def _shoot(name, sprite):
    stage.render(name, sprite.box, sprite.zoom, SAMPLES)
