"""Where the canvases of the moving things lie on the screen. Needs no Blender.

The game draws one picture wherever a thing goes, so each is made for one typical spot. Sizes are
ours to choose; anchors and scales are the game's, and must match its tables.
"""

from typing import NamedTuple

import numpy as np

from solids import projection

METRE = projection.floor_point(1, 0)[0] - projection.floor_point(0, 0)[0]  # on the near goal line
FLOOR_SQUASH = 0.58  # height over width of a circle on the floor in midfield
_DEPTHS = np.linspace(-4, 16, 2001)  # the projection can be inverted over this range


class Sprite(NamedTuple):
    """A canvas that the game draws at `scale` with its anchor on the floor at `spot`."""

    size: tuple
    anchor: tuple
    spot: tuple
    scale: float
    density: int = 1

    @property
    def box(self):
        x, y = projection.floor_point(*self.spot)
        width, height = (side * self.scale for side in self.size)
        return projection.Box(x - self.anchor[0] * width, y - self.anchor[1] * height,
                              width, height)

    @property
    def zoom(self):
        """Texels to a design pixel of the screen."""
        return self.density / self.scale

    @property
    def metre(self):
        """Texels to a metre across the floor at the spot."""
        return METRE * projection.scale(self.spot[1]) * self.zoom

    def floor(self):
        """The floor point under each texel, in arena metres from the spot: x and y arrays."""
        box = self.box
        rows, columns = np.indices([side * self.density for side in self.size[::-1]]) + 0.5
        screen_x, screen_y = box.x + columns / self.zoom, box.y + box.height - rows / self.zoom
        y = np.interp(screen_y, projection.floor_point(0, _DEPTHS)[1], _DEPTHS)
        left, right = projection.floor_point(0, y)[0], projection.floor_point(1, y)[0]
        return (screen_x - left) / (right - left) - self.spot[0], y - self.spot[1]


class View(NamedTuple):
    """A paddle in the middle of a goal line; `turn` is degrees from facing away from the viewer."""

    spot: tuple
    turn: int

    def own_axes(self, x, y):
        """Floor offsets as (along the goal line, ahead into the arena)."""
        sin, cos = np.sin(np.radians(self.turn)), np.cos(np.radians(self.turn))
        return x * cos + y * sin, y * cos - x * sin


OWN, FLANK, OPPOSITE = VIEWS = View((6, 0), 0), View((12, 6), 90), View((6, 12), 180)
MIDFIELD = projection.scale(6)

# By view. Ice and shadows have the same texels, on canvases of half the size and twice the density.
PADDLES = (
    Sprite((390, 330), (0.5115384, 0.3727273), OWN.spot, 0.5),
    Sprite((460, 320), (0.529661, 0.4), FLANK.spot, 0.5 * MIDFIELD * 10 / 9),
    Sprite((240, 200), (0.5, 0.2615385), OPPOSITE.spot, 0.5),
)

# Frame name -> (view, sprite). The flank's canvases lie beside their anchors, so their sizes decide
# what they can show; and their anchors are halfway between the game's two, which do not quite
# mirror each other.
FLANK_FEATURE_SCALE = 0.5 * MIDFIELD * 4 / 3
SHIELDS = {
    "p0protectRight": (OWN, Sprite((410, 120), (0, 0), OWN.spot, 0.5)),
    "p1protectLow": (FLANK, Sprite((104, 220), (-0.3916667, 1.0157895), FLANK.spot,
                                   FLANK_FEATURE_SCALE)),
    "p1protectUp": (FLANK, Sprite((104, 140), (1.1222222, -0.5588235), FLANK.spot,
                                  FLANK_FEATURE_SCALE)),
    "p2protectRight": (OPPOSITE, Sprite((220, 80), (0, 0), OPPOSITE.spot, 0.5)),
}

CUBE_WIDTH = 0.57375
CUBE_STAGES = 5
CUBE_BURST = range(2, 17)


class CubeAngle(NamedTuple):
    """One viewing angle of a cube, which the game also stretches and skews (in degrees)."""

    sprite: Sprite
    stretch: float
    skew: float


CUBES = tuple(
    CubeAngle(Sprite((192, 192), anchor, (x, 6), MIDFIELD * 0.75 * 0.875), stretch, skew)
    for x, anchor, stretch, skew in (
        (6.0, (0.4866071, 0.4840764), 1.12, 0),
        (6.75, (0.4866667, 0.4840764), 1.10, 1),
        (7.9, (0.5266666, 0.4871795), 1.08, 3),
        (9.2, (0.5266666, 0.4871795), 1.06, 6),
        (10.25, (0.503268, 0.4840764), 1.04, 8),
        (11.25, (0.50625, 0.4840764), 0.98, 10),
    )
)
