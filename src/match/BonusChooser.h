#pragma once

#include "core/BonusSettings.h"
#include "core/GameTypes.h"

#include <functional>
#include <optional>
#include <vector>

namespace quib {

/// Decides which bonus a cannon launches next, and where it is to land.
class BonusChooser {
public:
    /// What the choice depends on at the moment of a launch.
    struct Situation {
        int cannon = 0;
        bool canPlusLifeBeSpawned = false;
        std::function<bool(int)> isLocationFree;
    };

    BonusChooser() = default;
    BonusChooser(gameMode mode, gameType type, std::vector<bonusType> allowedKinds);

    /// The bonus with its landing place, which then counts as launched. Empty where no kind or
    /// no place is to be had.
    std::optional<bonusParam> choose(const Situation& situation);

private:
    bonusType getNextBonusToSpawnType(bool extraLifeAllowed) const;
    bonusType drawAllowedKind(bool extraLifeAllowed) const;
    bonusType drawStockKind(bool extraLifeAllowed) const;
    std::optional<int> getBonusSpawnAvailableLocation(const Situation& situation) const;

    gameMode m_mode = gameMode::freeGames;
    gameType m_type = gameType::freeForAll;
    std::vector<bonusType> m_allowedKinds;
    bonusType m_lastKind = bonusType::none;
};

} // namespace quib
