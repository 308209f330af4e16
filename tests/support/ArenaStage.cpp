/*
 * Builds a playable arena without match rules and gives tests the means to fill it. The choices go
 * into GameState first, the settings are read from it, and the world is built on settings, views
 * and event counts, so these must exist before it. A node in the scene then steps the world and
 * the sound in each frame; pausing or unscheduling that node stops play while the scene runs on.
 */
#include "support/ArenaStage.h"

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "match/ViewLayers.h"

namespace quib {

namespace {

// GameState is one shared instance, so defaults are written too, lest the choice of an earlier
// stage remain. Level 0 makes a free game, with 1 as the current level.
void choose(const ArenaOptions& options) {
    GameState& state = *GameState::GetInstance();
    state.setCurrentGameMode(options.level > 0 ? gameMode::adventure : gameMode::freeGames);
    state.setCurrentGameType(options.type);
    state.setCurrentWorld(adventureWorld);
    state.setCurrentLevel(std::max(options.level, 1));
    state.setSplitScreen(options.secondSide != noSide);
    state.setPlayerControlsSide(playerOne, options.firstSide);
    state.setPlayerControlsSide(playerTwo, options.secondSide);
    state.unlockShip(options.paddle);
    state.unlockShip(options.secondPaddle);
    state.setPlayerShip(playerOne, options.paddle);
    state.setPlayerShip(playerTwo, options.secondPaddle);
}

} // namespace

ArenaStage::ArenaStage(const ArenaOptions& options) : Stage(options.engine, options.seed) {
    loadAllSpriteSheets();
    choose(options);
    m_settings.emplace(GameState::GetInstance());

    const std::vector<Node*> layers = addViewLayers(root(), 0);
    m_views.emplace(*layers.front(), layers.size() > 1 ? layers.back() : nullptr);
    m_world = make<PhysicsWorld>(*m_views, *m_settings, m_reported).get();

    m_ticker = root().add<Node>(0);
    m_ticker->schedule(frameInterval, [this](float dt) {
        m_world->Step(dt);
        SoundManager::GetInstance()->tick(dt);
    });
}

void ArenaStage::start() {
    m_world->start();
    frames(1);
}

void ArenaStage::setPaused(bool paused) {
    m_ticker->setPaused(paused);
    if (paused)
        m_world->onPause();
    else
        m_world->onResume();
}

void ArenaStage::restart() {
    // The settings go first, because the world takes its paddles' parameters from them. The ticker
    // is released as well, since the restart may come out of a pause.
    m_settings->restartGame();
    m_world->restartGame();
    m_ticker->setPaused(false);
}

Ball& ArenaStage::addBall(Vec2 point, Vec2 velocity, int toucher) {
    return m_world->spreadBall(toucher,
                               {.position = point, .velocity = velocity, .startSize = 0.75f});
}

void ArenaStage::addCube(Vec2 point, int damageMultiplier) {
    m_world->spawnBoxes({{point.x, point.y, damageMultiplier}});
}

void ArenaStage::addBonus(bonusType kind, Vec2 point) {
    m_world->spawnBonusesMap({{point.x, point.y, BonusSettings::getBonusParameters(kind)}});
}

Ball& ArenaStage::launchBall(int corner) {
    // Cannon and ball get the same options, so that both agree on the one random aim.
    const ballSpawnOptions options = BallSpawn(*m_settings).getCornerSpawnOpt(corner, {});
    m_world->cannonSpawnBall(options);
    return m_world->spawnBall(options, {});
}

Ball& ArenaStage::launchBonus(bonusType kind, int corner, int place) {
    constexpr int centre = 4;
    bonusParam bonus = BonusSettings::getBonusParameters(kind);
    bonus.locationId = place;
    bonus.locationFactorA = 0.5f;
    // Place 4 gets 0.25. Of the others, even ones such as 2 get 0.925 and odd ones such as 3 get
    // 0.4.
    bonus.locationFactorB = place == centre ? 0.25f : place % 2 == 0 ? 0.925f : 0.4f;
    const ballSpawnOptions options = BallSpawn(*m_settings).getCornerSpawnOpt(corner, bonus);
    m_world->setBonusOnField(bonus, options);
    return m_world->spawnBall(options, bonus);
}

} // namespace quib
