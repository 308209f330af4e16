#include "support/PaddleBot.h"

#include "arena/ArenaGeometry.h"
#include "core/GameState.h"

#include <algorithm>
#include <limits>

namespace quib {
namespace {

// In metres.
constexpr float meetingLine = 0.9f; // from the goal line
constexpr float cornerWidth = 2;

/// How far into its strip a finger lies, as a share of the screen.
constexpr float fingerDepth = 0.1f;

/// Where on the side, from its player's left, the first ball to get there will arrive.
float nextArrival(const MatchReport& match, int side) {
    float soonest = std::numeric_limits<float>::max();
    float place = arenaCentre.x;
    for (const MatchReport::BallState& ball : match.balls) {
        const Vec2 position = seenFrom(ball.position, side);
        const Vec2 velocity = seenFrom(ball.position + ball.velocity, side) - position;
        if (!ball.landed || velocity.y >= 0 || position.y < 0)
            continue;
        const float time = std::max((meetingLine - position.y) / velocity.y, 0.0f);
        const float x = position.x + velocity.x * time;
        if (time < soonest && x > 0 && x < arenaSize) {
            soonest = time;
            place = x;
        }
    }
    return std::clamp(place, cornerWidth, arenaSize - cornerWidth);
}

} // namespace

void PaddleBot::play() {
    const std::optional<MatchReport> match = m_game.match();
    if (match && match->state == matchState::playing)
        steerTo(nextArrival(*match, GameState::GetInstance()->getPlayerControlledSide(m_player)));
    else
        liftFinger();
}

void PaddleBot::steerTo(float metres) {
    // It comes down in the middle, clear of the feature button.
    if (!std::exchange(m_fingerDown, true))
        m_game.down(m_player, fingerFor(arenaCentre.x));
    m_game.move(m_player, fingerFor(metres));
}

void PaddleBot::useFeature() {
    if (!m_fingerDown)
        return;
    m_game.down(playerCount + m_player, fingerFor(arenaCentre.x));
    m_game.up(playerCount + m_player, fingerFor(arenaCentre.x));
}

void PaddleBot::liftFinger() {
    if (std::exchange(m_fingerDown, false))
        m_game.up(m_player, fingerFor(arenaCentre.x));
}

Vec2 PaddleBot::fingerFor(float metres) const {
    const GameState& state = *GameState::GetInstance();
    const Vec2 screen = m_game.surfaceSize();
    const Vec2 indent = state.uiMetrics().place({0, 0});
    const Vec2 along =
        state.gameMetrics().scale *
        ArenaCoordinatesConvertion::getArenaCoordintae(metres, 0, bottomSide).screenX;
    if (!state.isSplitScreen())
        return {indent.x + along.x, screen.y * fingerDepth};
    if (m_player == playerOne)
        return {screen.x * (1 - fingerDepth), indent.y + along.y};
    return {screen.x * fingerDepth, screen.y + indent.y - along.y};
}

} // namespace quib
