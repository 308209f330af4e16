/*
 * Tables fix which sides share a stock of lives in each game type, and the functions here read
 * them to find the lives left and the winner. `decideWinner` takes the first entry as player one
 * and the last as the rival, except in a free for all, which is decided from the sides still in.
 * An empty result means that the match goes on.
 */
#include "match/Contenders.h"

#include "core/LevelSettings.h"

#include <algorithm>

namespace quib {
namespace {

constexpr Contender alone(int side) {
    return {side, side, side, side};
}

constexpr Contender team(int number, int slot, int firstSide, int lastSide) {
    return {number, slot, firstSide, lastSide, true};
}

constexpr Contender solo[] = {alone(bottomSide)};
constexpr Contender duel[] = {alone(bottomSide), alone(topSide)};
constexpr Contender freeForAll[] = {alone(bottomSide), alone(rightSide), alone(topSide),
                                    alone(leftSide)};
constexpr Contender twoAgainstTwo[] = {team(0, bottomSide, bottomSide, rightSide),
                                       team(1, topSide, topSide, leftSide)};
constexpr Contender oneAgainstThree[] = {team(0, bottomSide, bottomSide, bottomSide),
                                         team(1, topSide, rightSide, leftSide)};

std::optional<int> decideFreeForAll(const Standing& standing) {
    const auto sidesIn = std::ranges::count(standing.out, false);
    if (sidesIn == 0)
        return rightSide; // the last two went out in the same frame
    // The index of the one side not yet out is also its id.
    if (sidesIn == 1)
        return static_cast<int>(std::ranges::find(standing.out, false) - standing.out.begin());

    for (int side = 0; side < sideCount; ++side)
        if (standing.human[side] && !standing.out[side])
            return std::nullopt;
    return noWinner;
}

} // namespace

int Contender::startLives(const LevelSettings& settings) const {
    return isTeam ? settings.getTeamLifes(id) : settings.getPlayerLifes(id);
}

int Contender::livesLeft(const LevelSettings& settings, const PerSide<int>& conceded) const {
    int lives = startLives(settings);
    // Both ends are included, so a lone side runs the loop once. A team that starts with 5 lives
    // and concedes 2 and 4 on its two sides gets -1.
    for (int side = firstSide; side <= lastSide; ++side)
        lives -= conceded[side];
    return lives;
}

std::span<const Contender> contendersOf(gameType type) {
    switch (type) {
    case gameType::duel:
        return duel;
    case gameType::freeForAll:
        return freeForAll;
    case gameType::teamsMatch:
        return twoAgainstTwo;
    case gameType::oneAgainstAll:
        return oneAgainstThree;
    case gameType::breakoutCubes:
    case gameType::survival:
        break;
    }
    return solo;
}

std::optional<int> decideWinner(gameType type, const Standing& standing) {
    if (type == gameType::freeForAll)
        return decideFreeForAll(standing);

    const std::span<const Contender> contenders = contendersOf(type);
    const bool hasRival = contenders.size() > 1;
    // Player one's last life outweighs a win in the same frame.
    if (standing.out[bottomSide])
        return hasRival ? contenders.back().id : topSide;
    // A rival team is judged by its first side alone, so `out` must be set there once the team's
    // lives are gone. Without a rival, only the goal can win the match.
    if (hasRival ? standing.out[contenders.back().firstSide] : standing.goalReached)
        return playerOneWins;
    return std::nullopt;
}

} // namespace quib
