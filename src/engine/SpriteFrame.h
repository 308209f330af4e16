#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace quib {

struct Texture;

/// A rectangle of a frame's canvas in which there is something to draw.
struct Patch {
    Vec2 low, high; ///< Corners. Neighbours share theirs exactly, so that no seam opens.
    bool solid;     ///< Nothing shines through.
};

/// A picture on a texture. Frames live as long as the engine, so plain pointers may be kept.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;
    Rect texels{};  ///< The trimmed picture on its texture, from the upper-left corner.
    Rect trimmed{}; ///< The same on the canvas, in design pixels from the lower-left corner.
    Vec2 size{};    ///< The untrimmed canvas, in design pixels.
    /// For large frames, once their texture is decoded: all of `trimmed` that is not clear.
    std::vector<Patch> patches{};
};

/// Makes the frames of a sheet, such as "menu.plist", known by name. Harmless to repeat.
void loadSpriteSheet(std::string_view fileName);

/// A frame of a loaded sheet. An unknown name is reported and gives a clear stand-in.
const SpriteFrame& spriteFrame(std::string_view name);

/// A whole picture file as a frame. A missing file is reported and gives a clear stand-in.
const SpriteFrame& pictureFile(std::string_view fileName);

} // namespace quib
