"""The cube maps, the bonus maps and the tile set that shows them in a map editor.

A map is a picture with side 0 at the bottom; a letter is a tile and a dot is bare floor. Pictures
are centred on the arena, except that those for breakout cubes hang from a row near the far side.
"""

import math
from dataclasses import dataclass
from xml.etree import ElementTree as xml

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

import sheets
from palette import GROUND
from solids.layout import BUMPER_RADIUS, CORNERS
from solids.projection import ARENA_SIZE

BUMPERS = [(x, corner.bumper[1]) for corner in CORNERS.values()
           for x in (corner.bumper[0], ARENA_SIZE - corner.bumper[0])]
PADDLE_RADIUS = 1  # metres
BALL_WIDTH = 0.6  # at its largest
BREAKOUT_TOP_ROW = 13

TILE = 50  # pixels to a cell
TILE_SET = "maps_tiles.png"
TILE_COLUMNS, TILE_ROWS = 8, 9
FLOOR_TILE = 1

# Letter: tile id, colour. The game gives the ids their meaning; colours here are for the editor.
CUBES = {
    "W": (2, (255, 255, 255)),
    "K": (3, (84, 84, 84)),
    "R": (4, (255, 84, 89)),
    "r": (5, (253, 142, 144)),
    "P": (6, (255, 84, 173)),
    "M": (7, (255, 84, 210)),
    "p": (8, (255, 140, 203)),
    "V": (9, (117, 106, 250)),
    "B": (10, (81, 175, 252)),
    "S": (11, (141, 160, 177)),
    "s": (12, (194, 206, 217)),
    "b": (13, (197, 229, 255)),
    "C": (14, (97, 225, 255)),
    "T": (15, (81, 248, 224)),
    "t": (16, (84, 255, 153)),
    "G": (17, (81, 245, 98)),
    "g": (18, (136, 255, 149)),
    "L": (19, (180, 244, 81)),
    "l": (20, (207, 255, 133)),
    "y": (21, (230, 251, 96)),
    "A": (22, (235, 215, 81)),
    "Y": (23, (254, 255, 84)),
    "O": (24, (255, 176, 84)),
}
BONUSES = {
    "$": (66, (255, 200, 40)),  # coins
    "*": (67, (150, 225, 255)),  # frozen enemies
    "O": (68, (255, 110, 200)),  # ring split
    "V": (69, (120, 240, 130)),  # fan split
}

# In the adventure's order. The later levels' cubes take more hits, so the counts stay modest.
BREAKOUT_MAPS = {
    # A rainbow, which gathers the balls under its arch.
    7: """
        ...........
        ...RRRRR...
        ..ROOOOOR..
        .ROY...YOR.
        .RY.....YR.
    """,
    # A rocket.
    10: """
        .....R.....
        ....RRR....
        ....WBW....
        ....WWW....
        ...RsssR...
        ..RRsssRR..
        ..R.OYO.R..
        .....O.....
    """,
    # A one-eyed alien with three feelers, on a tripod.
    11: """
        .Y...Y...Y.
        ..V..V..V..
        ..VVVVVVV..
        ..VVWRWVV..
        ...VVVVV...
        ...T.T.T...
        ..T..T..T..
        .TT..T..TT.
    """,
    # A radio mast on the air.
    12: """
        .B.......B.
        B..C...C..B
        B.C..R..C.B
        B..C.W.C..B
        .B..WWW..B.
        ....RRR....
        ...WWWWW...
        .GGGGGGGGG.
    """,
    # A round, open-mouthed gulper with two feelers: the balls rattle between its teeth.
    13: """
        ...A...A...
        ...GGGGG...
        ..GWKGKWG..
        .GGGGGGGGG.
        .GW.W.W.WG.
        ...........
        ..G.W.W.G..
        ...GGGGG...
    """,
    # A cut gem between sparks.
    15: """
        ...bWbCB...
        ..bWbCCBV..
        .CCCCBBBVV.
        ..CCBBBVV..
        ...CBBVV...
        Y...BVV...Y
        .....V.....
        ..Y.....Y..
    """,
    # A crown.
    9: """
        .....W.....
        .W...Y...W.
        .Y..YYY..Y.
        .YY.YYY.YY.
        .YYYYYYYYY.
        ..ABARABA..
        ..OOOOOOO..
    """,
}

