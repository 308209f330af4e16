"""Writes pictures into assets/: sprite sheets, and pictures that are files of their own.

A sheet is NAME.png with NAME.plist. The list's `frames` dictionary gives, in texels from the
upper-left corner, where each trimmed frame lies on the sheet (x, y, width, height), where that
rectangle lies on the frame's canvas (left, top), the canvas's size and its `density` in texels
per design pixel. `pictures.plist` gives the density of the loose pictures that are not 1.
"""

import contextlib
import fcntl
import os
import plistlib
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
WORK = ROOT / "build" / "art"  # renders and other intermediate files

MAX_SIDE = 4096
PADDING = 1  # texels that repeat a frame's edge, so that filtering never reads a neighbour
FAINTEST = 2  # lower alphas are render noise, and would defeat trimming


@dataclass
class Frame:
    """A whole canvas with straight alpha, at `density` texels per design pixel."""

    image: Image.Image
    density: int = 1


def update(sheet, frames):
    """Puts `frames` (name -> Frame) on a sheet and keeps its other frames.

    Several parts draw for one sheet; this lets each be remade without the others.
    """
    with _locked():
        for other in _sheet_names():
            if other != sheet and frames.keys() & _entries(other).keys():
                _pack(other, {n: f for n, f in _unpack(other).items() if n not in frames})
        _pack(sheet, _unpack(sheet) | frames)


def distribute(pieces):
    """`update` for several sheets; a piece is (sheet, name without ".png", image, density)."""
    frames = defaultdict(dict)
    for sheet, name, image, density in pieces:
        frames[sheet][f"{name}.png"] = Frame(image, density)
    for sheet, its_frames in frames.items():
        update(sheet, its_frames)


def read(sheet):
    """The frames (name -> Frame) that a sheet holds now."""
    with _locked():
        return _unpack(sheet)


def save_picture(name, image, density=1):
    """Stores a picture that the game loads by its file name."""
    with _locked():
        image.save(ASSETS / name, **({"quality": 92} if name.endswith(".jpg") else {}))
        index = ASSETS / "pictures.plist"
        densities = plistlib.loads(index.read_bytes()) if index.exists() else {}
        densities[name] = density
        index.write_bytes(plistlib.dumps({n: d for n, d in densities.items() if d != 1}))


@contextlib.contextmanager
def _locked():
    """Lets parts run side by side."""
    folder = os.open(ASSETS, os.O_RDONLY)
    try:
        fcntl.flock(folder, fcntl.LOCK_EX)
        yield
    finally:
        os.close(folder)


def _sheet_names():
    return [path.stem for path in sorted(ASSETS.glob("*.plist"))]


def _entries(sheet):
    path = ASSETS / f"{sheet}.plist"
    return plistlib.loads(path.read_bytes()).get("frames", {}) if path.exists() else {}


def _unpack(sheet):
    entries = _entries(sheet)
    texture = Image.open(ASSETS / f"{sheet}.png") if entries else None
    frames = {}
    for name, e in entries.items():
        canvas = Image.new("RGBA", (e["canvasWidth"], e["canvasHeight"]))
        box = (e["x"], e["y"], e["x"] + e["width"], e["y"] + e["height"])
        canvas.paste(texture.crop(box), (e["left"], e["top"]))
        frames[name] = Frame(canvas, e["density"])
    return frames


def _trim(image):
    """The visible part with a clear texel around it, and its upper-left corner on the canvas."""
    image = image.convert("RGBA")
    visible = image.getchannel("A").point(lambda alpha: 255 if alpha >= FAINTEST else 0)
    left, top, right, bottom = visible.getbbox() or (0, 0, 0, 0)
    box = (max(left - 1, 0), max(top - 1, 0),
           min(right + 1, image.width), min(bottom + 1, image.height))
    clean = Image.new("RGBA", image.size)
    clean.paste(image, mask=visible)
    return clean.crop(box), box[:2]


def _place(sizes, width):
    """Skyline packing, tallest first. Returns the corners by key, and the height used."""
    skyline = [(0, 0)]  # (x, height) steps from left to right
    corners = {}
    for key, (w, h) in sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True):
        y, x = min(
            (max(level for start, level in skyline[i:] if start < x + w), x)
            for i, (x, _) in enumerate(skyline)
            if x + w <= width
        )
        corners[key] = (x, y)
        level_after = [level for start, level in skyline if start <= x + w][-1]
        skyline = (
            [step for step in skyline if step[0] < x]
            + [(x, y + h), (x + w, level_after)]
            + [step for step in skyline if step[0] > x + w]
        )
    return corners, max((level for _, level in skyline), default=1) or 1


def _smallest_layout(sheet, sizes):
    widest = max((w for w, _ in sizes.values()), default=1)
    layouts = [(width, *_place(sizes, width))
               for width in range(512, MAX_SIDE + 1, 512) if width >= widest]
    layouts = [layout for layout in layouts if layout[2] <= MAX_SIDE]
    if not layouts:
        raise SystemExit(f"{sheet}: its frames do not fit in {MAX_SIDE} x {MAX_SIDE}")
    return min(layouts, key=lambda layout: layout[0] * layout[2])


def _paste_padded(texture, piece, x, y):
    offsets = (-PADDING, PADDING, 0)  # the unshifted copy goes on top
    shifts = sorted(((dx, dy) for dx in offsets for dy in offsets), key=lambda s: s.count(0))
    for dx, dy in shifts:
        texture.paste(piece, (x + dx, y + dy))


def _pack(sheet, frames):
    trimmed = {name: _trim(frame.image) for name, frame in sorted(frames.items())}
    # Frames with the same texels share one place.
    keys = {name: (piece.size, piece.tobytes()) for name, (piece, _) in trimmed.items()}
    sizes = {key: (key[0][0] + 2 * PADDING, key[0][1] + 2 * PADDING) for key in keys.values()}
    width, corners, height = _smallest_layout(sheet, sizes)

    texture = Image.new("RGBA", (width, height))
    entries = {}
    for name, (piece, (left, top)) in trimmed.items():
        x, y = (c + PADDING for c in corners[keys[name]])
        _paste_padded(texture, piece, x, y)
        canvas = frames[name].image
        entries[name] = {
            "x": x, "y": y, "width": piece.width, "height": piece.height,
            "left": left, "top": top,
            "canvasWidth": canvas.width, "canvasHeight": canvas.height,
            "density": frames[name].density,
        }
    texture.save(ASSETS / f"{sheet}.png")
    listing = {"texture": f"{sheet}.png", "frames": entries}
    (ASSETS / f"{sheet}.plist").write_bytes(plistlib.dumps(listing))
    print(f"{sheet}: {len(entries)} frames, {width} x {height}, {width * height / 2**18:.1f} MiB")
