/*
 * Owns the Box2D world and the entities that live in it, and runs a match on them. The constructor
 * builds the arena, paddles, ball pool and contact listener in order of need, and `restartGame`
 * brings the same objects back to their first state. In between, other code spawns balls and
 * cubes, moves paddles and asks what is still in play. A match ends in two stages: `gameOverPhysx`
 * stops the counting at once, and `gameOver` shows winners and losers after a delay.
 */
#include "arena/PhysicsWorld.h"

#include "arena/ArenaCorner.h"
#include "arena/ArenaEdge.h"
#include "arena/ArenaOutterEdge.h"
#include "arena/ArenaView.h"
#include "arena/BallsPool.h"
#include "arena/Bonus.h"
#include "arena/Box3d.h"
#include "arena/PhContactListener.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "paddles/Player.h"

#include <algorithm>
#include <box2d/b2_world.h>

namespace quib {

namespace {

constexpr int zOrderInView = 19;
constexpr float gameOverDelay = 2; // seconds

// The side goes last, after the shared arguments. These are taken as lvalue references, so each
// side's object gets the same world and views.
template <class T, class... Arguments>
PerSide<std::unique_ptr<T>> makePerSide(Arguments&... arguments) {
    PerSide<std::unique_ptr<T>> made;
    for (int side = 0; side < sideCount; ++side)
        made[side] = std::make_unique<T>(arguments..., side);
    return made;
}

// The pointers are borrowed from `all`, and dangle once it is cleared.
template <class T>
std::vector<const T*> stillInPlay(const std::vector<std::unique_ptr<T>>& all,
                                  bool (T::*isOutOfGame)() const) {
    std::vector<const T*> inPlay;
    for (const auto& one : all) {
        if (!(*one.*isOutOfGame)())
            inPlay.push_back(one.get());
    }
    return inPlay;
}

} // namespace

// The world comes before the entities, whose bodies are made in it.
PhysicsWorld::PhysicsWorld(const MatchViews& views, const LevelSettings& settings,
                           ArenaEvents& events)
    : m_views(views), m_currentGameType(GameState::GetInstance()->getCurrentGameType()),
      m_dynamicsWorld(std::make_unique<b2World>(b2Vec2_zero)),
      m_arenaView(std::make_unique<ArenaView>(m_views, *m_dynamicsWorld)),
      m_catchers(makePerSide<ArenaOutterEdge>(*m_dynamicsWorld)),
      m_goalLines(makePerSide<ArenaEdge>(m_views, *m_dynamicsWorld)),
      m_cornerCannons(makePerSide<ArenaCorner>(m_views, *m_dynamicsWorld)) {
    // A force lasts for all the sub-steps of its frame.
    m_dynamicsWorld->SetAutoClearForces(false);
    // Each paddle is built with the body of its goal line, so `m_goalLines` has to be filled
    // first.
    createArenaPlayers(settings);
    setUpParticipation();

    // The landing is captured by value, because the action may run after the reference has gone.
    const auto landingCallback = [this](const bonusAsBall& landing) {
        runAction(act::call([this, landing] { ballSpawnedAsBonusLanded(landing); }));
    };
    m_ballsPool = std::make_unique<BallsPool>(
        BallContext{m_views, *m_dynamicsWorld, settings, landingCallback});
    // Made after the paddles, whose restitution it reads in its constructor.
    m_contactListener = std::make_unique<PhContactListener>(*m_arenaView, m_sidePaddles, events);
    m_dynamicsWorld->SetContactListener(m_contactListener.get());
    // In split screen too, this is a child of player one's layer alone, so the world is not run
    // twice a frame.
    m_views[playerOne].layer().addChild(this, zOrderInView);
}

PhysicsWorld::~PhysicsWorld() {
    // Destroying a body ends its contacts, and Box2D reports that to the listener. Without this,
    // entities that go with the members could call into one that is already destroyed.
    m_dynamicsWorld->SetContactListener(nullptr);
}

// Starts a new match with the same world, paddles, lines and cannons; balls, bonuses and cubes go.
// Actions are stopped first, so that nothing left from the last match acts on the new one.
void PhysicsWorld::restartGame() {
    stopAllActions();
    onResume();
    // Read again, since the next match may be of another type, on which `takesPart` depends.
    m_currentGameType = GameState::GetInstance()->getCurrentGameType();
    m_arenaView->restartGame();
    m_contactListener->restartGame();
    m_bonusLocationTaken.reset();
    // Kind by kind, as the world was built.
    for (const auto& goalLine : m_goalLines)
        goalLine->restartGame();
    for (const auto& cannon : m_cornerCannons)
        cannon->restartGame();
    for (const auto& paddle : m_sidePaddles)
        paddle->restartGame();
    for (const auto& catcher : m_catchers)
        catcher->restartGame();
    // Deleting a ball changes the list, so the front is fetched anew each time and no iterator is
    // kept.
    while (!balls().empty())
        m_ballsPool->deleteObject(*balls().front());
    m_fieldBonuses.clear();
    m_fieldCubes.clear();
    // Comes after the paddles and goal lines have restarted, which would otherwise undo it.
    setUpParticipation();
}

void PhysicsWorld::startShowTheSideId(int side) {
    // The bottom side's turn doubles as the signal to the paddles of every side, so it should come
    // once in each introduction.
    if (side == bottomSide) {
        for (const auto& paddle : m_sidePaddles)
            paddle->onStartAnimation();
    }
    m_arenaView->startShowTheSideId(side);
    m_goalLines[side]->startShowTheSideId();
    if (takesPart(side))
        m_sidePaddles[side]->startAnimation();
}

void PhysicsWorld::removePlayersIcons() {
    for (const auto& paddle : m_sidePaddles)
        paddle->removeStartIcon();
}

void PhysicsWorld::start() {
    for (int side = 0; side < sideCount; ++side) {
        m_sidePaddles[side]->startGame();
        m_goalLines[side]->start();
    }
}

void PhysicsWorld::setPlayerIDoutOfGame(int side) {
    // A side goes out once. A second call must not start the change of its goal line again.
    if (m_sidePaddles[side]->isPlayerOutOfGame())
        return;
    m_sidePaddles[side]->setPlayerisOutOfGame();
    m_goalLines[side]->setPrepareToBeActive();
}

void PhysicsWorld::stopCountingBallsAsGoals() {
    m_contactListener->stopCountingBallsAsGoals();
}

// Goals and cube damage stop now, while the bodies go on moving for two seconds until `gameOver`.
void PhysicsWorld::gameOverPhysx() {
    stopCountingBallsAsGoals();
    for (const auto& cube : m_fieldCubes)
        cube->gameOverPhysx();
    runAfter(gameOverDelay, [this] { gameOver(); });
}

void PhysicsWorld::fireCannonConfetti(int corner) {
    m_cornerCannons[corner]->animateWinSalute();
    // The confetti waits 0.4575 s, until the cannon has shown its straight frame.
    runAfter(CannonAnimation::riseSeconds,
             [this, corner] { m_cornerCannons[corner]->readyToSpawnConfetti(); });
}

bool PhysicsWorld::isCannonBusy(int corner) const {
    return m_cornerCannons[corner]->isBusy();
}

bool PhysicsWorld::isCannonActivated(int corner) const {
    return m_cornerCannons[corner]->isActivated();
}

// Hands the order to the cannon, which has to get into position. `spawnBall` is the later step
// that puts the ball into play.
void PhysicsWorld::cannonSpawnBall(const ballSpawnOptions& options) {
    m_cornerCannons[options.cornerId]->spawnBall(options);
}

Ball& PhysicsWorld::spawnBall(const ballSpawnOptions& options, const bonusParam& bonus) {
    Ball& ball = m_ballsPool->createNewObject();
    ball.cornerLaunchBall(options, bonus);
    SoundManager::GetInstance()->onBallSpawned();
    // Told last, when the ball has been launched, so that the cannon can go on from there.
    m_cornerCannons[options.cornerId]->onBallSpawnDone();
    return ball;
}

// Puts a ball into play for an owner without a cannon, so no cannon is told and no spawn sound is
// played here.
Ball& PhysicsWorld::spreadBall(int owner, const ballSpawnOptions& options) {
    Ball& ball = m_ballsPool->createNewObject();
    ball.spreadBall(owner, options);
    return ball;
}

void PhysicsWorld::spawnBoxes(const std::vector<boxSpawnTicket>& tickets) {
    for (const boxSpawnTicket& ticket : tickets)
        m_fieldCubes.push_back(std::make_unique<Box3d>(m_views, ticket, *m_dynamicsWorld));
    // Each view has its own depth order, so the cubes are sorted and attached once for each view.
    // Cubes from earlier calls are included, since new ones may belong between them. The vector is
    // left in the order of the last view.
    for (int view = 0; view < m_views.count(); ++view) {
        std::ranges::stable_sort(m_fieldCubes, [view](const auto& cube, const auto& other) {
            return cube->compareByViewPortOrder(*other, view);
        });
        for (const auto& cube : m_fieldCubes)
            cube->attachBoxForView(view);
    }
}

void PhysicsWorld::movePlayerTo(int side, float position) {
    Player& paddle = *m_sidePaddles[side];
    // Input is ignored for a side that the computer plays, so that the two don't pull at one
    // paddle.
    if (!paddle.isPlayerOutOfGame() && !paddle.isAIcontrolled())
        paddle.movePlayerTo(position);
}

void PhysicsWorld::clickPlayerFeature(int side) {
    if (!m_sidePaddles[side]->isPlayerOutOfGame())
        m_sidePaddles[side]->clickPlayerFeature();
}

void PhysicsWorld::setPlayerSidePaddle(int side, int paddleIndex) {
    m_sidePaddles[side]->setPaddleIndex(paddleIndex);
}

// Counts the balls that each side has lost, so a lower number is better.
playersScore PhysicsWorld::getPlayersScores() const {
    playersScore conceded{};
    for (int side = 0; side < sideCount; ++side)
        conceded[side] = m_catchers[side]->getNumberOfLodtBalls();
    return conceded;
}

int PhysicsWorld::getNumOfActiveBalls() const {
    return m_arenaView->getNumOfBallsInArene();
}

int PhysicsWorld::getNumOfActiveBoxes() const {
    return m_arenaView->getNumOfBoxesInArene();
}

const std::vector<Ball*>& PhysicsWorld::balls() const {
    return m_ballsPool->ballsInPlay();
}

std::vector<const Bonus*> PhysicsWorld::bonuses() const {
    return stillInPlay(m_fieldBonuses, &Bonus::isBonusOutOfGame);
}

std::vector<const Box3d*> PhysicsWorld::cubes() const {
    return stillInPlay(m_fieldCubes, &Box3d::isBoxOutOfGame);
}

void PhysicsWorld::createArenaPlayers(const LevelSettings& settings) {
    for (int side = 0; side < sideCount; ++side) {
        m_sidePaddles[side] = std::make_unique<Player>(
            m_views, *m_dynamicsWorld, m_goalLines[side]->getEdgeBody(), side, settings);
    }
}

// Sides that sit out get the same goal line treatment as a side that loses during play. The others
// are left as they are, so their paddles must be in their starting state.
void PhysicsWorld::setUpParticipation() {
    for (int side = 0; side < sideCount; ++side) {
        if (takesPart(side))
            continue;
        m_sidePaddles[side]->setPlayerNotPlaying();
        m_goalLines[side]->setPrepareToBeActive();
    }
}

bool PhysicsWorld::takesPart(int side) const {
    // One human against cubes or time plays at the bottom, and a duel adds the top. Other game
    // types use every side.
    switch (m_currentGameType) {
    case gameType::breakoutCubes:
    case gameType::survival:
        return side == bottomSide;
    case gameType::duel:
        return side == bottomSide || side == topSide;
    default:
        return true;
    }
}

void PhysicsWorld::setEntitiesPaused(bool paused) {
    // A generic lambda, so entities of unrelated classes can be told as long as they have
    // `onPause` and `onResume`.
    const auto tell = [paused](auto& entity) { paused ? entity.onPause() : entity.onResume(); };
    tell(*m_arenaView);
    for (int side = 0; side < sideCount; ++side) {
        tell(*m_goalLines[side]);
        tell(*m_sidePaddles[side]);
    }
    // What has lost its body plays its end out.
    for (b2Body* body = m_dynamicsWorld->GetBodyList(); body; body = body->GetNext()) {
        if (auto* cube = entityAs<Box3d>(entityOf(*body)))
            tell(*cube);
        else if (auto* bonus = entityAs<Bonus>(entityOf(*body)))
            tell(*bonus);
    }
}

void PhysicsWorld::gameOver() {
    // When the player has lost to the cubes, one cube that is still standing celebrates. With none
    // left there is nothing to animate.
    if (m_currentGameType == gameType::breakoutCubes &&
        m_sidePaddles[bottomSide]->isPlayerOutOfGame()) {
        const auto survivor = std::ranges::find(m_fieldCubes, false, &Box3d::isBoxOutOfGame);
        if (survivor != m_fieldCubes.end())
            (*survivor)->winnerAnimation();
    }
    // Whoever is not out by now counts as a winner, so several sides can win. Sides that sat out
    // were marked by `setPlayerNotPlaying`.
    for (int side = 0; side < sideCount; ++side) {
        if (m_sidePaddles[side]->isPlayerOutOfGame())
            m_goalLines[side]->openWallAfterGameOver();
        else
            m_sidePaddles[side]->setPlayerWinner();
    }
    for (const auto& cannon : m_cornerCannons)
        cannon->onCannonDeactivation();
    // Destroys the bonuses with their bodies, so this must run outside the physics step.
    m_fieldBonuses.clear();
    for (const auto& goalLine : m_goalLines)
        goalLine->cancelEdgeProtection();
}

} // namespace quib
