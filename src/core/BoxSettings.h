#pragma once

#include "engine/Geometry.h"

namespace quib {

/// The catalogue of cube colours.
struct BoxSettings {
    /// For a tile of a cube map. An unknown tile is white.
    static Color getBoxColorByTileId(int tileId);
};

} // namespace quib
