"""Every plain button, at rest and pressed."""

from flat import icons, lettering, plates, shapes
from flat.canvas import Canvas, darker, lighter, mixed
from flat.plates import Plate
from palette import CYAN, GOLD, GREEN, LAMP, RED, STEEL, WHITE

# Name at rest, name when pressed, canvas, colour. The game writes the captions.
CAPTIONED = (
    ("selectButton", "selectButtonPress", (308, 96), CYAN),
    ("positiveButton", "positiveButtonPress", (255, 94), GREEN),
    ("negativeButton", "negativeButtonPress", (255, 94), RED),
)

SMALL = ((72, 72), Plate(7, 8, 58, 56, 11))
# The sound button is placed 5 below its neighbours; drawing it higher puts them in one row.
SOUND = ((72, 82), SMALL[1])
BACK = ((94, 94), Plate(7, 10, 76, 74, 15))
# Name at rest, name when pressed, canvas and key, sign, the sign's colour.
SIGNED = (
    ("cntSmallInfo", "cntSmallPressedInfo", SMALL, icons.info, LAMP),
    ("cntSmallRate", "cntSmallPressedRate", SMALL, icons.star, GOLD),
    ("cntSmallMail", "cntSmallPressedMail", SMALL, icons.mail, LAMP),
    ("cntSmallFb", "cntSmallPressedFb", SMALL, icons.friends, LAMP),
    ("cntSmallTw", "cntSmallPressedTw", SMALL, icons.chat, LAMP),
    ("cntSmallMore", "cntSmallPressedMore", SMALL, icons.download, LAMP),
    ("pauseButton", "pausePressedButton", SMALL, icons.pause, LAMP),
    ("soundOn", "soundPressedOn", SOUND, icons.sound_on, lighter(CYAN, 0.3)),
    ("soundOff", "soundPressedOff", SOUND, icons.sound_off, STEEL),
    ("backButton", "backButtonPressed", BACK, icons.back, LAMP),
)

# Who plays a side of a free game: end of the name, sign, label, colour.
SEATS = (
    ("Player", icons.person, "1P", CYAN),
    ("Player2", icons.person, "2P", GREEN),
    ("AI", icons.robot, "CPU", STEEL),
)
ARROW_BOX = (152, 92)  # the game shifts the pressed right arrow by one such width

MUSIC_CANVAS = (106, 90)
MUSIC_KEY = Plate(6, 18, 94, 56, 11)
MUSIC_WINDOW = shapes.rect(17.5, 24.5, 71, 42)
MUSIC_TICK_CANVAS = (36, 5)
MUSIC_TICK = shapes.rect(16, 0.5, 16, 3.5)


def _face_centre(face):
    return face.x + face.width / 2, face.y + face.height / 2


def _neutral(pressed):
    return CYAN if pressed else STEEL


def captioned(size, colour, pressed):
    canvas = Canvas(*size)
    plates.key(canvas, Plate(6, 9, size[0] - 12, size[1] - 14, 20), colour, pressed)
    return canvas


def signed(layout, sign, colour, pressed):
    size, plate = layout
    canvas = Canvas(*size)
    face = plates.key(canvas, plate, _neutral(pressed), pressed)
    icons.stamp(sign, icons.Place(canvas, *_face_centre(face), plate.width * 0.52),
                WHITE if pressed else colour)
    return canvas


def seat(sign, label, colour, pressed):
    canvas = Canvas(112, 68)
    face = plates.key(canvas, Plate(8, 8, 96, 52, 11), colour, pressed)
    _, y = _face_centre(face)
    icons.stamp(sign, icons.Place(canvas, 32, y, 27))
    style = lettering.Style(height=44 / len(label), width=0.82, weight=0.21)
    icons.stamp(lambda at: lettering.word(canvas, label, at.x, at.y, style),
                icons.Place(canvas, 73, y, style.height))
    return canvas


def arrow(direction, pressed):
    """`direction` is -1 for the left arrow and 1 for the right one."""
    width, height = ARROW_BOX
    shift = width if pressed and direction > 0 else 0
    canvas = Canvas(width + shift, height)
    plate = Plate(shift + 8 if direction > 0 else width - 92, 20, 84, 54, 12)
    face = plates.key(canvas, plate, CYAN, pressed)
    icons.stamp(icons.chevron, icons.Place(canvas, *_face_centre(face), 28, 90 * direction))
    return canvas


def music_base(pressed):
    """The equaliser's window, with its unlit segments where the game lays the lit ones."""
    canvas = Canvas(*MUSIC_CANVAS)
    # Its segments cannot move with the key, so the window is the same in both states.
    plates.key(canvas, MUSIC_KEY, _neutral(pressed), pressed)
    plates.well(canvas, MUSIC_WINDOW)
    for bar in range(3):
        for segment in range(8):
            top = canvas.height - (24 + 5 * segment) - MUSIC_TICK_CANVAS[1]
            canvas.fill(shapes.placed(MUSIC_TICK, 4 + 25 * bar, top), darker(STEEL, 0.62))
    return canvas


def music_tick(pressed):
    canvas = Canvas(*MUSIC_TICK_CANVAS)
    canvas.fill(MUSIC_TICK, WHITE if pressed else mixed(CYAN, WHITE, 0.25))
    return canvas


def pictures():
    drawn = {}
    for pressed in (False, True):
        suffix = "Pressed" if pressed else ""
        for *names, size, colour in CAPTIONED:
            drawn[names[pressed]] = captioned(size, colour, pressed)
        for *names, layout, sign, colour in SIGNED:
            drawn[names[pressed]] = signed(layout, sign, colour, pressed)
        for name, *look in SEATS:
            drawn[f"mMenuFreeGamesCntr{name}{suffix}"] = seat(*look, pressed)
        drawn[f"mMenuFreeGamesTypeLeft{suffix}"] = arrow(-1, pressed)
        drawn[f"mMenuFreeGamesTypeRight{suffix}"] = arrow(1, pressed)
        drawn[f"musicBase{suffix}"] = music_base(pressed)
        drawn[f"musicTick{suffix}"] = music_tick(pressed)
    return drawn
