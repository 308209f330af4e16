/*
 * Decides when balls and bonuses enter the arena, and from which cannon. Balls follow a beat
 * scheduled by `start`, while bonuses follow the time that is fed to `updateBonusSpawnLogic`. Both
 * end in `loadCannon`, which notes the cannon used and releases the ball after the time the cannon
 * takes to rise. `initState` has to come first, as it sets the number of cannons and the bonus
 * chooser and cancels what an earlier match left pending.
 */
#include "match/Launcher.h"

#include "arena/Ball.h"
#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace quib {
namespace {

constexpr int nearCannonCount = 2;

// In seconds.
constexpr float beat = 0.5f;
constexpr float cannonRiseTime = 1.5f;
constexpr float firstBonusDelay = 8;
constexpr float extraDelayAfterBonusMap = 6;
constexpr float bonusRetryDelay = 1;
constexpr int leastBonusDelay = 5;
constexpr int bonusDelaySpread = 10;

/// Such a ball may pass between two walls for ever. One that grazes a cube can leave it so.
bool goesStraightAcross(const Ball* ball) {
    constexpr float leastDrift = 0.05f; // m/s
    const Vec2 velocity = ball->velocity();
    // A ball held by a magnet does not count. One moving at (3, 0.02) does, and so does one at
    // rest.
    return ball->magnetHolder() == noSide &&
           std::min(std::abs(velocity.x), std::abs(velocity.y)) < leastDrift;
}

} // namespace

Launcher::Launcher(PhysicsWorld& world, const LevelSettings& settings)
    : m_world(world), m_settings(settings), m_ballSpawn(settings) {}

void Launcher::initState() {
    stopAllActions();
    unschedule();
    setPaused(false);

    const GameState& state = *GameState::GetInstance();
    const bool breakout = state.getCurrentGameType() == gameType::breakoutCubes;
    m_bonusChooser = BonusChooser(state.getCurrentGameMode(), state.getCurrentGameType(),
                                  m_settings.getAllowedBonuses());
    // Breakout uses cannons 0 and 1 only. The count must be at least 2 for `drawOtherCannon` to
    // come to an end.
    m_cannonCount = breakout ? nearCannonCount : sideCount;
    m_lastCannon = 0;
    m_beatsToSkip = 0;
    m_bonusTimer = 0;
    m_nextBonusDelay = firstBonusDelay;

    const bool hasCubes = breakout || m_settings.isExtraBoxesOnArena();
    // A map of bonuses is laid out only where there are no cubes, and not before the first call of
    // `updateBonusSpawnLogic`.
    m_bonusMapPending = !hasCubes && m_settings.isExtraBonusesOnArena();
    if (hasCubes)
        m_world.spawnBoxes(m_settings.getBoxMap());
}

void Launcher::start() {
    schedule(beat, [this](float) { spawnNewBall(); });
}

void Launcher::spawnNewBall() {
    // An interval of 3 skips three beats and fires on the fourth, so launches are 2 seconds apart.
    // An interval of 0 fires on each beat.
    if (m_beatsToSkip-- > 0)
        return;
    // Set before the checks below, so a full arena or a busy cannon also costs the whole interval.
    m_beatsToSkip = m_settings.getBallSpawnStepInterval();

    const int room = roomForBalls();
    // With room for just one ball, the first launch uses it up, and the extra ball of the two
    // modes below is left out.
    if (room <= 0 || !launchBall(chooseCannon()) || room == 1)
        return;
    if (m_settings.isSpawnOneByOne())
        runAfter(beat, [this] { spawnOneMoreNewBall(); });
    // The launch above has updated `m_lastCannon`, so this one comes from a different cannon.
    if (m_settings.isSpawnDouble())
        launchBall(drawOtherCannon());
}

int Launcher::roomForBalls() const {
    // With a limit of 3 and 3 active balls the room is 0, and it becomes 1 only if every ball goes
    // straight across. That condition also holds when there are no balls at all.
    const int room = m_settings.getMaxNumOfBallsOnArena() - m_world.getNumOfActiveBalls();
    // An arena full of balls that nobody can reach would stall the match, so it gets one more.
    return room <= 0 && std::ranges::all_of(m_world.balls(), goesStraightAcross) ? 1 : room;
}

