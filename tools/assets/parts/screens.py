"""The pictures that fill the screen, the masks cut from them, and the window icon."""

import sheets
from flat import backdrop, logo


def main():
    canvas = backdrop.background()
    background = backdrop.finished(canvas)
    sheets.save_picture("menuBack.png", background, canvas.density)
    sheets.update("menu", backdrop.masks(background, canvas.density))
    sheets.save_picture("menuBackGlow.png", backdrop.flash())
    sheets.save_picture("logo.jpg", logo.screen(), canvas.density)
    sheets.save_picture("icon.png", logo.icon())


if __name__ == "__main__":
    main()