# The centre stays free in all of them: the cannons land bonuses there.
OBSTACLE_MAPS = {
    # Duel: two staggered bars.
    101: """
        CCB......
        .........
        .........
        .........
        ......BCC
    """,
    # Four sides: brackets around the centre.
    102: """
        OY...YO
        Y.....Y
        .......
        .......
        .......
        Y.....Y
        OY...YO
    """,
    # A shield before sides 0 and 2, with gaps to shoot through.
    103: """
        ...CWC...
        BB.....BB
        .........
        .........
        .........
        .........
        .........
        BB.....BB
        ...CWC...
    """,
    # Four sides: a pinwheel.
    104: """
        ..t....
        ..G....
        .....Gt
        .......
        tG.....
        ....G..
        ....t..
    """,
    # Duel and survival: an arrowhead at either wall breaks up banked shots.
    105: """
        P.........P
        .p.......p.
        ..W.....W..
        .p.......p.
        P.........P
    """,
    # Duel: a net with three gates.
    106: """
        ..R.....R..
        .rWr...rWr.
        ..R.....R..
    """,
    # Four sides: a ring of posts.
    107: """
        ....M....
        .........
        ..V...V..
        .........
        M.......M
        .........
        ..V...V..
        .........
        ....M....
    """,
}

# A ring split makes ten balls, so no map holds more than three. A pair on a diagonal is as near
# to one side as to any other.
BONUS_MAPS = {
    10: "..$.. ..... $...$ ..... ..$..",
    11: "$...$ ..... ..$.. ..... $...$",
    12: "..$.... ....... ......$ ...$... $...... ....... ....$..",
    13: "...$... ....... ....... $..$..$ ....... ....... ...$...",
    14: ".$. $.$ .$.",
    49: "...$... ..$.$.. .$...$. $..$..$ .$...$. ..$.$.. ...$...",
    50: "*.... ..... ..... ..... ....*",
    # A ring split makes ten balls of one. With more than two, or two in the cannons' lines of
    # fire, a match is decided in its first seconds.
    100: "..O ... ...",
    101: "O.....O",
    102: "O",
    103: "O . . . . . O",
    104: "......O ....... O......",
    150: "V.... ..... ....V",
    151: ".V... ....V ..... V.... ...V.",
}


@dataclass(frozen=True)
class Lattice:
    """The cells of a map file. Cell 0 and the last cell lie on the goal lines."""

    size: int  # cells across
    tiles: dict
    reach: float  # metres from a piece's centre to its farthest point

    @property
    def pitch(self):
        return ARENA_SIZE / (self.size - 1)

    def holds(self, column, row):
        """Whether the cell is inside the octagon that the game accepts."""
        margins = [min(i, self.size - 1 - i) for i in (column, row)]
        return min(margins) >= 1 and sum(margins) >= 5

    def place(self, picture, top_row=None):
        """A picture as a dictionary (column, row) -> tile id, with rows counted from side 0."""
        lines = picture.split()
        left = (self.size - len(lines[0])) // 2
        top = top_row or (self.size + len(lines)) // 2 - 1
        return {
            (left + across, top - down): self.tiles[letter][0]
            for down, line in enumerate(lines)
            for across, letter in enumerate(line)
            if letter != "."
        }


CUBE_LATTICE = Lattice(17, CUBES, reach=0.41)
BONUS_LATTICE = Lattice(13, BONUSES, reach=0.6)


