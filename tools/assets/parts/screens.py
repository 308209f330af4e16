"""The large pictures: logo, menu background and its masks, mode cards, small arena, window icon."""

import sheets
from flat import arena_plan, backdrop, key_art, logo, modes
from flat.canvas import frames


def main():
    key_art.render()
    background = logo.menu_background()
    sheets.save_picture("menuBack.png", background, density=2)
    sheets.update("menu", backdrop.masks(background)
                  | frames(modes.pictures() | arena_plan.pictures()))
    sheets.save_picture("menuBackGlow.png", backdrop.flash())
    sheets.save_picture("logo.jpg", logo.screen(), density=2)
    sheets.save_picture("icon.png", logo.icon())


if __name__ == "__main__":
    main()
