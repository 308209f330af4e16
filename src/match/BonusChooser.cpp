#include "match/BonusChooser.h"

#include "core/Random.h"
#include "core/Sides.h"

#include <span>

namespace quib {
namespace {

// The landing places are a grid of three by three, counted row by row from the near left.
constexpr int centre = 4;

/// By cannon, in order of preference: its far side of the arena.
constexpr int landingPlaces[sideCount][4] = {
    {3, 6, 7, centre}, {5, 7, 8, centre}, {1, 2, 5, centre}, {0, 1, 3, centre}};
/// The same in breakout cubes, where only the near cannons fire, over the cubes.
constexpr int landingPlacesBehindCubes[][2] = {{6, 7}, {7, 8}};

// How the ball that carries a bonus falls from its apex: its speed, and its pace by landing place.
constexpr float descentSpeed = 0.5f;
constexpr float descentPace[] = {0.925f, 0.4f, 0.925f, 0.4f, 0.25f, 0.4f, 0.925f, 0.4f, 0.925f};

/// The draws from the level's own kinds before the launch is given up.
constexpr int maxDraws = 4;

/// The die for the kinds that every level may get.
enum class Stock { life, wall, special, reward };
constexpr Stock stockDie[] = {Stock::life,    Stock::wall, Stock::life,
                              Stock::special, Stock::life, Stock::reward};

} // namespace

BonusChooser::BonusChooser(gameMode mode, gameType type, std::vector<bonusType> allowedKinds)
    : m_mode(mode), m_type(type), m_allowedKinds(std::move(allowedKinds)) {}

std::optional<bonusParam> BonusChooser::choose(const Situation& situation) {
    const bonusType kind = getNextBonusToSpawnType(situation.canPlusLifeBeSpawned);
    if (kind == bonusType::none)
        return std::nullopt;

    bonusParam bonus = BonusSettings::getBonusParameters(kind);
    std::optional<int> location;
    if (bonus.centreOnly && m_type != gameType::breakoutCubes) {
        if (situation.isLocationFree(centre))
            location = centre;
        else // no stock kind needs the centre
            bonus =
                BonusSettings::getBonusParameters(drawStockKind(situation.canPlusLifeBeSpawned));
    }
    if (!location)
        location = getBonusSpawnAvailableLocation(situation);
    if (!location)
        return std::nullopt;

    bonus.locationId = *location;
    bonus.locationFactorA = descentSpeed;
    bonus.locationFactorB = descentPace[*location];
    // A level's only kind must be allowed to follow itself.
    m_lastKind = m_allowedKinds.size() > 1 ? bonus.type : bonusType::none;
    return bonus;
}

bonusType BonusChooser::getNextBonusToSpawnType(bool extraLifeAllowed) const {
    const bool lastWasRelief =
        m_lastKind == bonusType::extraLife || m_lastKind == bonusType::wallProtection;
    if (m_type == gameType::survival && !lastWasRelief)
        return drawStockKind(extraLifeAllowed);
    return drawAllowedKind(extraLifeAllowed);
}

bonusType BonusChooser::drawAllowedKind(bool extraLifeAllowed) const {
    for (int draw = 0; draw < maxDraws && !m_allowedKinds.empty(); ++draw) {
        const bonusType kind = randomEntry(m_allowedKinds);
        if (kind != m_lastKind && (kind != bonusType::extraLife || extraLifeAllowed))
            return kind;
    }
    return bonusType::none;
}

bonusType BonusChooser::drawStockKind(bool extraLifeAllowed) const {
    // Free games have no coins.
    const bool adventure = m_mode == gameMode::adventure;
    const bonusType reward = adventure ? bonusType::coins : bonusType::wallProtection;
    const bonusType special = m_type == gameType::breakoutCubes ? bonusType::cubeBlast
                              : m_type == gameType::survival    ? reward
                                                                : bonusType::frozenEnemies;
    switch (randomEntry(stockDie)) {
    case Stock::wall:
        return bonusType::wallProtection;
    case Stock::special:
        return special;
    case Stock::reward:
        return reward;
    case Stock::life:
        break;
    }
    if (extraLifeAllowed)
        return bonusType::extraLife;
    return adventure ? reward : special;
}

std::optional<int> BonusChooser::getBonusSpawnAvailableLocation(const Situation& situation) const {
    std::span<const int> places = landingPlaces[situation.cannon];
    if (m_type == gameType::breakoutCubes)
        places = landingPlacesBehindCubes[situation.cannon];

    for (const int place : places)
        if (situation.isLocationFree(place))
            return place;
    return std::nullopt;
}

} // namespace quib
