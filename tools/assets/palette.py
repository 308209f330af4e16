"""The game's colours, as 8-bit sRGB."""

CYAN = (44, 196, 219)
PURPLE = (220, 32, 240)
ORANGE = (251, 74, 0)
YELLOW = (225, 202, 11)
SIDES = (CYAN, PURPLE, ORANGE, YELLOW)

GROUND = (29, 31, 37)
WHITE = (255, 255, 255)
LAMP = (190, 220, 255)  # every light in the hall that belongs to no side

# The interface
NIGHT = (7, 10, 20)
GLASS = (20, 28, 46)
STEEL = (112, 132, 168)
GREEN = (52, 232, 128)
RED = (255, 66, 88)
GOLD = (255, 196, 44)

# Paddles wear their kind's colour: basic, impulse, invisible, magnet, shield.
AZURE = (56, 150, 255)
VIOLET = (150, 104, 255)
PADDLES = (AZURE, GREEN, VIOLET, RED, GOLD)
ICE = (150, 220, 255)


def linear(colour):
    """An 8-bit sRGB colour as linear light, 0 to 1."""
    return tuple(c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                 for c in colour)
