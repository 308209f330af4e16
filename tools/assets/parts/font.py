"""kmd.fnt and its page kmd.png: the bitmap font of titles and counters."""

import numpy as np
from PIL import Image, ImageFilter

import sheets
from flat import icons, lettering, shapes
from flat.canvas import Canvas, faded, vertical
from palette import LAMP, NIGHT, WHITE

PAGE = "kmd.png"
COIN = ";"
STYLE = lettering.Style(height=64, width=0.84, weight=0.19)
ADVANCE = 75
LINE_HEIGHT = 100
RISE = 80  # the game places its labels for glyphs this far above the middle of the line
CELL = (80, 104)  # a glyph with its dark edge and shadow
COLUMNS = 12
# Labels are drawn at a fifth to two thirds of this size without mipmaps, where hard edges crawl.
SOFTNESS = 0.7


def draw(character):
    canvas = Canvas(*CELL)
    x, y = canvas.centre
    if character == COIN:
        canvas.shadow(canvas.area(shapes.circle(x, y, 32)), 2, 3)
        icons.coin(canvas, x, y, 31)
    elif character != " ":
        mask = lettering.glyph(canvas, character, x, y, STYLE)
        edge = canvas.grown(mask, 3.5)
        canvas.shadow(edge, 2.5, 4, 0.6)
        canvas.paint(edge, faded(NIGHT, 0.85))
        canvas.paint(mask, vertical(y - 8, y + STYLE.height / 2, WHITE, LAMP))
    image = canvas.image().convert("RGBa").resize(CELL, Image.BOX)
    return image.filter(ImageFilter.GaussianBlur(SOFTNESS)).convert("RGBA")


def main():
    characters = [chr(code) for code in range(ord(" "), ord("~") + 1)]
    cells = list(dict.fromkeys(character.upper() for character in characters))
    width, height = CELL
    corners = {character: (i % COLUMNS * width, i // COLUMNS * height)
               for i, character in enumerate(cells)}
    page = Image.new("RGBA", tuple(np.max(list(corners.values()), axis=0) + CELL))
    for character, corner in corners.items():
        page.paste(draw(character), corner)
    sheets.save_picture(PAGE, page)

    lines = [
        f'info face="Quib Tosk" size={STYLE.height}',
        f"common lineHeight={LINE_HEIGHT} base={LINE_HEIGHT // 2 - RISE + STYLE.height // 2} "
        f"scaleW={page.width} scaleH={page.height} pages=1",
        f'page id=0 file="{PAGE}"',
        f"chars count={len(characters)}",
    ]
    for character in characters:
        x, y = corners[character.upper()]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} "
            f"xoffset={(ADVANCE - width) // 2} yoffset={(LINE_HEIGHT - height) // 2 - RISE} "
            f"xadvance={ADVANCE} page=0 chnl=15")
    (sheets.ASSETS / "kmd.fnt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
