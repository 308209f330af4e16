"""The feature button and the energy gauge along the lower edge of the screen."""

import sheets
from flat import emblems, icons, plates, shapes
from flat.canvas import Canvas, darker, faded, frames, horizontal, lighter, vertical
from flat.icons import Place
from palette import GREEN, NIGHT, STEEL, WHITE

BUTTON_SIZE = 170
# Wide screens stretch the button, which a plate bears better than a disc, and push the left 18
# pixels of its canvas out of sight.
BUTTON = plates.Plate(28, 42, 112, 116, 26)

# The gauge's canvases reach 10 pixels below the screen, and the paddle passes just above the bar.
HEIGHT = 36
BAR_TOP, BAR_HEIGHT = 13, 9
BAR_START, BAR_LENGTH = 45, 692
GAUGE_WIDTH = 782
FLASH_START, FLASH_LENGTH, FLASH_WIDTH = 33, 68, 140
CASE = plates.Plate(BAR_START - 9, BAR_TOP - 3, BAR_LENGTH + 18, BAR_HEIGHT + 6, 7)


def bolt_place(canvas):
    return Place(canvas, BUTTON.x + BUTTON.width / 2, BUTTON.y + BUTTON.height / 2 - 4, 72)


def button_on():
    canvas = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    plates.key(canvas, BUTTON, GREEN, pressed=False)
    emblems.emboss(emblems.bolt, bolt_place(canvas), lighter(GREEN, 0.55))
    return canvas


def button_off():
    canvas = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    plates.glass(canvas, BUTTON, darker(STEEL, 0.35), halo=0)
    icons.stamp(emblems.bolt, bolt_place(canvas), darker(STEEL, 0.5))
    return canvas


def button_halo():
    canvas = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    canvas.glow(canvas.area(BUTTON.inset(-2).shape), GREEN, 4, 1.8)
    canvas.glow(canvas.area(BUTTON.inset(-2).shape), WHITE, 1.5, 1.2)
    return canvas


def gauge_back():
    canvas = Canvas(GAUGE_WIDTH, HEIGHT)
    canvas.fill(CASE.shape, CASE.gradient(darker(NIGHT, 0.5), darker(GREEN, 0.86)))
    return canvas


def gauge_frame():
    """The case's edge, and a division for every 5 per cent."""
    canvas = Canvas(GAUGE_WIDTH, HEIGHT)
    for division in range(1, 20):
        x = BAR_START + BAR_LENGTH * division / 20
        canvas.fill(shapes.slanted(x - 3, BAR_TOP - 1, 2.2, BAR_HEIGHT + 2, 4), faded(NIGHT, 0.85))
    canvas.stroke(CASE.shape, CASE.gradient(lighter(STEEL, 0.4), darker(STEEL, 0.3)), 1.4)
    return canvas


def bar():
    canvas = Canvas(BAR_LENGTH, HEIGHT)
    shape = shapes.rect(0, BAR_TOP, BAR_LENGTH, BAR_HEIGHT)
    canvas.fill(shape, horizontal(0, BAR_LENGTH, darker(GREEN, 0.3), GREEN))
    canvas.fill(shape, vertical(BAR_TOP, BAR_TOP + BAR_HEIGHT, faded(WHITE, 0.6),
                                (0.45, faded(WHITE, 0.08)), (0.5, faded(NIGHT, 0.05)),
                                faded(NIGHT, 0.25)))
    return canvas


def bar_end():
    canvas = Canvas(12, HEIGHT)
    tip = canvas.area(shapes.rect(0, BAR_TOP - 1, 3, BAR_HEIGHT + 2))
    canvas.glow(tip, GREEN, 3, 2)
    canvas.paint(tip, WHITE)
    return canvas


def flash():
    """Lights the part of the bar that is gained or spent."""
    canvas = Canvas(FLASH_WIDTH, HEIGHT)
    lit = canvas.area(shapes.rect(FLASH_START, BAR_TOP, FLASH_LENGTH, BAR_HEIGHT))
    canvas.glow(lit, GREEN, 3.5, 1.4)
    canvas.paint(lit, lighter(GREEN, 0.85))
    return canvas


def main():
    sheets.update("arena_top_top", frames({
        "energyButtonOn": button_on(), "energyButtonOff": button_off(),
        "energyButtonOnGlow": button_halo(), "energyGaugeBack": gauge_back(),
        "energyGaugeOver": gauge_frame(), "energyGauge100": bar(), "energyGaugeEnd": bar_end(),
        "energyGauge10": flash(),
    }))


if __name__ == "__main__":
    main()
