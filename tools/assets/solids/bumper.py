"""A corner's round bumper, with the pit that its cannon rises from."""

import math

import palette
from solids import materials, shapes
from solids.layout import BUMPER_RADIUS, DECK_HEIGHT, PIT_RADIUS

PLATES = 12
DECK_RADIUS = 1.84
COLLAR_WIDTH = 0.15
COLLAR_TOP = DECK_HEIGHT + 0.1
# The game draws this arc of the collar over the cannon, so that the recoil slides under it.
FRONT_ARC = (-170, 0)


def build(corner):
    """The bumper's objects in arena metres: its body, and the front of its collar."""
    body = shapes.move(_cushion() + _armour() + _deck_fittings(), (*corner.bumper, 0))
    body += [_deck(corner)]
    body += shapes.move(_pit() + _collar(FRONT_ARC[1], FRONT_ARC[0] + 360), (*corner.pit, 0))
    return body, shapes.move(_collar(*FRONT_ARC), (*corner.pit, 0))


def _cushion():
    edge = BUMPER_RADIUS
    return [
        shapes.ring(edge - 0.2, edge, 0, 0.13, materials.dark_steel(), 0.015, step=2),
        shapes.ring(edge - 0.2, edge - 0.02, 0.13, 0.19, materials.lamp(palette.LAMP, 1.5), step=2),
        shapes.ring(edge - 0.3, edge, 0.19, 0.3, materials.rubber(), 0.025, step=2),
        shapes.lathe([(DECK_RADIUS, 0.3), (edge - 0.08, 0.3), (DECK_RADIUS, DECK_HEIGHT)],
                     materials.rubber()),
    ]


def _armour():
    """Plates on the shoulder, with a clamp and a marker light between each pair."""
    edge, top = BUMPER_RADIUS - 0.035, DECK_HEIGHT + 0.04
    plate = [(DECK_RADIUS, 0.3), (edge, 0.3), (edge, 0.39), (DECK_RADIUS + 0.1, top),
             (DECK_RADIUS, top)]
    clamp = [(DECK_RADIUS - 0.05, 0.2), (edge + 0.035, 0.2), (edge + 0.035, 0.42),
             (DECK_RADIUS + 0.12, top + 0.04), (DECK_RADIUS - 0.05, top + 0.04)]
    marker = [(edge - 0.04, 0.45), (edge - 0.03, 0.477), (DECK_RADIUS + 0.18, top + 0.018),
              (DECK_RADIUS + 0.17, top - 0.02)]
    things = []
    for start in range(0, 360, 360 // PLATES):
        things += [
            shapes.lathe(plate, materials.steel(), 0.014, (start + 3.6, start + 26.4), 2),
            shapes.lathe(clamp, materials.dark_steel(), 0.014, (start - 2.8, start + 2.8), 2),
            shapes.lathe(marker, materials.lamp(palette.LAMP, 2.2), 0, (start - 0.7, start + 0.7)),
        ]
    return things


def _deck(corner):
    def circle(centre, radius):
        return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a), DECK_HEIGHT)
                for a in map(math.radians, range(0, 360, 4))]

    rings = [circle(corner.bumper, DECK_RADIUS), circle(corner.pit, PIT_RADIUS + 0.02)]
    return shapes.loft(rings, materials.surface((44, 50, 64), 0.6, 0.45), capped=False)


def _deck_fittings():
    """Cooling fins on the wide side of the deck."""
    things = [shapes.ring(1.1, 1.7, DECK_HEIGHT, DECK_HEIGHT + 0.01, materials.rubber(),
                          arc=(102, 258))]
    for angle in range(104, 256, 6):
        things.append(shapes.ring(1.14, 1.66, DECK_HEIGHT, DECK_HEIGHT + 0.05,
                                  materials.dark_steel(), 0.012, (angle, angle + 3.4)))
    return things


def _pit():
    return [shapes.ring(PIT_RADIUS, PIT_RADIUS + 0.03, 0.02, DECK_HEIGHT, materials.rubber()),
            shapes.ring(0, PIT_RADIUS, 0.02, 0.03, materials.surface((4, 5, 8), roughness=1))]


def _collar(start, end):
    outer = PIT_RADIUS + COLLAR_WIDTH
    things = [shapes.ring(PIT_RADIUS, outer, DECK_HEIGHT, COLLAR_TOP, materials.dark_steel(),
                          0.015, (start, end))]
    for angle in range(start, end, 10):
        things.append(shapes.ring(PIT_RADIUS + 0.035, outer - 0.035, COLLAR_TOP, COLLAR_TOP + 0.004,
                                  materials.enamel((150, 160, 178)), arc=(angle + 2, angle + 7)))
    return things