def faults(lattice, cells):
    """Yields what would make a map play badly."""
    taken = np.zeros((lattice.size, lattice.size), bool)
    for cell in cells:
        taken[cell] = True
        point = [i * lattice.pitch for i in cell]
        if not lattice.holds(*cell):
            yield f"{cell} is outside the octagon"
        if min(*point, ARENA_SIZE - max(point)) - lattice.reach < PADDLE_RADIUS:
            yield f"{cell} is in a paddle's lane"
        to_bumper = min(math.dist(point, bumper) for bumper in BUMPERS) - BUMPER_RADIUS
        if to_bumper - lattice.reach < BALL_WIDTH:
            yield f"{cell} leaves a ball no way past a bumper"
    # A ball cannot slip between diagonal neighbours, but it can land behind them.
    if lattice is CUBE_LATTICE and ndimage.label(~taken)[1] > 1:
        yield "the cubes enclose a pocket"
    # Bonuses are wider than a cell, and would push each other away.
    if lattice is BONUS_LATTICE and ndimage.label(taken)[1] < len(cells):
        yield "two bonuses overlap"


def element(parent, tag, **attributes):
    return xml.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def add_tile_set(root):
    tile_set = element(
        root, "tileset", firstgid=1, name="tiles", tilewidth=TILE, tileheight=TILE,
        tilecount=TILE_COLUMNS * TILE_ROWS, columns=TILE_COLUMNS,
    )
    element(tile_set, "image", source=TILE_SET, width=TILE * TILE_COLUMNS, height=TILE * TILE_ROWS)


def add_floor(root, lattice):
    """A layer that shows the designer the usable cells. The game does not read it."""
    cells = range(lattice.size)
    rows = (",".join(str(FLOOR_TILE * lattice.holds(x, y)) for x in cells) for y in cells)
    layer = element(root, "layer", name="floor", width=lattice.size, height=lattice.size)
    element(layer, "data", encoding="csv").text = "\n" + ",\n".join(rows) + "\n"


def write_maps(name, lattice, maps):
    root = element(
        xml.Element("document"), "map", version="1.0", orientation="orthogonal",
        width=lattice.size, height=lattice.size, tilewidth=TILE, tileheight=TILE,
    )
    add_tile_set(root)
    add_floor(root, lattice)
    for number, cells in sorted(maps.items()):
        for fault in faults(lattice, cells):
            raise ValueError(f"{name}, map {number}: {fault}")
        # The maps lie over each other, so an editor opens with only the first one showing.
        group = element(root, "objectgroup", name=f"map_{number}", visible=int(number == min(maps)))
        for (column, row), tile in cells.items():
            # A tile object's y is its bottom edge, measured down from the top of the map.
            element(group, "object", gid=tile, x=column * TILE, y=(lattice.size - row) * TILE)
    xml.indent(root, " ")
    text = xml.tostring(root, "UTF-8", xml_declaration=True)
    (sheets.ASSETS / name).write_bytes(text + b"\n")


def tile_box(tile, inset):
    row, column = divmod(tile - 1, TILE_COLUMNS)
    left, top = column * TILE, row * TILE
    return left + inset, top + inset, left + TILE - 1 - inset, top + TILE - 1 - inset


def draw_tile_set():
    image = Image.new("RGBA", (TILE * TILE_COLUMNS, TILE * TILE_ROWS))
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype("Play-Bold.otf", 34)
    draw.rectangle(tile_box(FLOOR_TILE, 1), GROUND)
    for tile, colour in CUBES.values():
        draw.rounded_rectangle(tile_box(tile, 5), 5, colour, "black")
    for letter, (tile, colour) in BONUSES.items():
        draw.ellipse(tile_box(tile, 2), colour, "black")
        draw.text(tile_box(tile, TILE // 2)[:2], letter, "black", font, anchor="mm")
    return image


def main():
    sheets.save_picture(TILE_SET, draw_tile_set())
    breakout = {n: CUBE_LATTICE.place(p, BREAKOUT_TOP_ROW) for n, p in BREAKOUT_MAPS.items()}
    obstacles = {n: CUBE_LATTICE.place(p) for n, p in OBSTACLE_MAPS.items()}
    bonuses = {n: BONUS_LATTICE.place(p) for n, p in BONUS_MAPS.items()}
    write_maps("maps.tmx", CUBE_LATTICE, breakout | obstacles)
    write_maps("maps_bonus.tmx", BONUS_LATTICE, bonuses)


if __name__ == "__main__":
    main()
