/*
 * Chooses the pictures of a side from the name tables of the arena settings. The side, the viewer
 * and the game type give a colour index and a variant, and these pick the name.
 */
#include "arena/SidePictures.h"

#include "core/GameState.h"

namespace quib {

namespace {

EdgeResource resourceOf(int side, int viewerSide) {
    return ArenaSettings::getArenaEdgeResourceForTeams(
        side, viewerSide, GameState::GetInstance()->getCurrentGameType());
}

const SpriteFrame& pick(const PerSide<PerSide<std::string>>& names, const EdgeResource& resource) {
    return spriteFrame(names[resource.colorIndex][resource.variant]);
}

} // namespace

int getColorCode(int side) {
    // The viewer is fixed, so the answer does not depend on who is watching.
    return resourceOf(side, bottomSide).colorIndex;
}

// Looked up once: the object keeps the colour of the game type at its construction, so another
// game type needs a new object.
SidePictures::SidePictures(int side, const MatchView& view)
    : m_resource(resourceOf(side, view.viewerSide())) {}

const SpriteFrame& SidePictures::overlay() const {
    return pick(ArenaSettings::getArenaParameters().sideColorOverlays, m_resource);
}

const SpriteFrame& SidePictures::wall() const {
    return pick(ArenaSettings::getArenaParameters().wallFrames, m_resource);
}

const SpriteFrame& SidePictures::glow() const {
    return pick(ArenaSettings::getArenaParameters().flashFrames, m_resource);
}

const SpriteFrame& SidePictures::framePiece(int piece) const {
    const int index = piece == 0 ? m_resource.framePieceA : m_resource.framePieceB;
    return spriteFrame(
        ArenaSettings::getArenaParameters().coloredFramePieces[index][m_resource.variant].name);
}

} // namespace quib
