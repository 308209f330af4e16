/*
 * Sets up an arena in which a single paddle of the wanted kind faces three walls, and converts
 * between the arena's coordinates and those of that paddle. A human paddle gets its kind from the
 * arena options, an autopilot from a record written into the level settings. Conversions turn by
 * side first and shift afterwards, so one set of numbers fits all sides.
 */
#include "PaddleStage.h"

#include "core/GameState.h"
#include "paddles/PaddleFrame.h"

#include <algorithm>

namespace quib {

namespace {

ArenaOptions optionsFor(int kind, int side, bool human, const EngineOptions& engine) {
    // Player one holds the bottom side, so a human elsewhere has to be the second player.
    if (human && side != bottomSide)
        return {.secondSide = side, .secondPaddle = kind, .engine = engine};
    return {.paddle = human ? kind : basicPaddle, .engine = engine};
}

} // namespace

PaddleStage::PaddleStage(int kind, int side, Control control, const EngineOptions& engine)
    : ArenaStage(optionsFor(kind, side, control == human, engine)), m_side(side) {
    if (control == autopilot) {
        setOpponent(settings(), side, PaddlesSettings::getShipParameters(kind));
        // The record takes effect at a restart, not when it is written.
        world().restartGame();
    }
    for (int other = 0; other < sideCount; ++other) {
        if (other != side)
            world().setPlayerIDoutOfGame(other);
    }
    start();
    // Drops what the set-up has caused, so that a test hears only its own sounds.
    events();
}

void PaddleStage::changeKind(int kind) {
    const int player = m_side == bottomSide ? playerOne : playerTwo;
    GameState::GetInstance()->unlockShip(kind);
    GameState::GetInstance()->setPlayerShip(player, kind);
    settings().updatePaddleForPlayerIndex(player);
    world().setPlayerSidePaddle(m_side, kind);
}

void PaddleStage::steer(float target, int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) {
        world().movePlayerTo(m_side, target);
        frames(1);
    }
}

Ball& PaddleStage::ballAt(Vec2 point, Vec2 velocity) {
    return addBall(toArena(point), getSideCoordinate(velocity, m_side));
}

Vec2 PaddleStage::toArena(Vec2 point) const {
    return getPlayerStartingCoordinateById(m_side) + getSideCoordinate(point, m_side);
}

Vec2 PaddleStage::fromArena(Vec2 point) const {
    return seenFrom(point, m_side) - Vec2(arenaSize / 2, 0);
}

Vec2 PaddleStage::velocityOf(const Ball& ball) const {
    // seenFrom turns points about the arena's centre, so the velocity is attached to the centre
    // and the centre taken off again, which leaves the turn alone.
    return seenFrom(arenaCentre + ball.velocity(), m_side) - arenaCentre;
}

int PaddleStage::count(std::string_view frameName) {
    return static_cast<int>(std::ranges::count(scene(), frameName, &SceneItem::name));
}

void setOpponent(LevelSettings& settings, int side, const shipParameters& record) {
    // The settings give out their records as const, so the cast is needed to overwrite one in
    // place.
    const_cast<shipParameters&>(settings.getPaddleParams(side)) = record;
}

} // namespace quib
