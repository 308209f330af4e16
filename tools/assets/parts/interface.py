"""The frames of the menus and the head-up display, and those shown before a match begins."""

import sheets
from flat import buttons, cards, countdown, hud, ornaments, tutorial
from flat.canvas import frames
from palette import NIGHT, RED

SHEETS = {
    "menu": (buttons, cards, hud, ornaments),
    "countdwn": (countdown, tutorial),
}


def main():
    for sheet, modules in SHEETS.items():
        sheets.update(sheet, frames({name: canvas for module in modules
                                     for name, canvas in module.pictures().items()}))
    sheets.save_picture("loadingBack.png", hud.plain(1, NIGHT).image())
    sheets.save_picture("menuBackRed.png", hud.plain(1, RED).image())


if __name__ == "__main__":
    main()
