#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quib {

class LevelSettings;

/// What a won adventure level brings on top of the coins earned in play.
struct Award {
    struct Prize {
        std::string_view title;
        int coins = 0;
    };

    std::vector<Prize> prizes;
    int livesLeft = 0;
    int coinsPerLife = 0;

    int total() const;
};

/// How a match ended for player one.
struct MatchResult {
    bool won = false;
    int livesLeft = 0;
    int coinsEarned = 0; ///< In play. They are forfeit unless the match is won.
};

/// Stores the progress and the coins of a match that has just ended, and reports it.
///
/// All is final when it returns, so showing the award may be skipped or cut off at no loss.
/// Only a won adventure level has an award.
std::optional<Award> settleMatch(const LevelSettings& settings, const MatchResult& result);

} // namespace quib