void Launcher::spawnOneMoreNewBall() {
    launchBall(chooseCannon());
}

bool Launcher::launchBall(int cannon) {
    if (m_world.isCannonBusy(cannon))
        return false;
    const bonusParam noBonus;
    m_world.cannonSpawnBall(loadCannon(cannon, noBonus));
    return true;
}

void Launcher::updateBonusSpawnLogic(float dt) {
    m_bonusTimer += dt;
    // The flag is cleared as it is read, so the map is laid out once per match.
    if (std::exchange(m_bonusMapPending, false)) {
        m_world.spawnBonusesMap(m_settings.getBonusMap());
        // Starting below zero puts the first single bonus off to 6 + 8 = 14 seconds after the map.
        m_bonusTimer = -extraDelayAfterBonusMap;
    }
    if (m_bonusTimer <= m_nextBonusDelay)
        return;
    m_bonusTimer = 0;
    // A bonus that was sent is followed by a wait of 5 to 14 whole seconds. If the cannon was busy
    // or no bonus could be chosen, the next try comes after 1 second.
    m_nextBonusDelay = spawnBonusRegular()
                           ? static_cast<float>(leastBonusDelay + randomBelow(bonusDelaySpread))
                           : bonusRetryDelay;
}

bool Launcher::spawnBonusRegular() {
    const int cannon = chooseCannon();
    if (m_world.isCannonBusy(cannon))
        return false;
    const auto isFree = [this](int place) { return m_world.isBonusLocationIdAvailable(place); };
    const auto bonus = m_bonusChooser.choose({cannon, canPlusLifeBeSpawned(), isFree});
    if (!bonus)
        return false;
    m_world.setBonusOnField(*bonus, loadCannon(cannon, *bonus));
    return true;
}

ballSpawnOptions Launcher::loadCannon(int cannon, const bonusParam& bonus) {
    m_lastCannon = cannon;
    const BallSpawnTicket ticket{m_ballSpawn.getCornerSpawnOpt(cannon, bonus), bonus};
    // The ticket is captured by value, because `bonus` may be gone when this runs 1.5 seconds
    // later. The caller gets the same options, so the cannon and its ball agree.
    runAfter(cannonRiseTime, [this, ticket] { spawnBallNumber(ticket); });
    return ticket.options;
}

void Launcher::spawnBallNumber(const BallSpawnTicket& ticket) {
    m_world.spawnBall(ticket.options, ticket.bonus);
}

int Launcher::chooseCannon() const {
    // Each cannon gets its turn before any fires again.
    return isAllCannonsActivated() ? drawOtherCannon() : getNextNonactivatedCannonId();
}

bool Launcher::isAllCannonsActivated() const {
    for (int cannon = 0; cannon < m_cannonCount; ++cannon)
        if (!m_world.isCannonActivated(cannon))
            return false;
    return true;
}

int Launcher::getNextNonactivatedCannonId() const {
    // Gathers the unused cannons at the front: if 0 and 2 have fired, it holds 1 and 3 and the
    // count is 2. At least one must be left, which `chooseCannon` checks first.
    PerSide<int> unused{};
    int unusedCount = 0;
    for (int cannon = 0; cannon < m_cannonCount; ++cannon)
        if (!m_world.isCannonActivated(cannon))
            unused[unusedCount++] = cannon;
    return unused[randomBelow(unusedCount)];
}

int Launcher::drawOtherCannon() const {
    int cannon = m_lastCannon;
    // Draws again until the cannon differs from the last one. With two cannons this simply
    // alternates between them.
    while (cannon == m_lastCannon)
        cannon = randomBelow(m_cannonCount);
    return cannon;
}

bool Launcher::canPlusLifeBeSpawned() const {
    // An extra life is on offer only once a side steered by a player has conceded a ball. Losses
    // of the autopilots do not count.
    const playersScore conceded = m_world.getPlayersScores();
    for (int side = 0; side < sideCount; ++side)
        if (conceded[side] > 0 && GameState::GetInstance()->isPaddleControlledByPlayer(side))
            return true;
    return false;
}

} // namespace quib
