"""The game's colours, as 8-bit sRGB."""

CYAN = (44, 196, 219)
PURPLE = (220, 32, 240)
ORANGE = (251, 74, 0)
YELLOW = (225, 202, 11)
SIDES = (CYAN, PURPLE, ORANGE, YELLOW)

GROUND = (29, 31, 37)
WHITE = (255, 255, 255)
LAMP = (190, 220, 255)  # every light in the hall that belongs to no side


def linear(colour):
    """An 8-bit sRGB colour as linear light, 0 to 1."""
    return tuple(c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                 for c in colour)
