/*
 * Holds a snapshot of a match that can be kept and compared after the match has moved on. The
 * constructor fills it in one go, and nothing in it points back into the match.
 */
#pragma once

#include "core/BonusSettings.h"
#include "core/GameTypes.h"
#include "core/Sides.h"
#include "engine/Geometry.h"
#include "match/HelloWorld.h"

#include <vector>

namespace quib {

/// A match at one moment, as plain values. Lengths are metres.
struct MatchReport {
    struct PaddleState {
        int kind;
        Vec2 position;
        bool out;
        bool frozen;
        float energy;

        bool operator==(const PaddleState&) const = default;
    };

    struct BallState {
        Vec2 position;
        Vec2 velocity;
        bool landed;
        int toucher;
        int holder;

        bool operator==(const BallState&) const = default;
    };

    struct BonusState {
        bonusType kind;
        Vec2 position;

        bool operator==(const BonusState&) const = default;
    };

    explicit MatchReport(const HelloWorld& match);
    // Compares member by member, floats without any tolerance and the lists in order, so two
    // reports are equal only if the matches agree exactly.
    bool operator==(const MatchReport&) const = default;

    matchState state;
    gameType type;
    int level;
    int winner;
    PerSide<int> conceded;
    PerSide<PaddleState> paddles{};
    // Those in play.
    int cubes;
    std::vector<BallState> balls;
    std::vector<BonusState> bonuses;
};

} // namespace quib
