/*
 * Runs the game with a single match as its scene and brings that match to a wanted state or
 * result. The choices go into GameState before the scene is made, and from then on everything
 * advances by polling a condition, with the bots playing at each poll of playUntil. Results are
 * forced by putting balls on a goal line until the score or the state changes, so the match itself
 * still decides when a side is out.
 */
#include "support/MatchStage.h"

#include "arena/PhysicsWorld.h"
#include "core/GameApplication.h"
#include "core/GameState.h"
#include "match/Contenders.h"
#include "paddles/Player.h"
#include "support/Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quib {
namespace {

Ref<Scene> makeMatch(const MatchSetup& setup) {
    loadAllSpriteSheets();

    GameState& state = *GameState::GetInstance();
    state.setCurrentGameMode(setup.level > 0 ? gameMode::adventure : gameMode::freeGames);
    state.setCurrentGameType(setup.type);
    state.setCurrentWorld(adventureWorld);
    state.setCurrentLevel(std::max(setup.level, 1));
    state.setPlayerControlsSide(playerTwo, setup.secondSide);
    state.setSplitScreen(setup.secondSide != noSide);
    if (!setup.tutorial)
        state.setTutorialPageShown();
    if (setup.prepare)
        setup.prepare(state);
    return HelloWorld::scene();
}

/// A ball that is already on the side's goal line and on its way out, clear of the paddle.
ballSpawnOptions certainGoal(const Player& paddle) {
    constexpr float offCentre = 2.5f; // metres
    constexpr float speed = 10;       // m/s

    const int side = paddle.getPlayerID();
    const Vec2 middle = getPlayerStartingCoordinateById(side);
    const Vec2 axis = getPlayerRestrictionMovementAxisById(side);
    // The axis keeps only the part along the side's line, so the sum of both components is the
    // signed offset of the paddle. At +1 the ball goes to -2.5; at the middle it goes to +2.5.
    const Vec2 lead = (paddle.position() - middle) * axis;
    return {.position = middle + axis * (lead.x + lead.y > 0 ? -offCentre : offCentre),
            .velocity = withLength(middle - arenaCentre, speed),
            .startSize = 1};
}

} // namespace

// The setup is captured by value, as the scene may be made after the caller's object is gone. The
// bots are added in player order, because bot() uses the player as index.
MatchStage::MatchStage(const MatchSetup& setup, const EngineOptions& options, long seed)
    : Playtest(options, seed,
               std::make_unique<GameApplication>([setup] { return makeMatch(setup); })) {
    m_bots.emplace_back(*this, playerOne);
    if (setup.secondSide != noSide)
        m_bots.emplace_back(*this, playerTwo);
}

HelloWorld& MatchStage::layer() {
    HelloWorld* match = HelloWorld::current();
    if (!match)
        throw std::runtime_error("no match is loaded");
    return *match;
}

float MatchStage::playUntil(const std::function<bool()>& done, float limit) {
    const float elapsed = waitUntil(
        [&] {
            std::ranges::for_each(m_bots, &PaddleBot::play);
            return done();
        },
        limit);
    // A finger left down would go on steering after the wait.
    std::ranges::for_each(m_bots, &PaddleBot::liftFinger);
    return elapsed;
}

void MatchStage::play(float seconds) {
    // Counts polls instead of adding up times: with 60 left, 60 polls answer no and the next one
    // ends it. The extra second keeps the limit from striking first.
    long framesLeft = std::lround(seconds / frameInterval);
    playUntil([&] { return framesLeft-- <= 0; }, seconds + 1);
}

void MatchStage::concede(int side, int scorer) {
    constexpr int framesPerTry = 30; // a shield, a wall or another ball may be in the way

    PhysicsWorld& world = layer().world();
    const int before = world.getPlayersScores()[side];
    int frame = 0;
    playUntil([&] {
        if (world.getPlayersScores()[side] > before || state() != matchState::playing)
            return true;
        // Fires at polls 0, 30, 60 and so on, until a goal counts or play ends.
        if (frame++ % framesPerTry == 0)
            world.spreadBall(scorer, certainGoal(world.paddle(side)));
        return false;
    });
}

void MatchStage::win() {
    // The first contender is player one's own and is left out.
    for (const Contender& rival : contendersOf(match()->type).subspan(1))
        knockOut(rival.firstSide);
    playUntil([] { return state() != matchState::playing; });
}

void MatchStage::lose() {
    knockOut(bottomSide);
    // If the first knock-out has ended the match, this one returns at once, as its loop asks for
    // the state first.
    if (m_bots.size() > 1)
        knockOut(GameState::GetInstance()->getPlayerControlledSide(playerTwo));
}

void MatchStage::knockOut(int side) {
    while (state() == matchState::playing && !layer().world().paddle(side).isPlayerOutOfGame())
        concede(side);
}

} // namespace quib
