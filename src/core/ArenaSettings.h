#pragma once

#include "core/GameTypes.h"
#include "core/Sides.h"
#include "engine/ParticleSystem.h"

#include <string>

namespace quib {

/// The batch that a piece of the arena's frame is drawn in.
enum class sideColorFramesParent { top, cannonBase, cubes };

struct FramePiece {
    std::string name;
    sideColorFramesParent parent = sideColorFramesParent::cubes;
};

/// The pictures and colours of the arena.
///
/// Colour c is the one that side c wears while each keeps its own, and its pictures show that side
/// from each of the four viewpoints. `EdgeResource` says which of them to take.
struct ArenaParameters {
    /// Piece 2c is the main one of colour or side c, and 2c + 1 its second.
    static constexpr int framePieceCount = 2 * sideCount;

    PerSide<PerSide<std::string>> sideColorOverlays;                     ///< [colour][variant]
    PerSide<PerSide<std::string>> wallFrames;                            ///< [colour][variant]
    PerSide<PerSide<std::string>> flashFrames;                           ///< [colour][variant]
    std::array<PerSide<FramePiece>, framePieceCount> coloredFramePieces; ///< [piece][variant]
    std::array<PerSide<FramePiece>, framePieceCount> plainFramePieces;   ///< [piece][viewer side]
    PerSide<Spread<ParticleSettings::Rgba>> sparkStartColors;            ///< [colour]
    PerSide<Spread<ParticleSettings::Rgba>> sparkEndColors;              ///< [colour]

    /// Whether a side's wall and flash are drawn in front.
    static bool isInFront(int side, int viewerSide) { return side == viewerSide; }
};

/// The pictures that show one side to one viewer.
struct EdgeResource {
    int colorIndex = 0;
    int framePieceA = 0;
    int framePieceB = 0;
    int variant = 0; ///< The viewpoint from which the colour's own side lies where this one does.

    bool operator==(const EdgeResource&) const = default;
};

/// The catalogue of the arena's look.
struct ArenaSettings {
    static const ArenaParameters& getArenaParameters();
    /// The sides of a team share a colour.
    static EdgeResource getArenaEdgeResourceForTeams(int side, int viewerSide, gameType type);
};

} // namespace quib
