/*
 * Leads a match from the loading screen through the countdown, an optional tutorial and play to
 * the award and the after-game menu. `tick` moves the world and the rules each frame and notices
 * the end of the game, while delays and callbacks from the countdown, the award and the menu
 * trigger the other transitions. `m_state` decides which of these may act. A restart returns to
 * the first state with the same objects, after clearing whatever is still scheduled.
 */
#include "match/HelloWorld.h"

#include "arena/PhysicsWorld.h"
#include "bridge/MyAdsController.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SceneStack.h"
#include "match/BeforeGame.h"
#include "match/BeforeGameCountdown.h"
#include "match/LivesDisplay.h"
#include "match/ScoreHud.h"
#include "match/ScoreManager.h"
#include "match/Tutorial.h"
#include "paddles/MoveJoystic.h"
#include "ui/ContextMenu.h"

#include <algorithm>

namespace quib {
namespace {

// In seconds.
constexpr float countdownDelay = 0.5f;
constexpr float pauseButtonFadeTime = 0.85f;
constexpr float awardDelay = 4;
constexpr float retypeDelay = 0.075f;

/// Within the countdown's batch.
constexpr int tutorialZ = 17;

} // namespace

Ref<Scene> HelloWorld::scene() {
    return make<HelloWorld>();
}

HelloWorld* HelloWorld::current() {
    auto* match = dynamic_cast<HelloWorld*>(Engine::get().scenes().running());
    // The cast gives null while another kind of scene is running, and `m_loaded` keeps callers
    // away from parts that loading has yet to create.
    return match && match->m_loaded ? match : nullptr;
}

HelloWorld::HelloWorld() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
    GameState::GetInstance()->registerOnBackgroundListener(this);
    startLoading();
}

HelloWorld::~HelloWorld() {
    GameState::GetInstance()->unregisterOnBackgroundListener(this);
}

void HelloWorld::hideBeforeGame() {
    m_state = matchState::countdown;
    MyAdsController::GetInstance()->hideAds();
    m_hud->lives().beforeGameGone();
    // `m_loadingScreen` still holds a reference, so `restartCallback` can add the same screen
    // again.
    m_loadingScreen->removeFromParent();
    setViewsVisible(true);
    runAfter(countdownDelay, [this] { countdownStartAction(); });
}

/// The loading screen covers the views, so drawing them beneath it would only cost time.
void HelloWorld::setViewsVisible(bool visible) {
    for (const MatchView& view : *m_views)
        view.layer().setVisible(visible);
}

void HelloWorld::countdownStartAction() {
    // With a tutorial to come, the joysticks and the pause button wait for the end of the
    // countdown. Otherwise the joysticks start along with it, and only the button waits.
    if (Tutorial::needToShowGeneralTutorial()) {
        m_countdown->startCountDownAction([this] { tutoStartAction(); });
    } else {
        m_countdown->startCountDownAction([this] {
            fadeInPauseButton();
            gameStartAction();
        });
        std::ranges::for_each(m_joysticks, &MoveJoystic::start);
    }
    // Ticking begins with the countdown in both cases, so the world already steps before
    // `gameStartAction` starts the rules.
    schedule(frameInterval, [this](float dt) { tick(dt); });
}

void HelloWorld::tutoStartAction() {
    m_state = matchState::tutorial;
    fadeInPauseButton();
    std::ranges::for_each(m_joysticks, &MoveJoystic::start);
    GameState::GetInstance()->setTutorialPageShown();
    m_tutorial = (*m_views)[playerOne].batch(Batch::countdown).add<Tutorial>(tutorialZ);
}

void HelloWorld::removeTutorial() {
    m_tutorial->removeFromParent();
    // The tree was what held the tutorial, so the plain pointer must not be kept after the
    // removal.
    m_tutorial = nullptr;
    gameStartAction();
}

void HelloWorld::gameStartAction() {
    m_state = matchState::playing;
    m_rules->start();
    m_pauseButton->setEnabled(true);
}

void HelloWorld::fadeInPauseButton() {
    m_pauseButton->setVisible(true);
    m_pauseButton->setOpacity(0);
    m_pauseButton->runAction(act::fadeIn(pauseButtonFadeTime));
}

void HelloWorld::tick(float dt) {
    if (m_state == matchState::paused)
        return;
    // Paddle targets are set before the step, so that it works with this frame's touches. The
    // rules come after it and see its outcome.
    for (int player = 0; player < m_views->count(); ++player)
        m_world->movePlayerTo((*m_views)[player].viewerSide(),
                              m_joysticks[player]->getTouchPosition());
    m_world->Step(dt);
    m_rules->tick(dt);
    SoundManager::GetInstance()->tick(dt);
    // Ticks go on after the match is decided, and the state check keeps `gameOver` from running
    // again on each of them.
    if (m_state == matchState::playing && m_rules->isGameOver())
        gameOver();
}

void HelloWorld::onPause() {
    m_state = matchState::paused;
    openOverlay(contextMenuState::pause, false);
    m_world->onPause();
    m_rules->onPause();
    std::ranges::for_each(m_joysticks, &MoveJoystic::onPause);
    m_pauseButton->setVisible(false);
    showBanner();
}

void HelloWorld::onResume() {
    m_state = matchState::playing;
    closeOverlay();
    std::ranges::for_each(m_joysticks, &MoveJoystic::onResume);
    m_pauseButton->setVisible(true);
    m_world->onResume();
    m_rules->onResume();
    MyAdsController::GetInstance()->hideAds();
}

void HelloWorld::gameOver() {
    m_state = matchState::gameOver;
    m_pauseButton->setVisible(false);
    m_world->stopCountingBallsAsGoals();
    // The autopilots play on until the award, for no score.
    if (isWinnerHuman())
        endPlay();

    const bool won = m_rules->getWinner() == playerOneWins;
    // Only a win by player one, or by that player's team, brings lives into the award. Any other
    // result passes 0.
    const int lives = won ? m_rules->getWinnerLifesLeft() : 0;
    m_overlay->setPlayersLifesLeft(lives, won);
    m_hud->prepareScoreAwardAnimation(lives, won);
    runAfter(awardDelay, [this] { onScore(); });
}

bool HelloWorld::isWinnerHuman() const {
    // The winner's id is compared with the side of each view, so neither an autopilot's side nor
    // `noWinner` counts as human.
    return std::ranges::count(*m_views, m_rules->getWinner(), &MatchView::viewerSide) > 0;
}

void HelloWorld::endPlay() {
    m_rules->theGameOver();
    m_world->gameOverPhysx();
}

void HelloWorld::onScore() {
    m_state = matchState::award;
    // The opposite of the check in `gameOver`, so play is ended once, either there or here.
    if (!isWinnerHuman())
        endPlay();
    showBanner();
    m_hud->startScoreAwardAnimation();
}

void HelloWorld::cannonWinAnimation(int corner) {
    m_world->fireCannonConfetti(corner);
}

void HelloWorld::gameOverShowAfterGameScene() {
    if (m_state != matchState::award)
        return; // a skipped award may ask more than once
    m_state = matchState::afterGame;
    std::ranges::for_each(m_joysticks, &MoveJoystic::gameOver);
    openOverlay(contextMenuState::afterGame, m_rules->getWinner() == playerOneWins);
}

void HelloWorld::openOverlay(contextMenuState menu, bool won) {
    // `m_overlay` keeps the menu alive between showings. It is added to the tree here and taken
    // out in `closeOverlay`.
    addChild(m_overlay, overlayZ);
    m_overlay->onEnterAlt(menu, won);
}

void HelloWorld::closeOverlay() {
    m_overlay->onExitAlt();
    m_overlay->removeFromParent();
}

void HelloWorld::continusCallback(continueMode mode) {
    if (mode == continueMode::resume && m_state == matchState::paused) {
        onResume();
    } else if (mode == continueMode::nextLevel) {
        // Stored before the restart, so that the new match is set up for the following level: from
        // level 4 this stores 5.
        GameState::GetInstance()->setCurrentLevel(m_levelSettings->getCurrentLevel() + 1);
        restartCallback();
    }
}

void HelloWorld::restartCallback() {
    GameState& state = *GameState::GetInstance();
    state.startNewGame();
    if (state.isNeedToShowFullScreenAdsAfterNextLevelStart())
        MyAdsController::GetInstance()->showFullScreenAds();
    closeOverlay();

    m_state = matchState::beforeGame;
    // Keys and taps stay shut out until `allowStart`. The pending key lock is cancelled below, so
    // it cannot open the keys early.
    m_keysReady = false;
    m_startAllowed = false;
    // Ends the frame ticks of the last match. `countdownStartAction` schedules them anew for the
    // next one.
    unschedule();
    stopAllActions(); // the last match's key lock, confetti and hand-over

    m_levelSettings->restartGame();
    m_loadingScreen->restartGame();
    addChild(m_loadingScreen, loadingScreenZ);
    setViewsVisible(false);
    // Has to follow `stopAllActions`, which would cancel this delay as well. The reset itself
    // comes 0.075 + 0.75 = 0.825 seconds from here, once the instructions are typed.
    runAfter(retypeDelay, [this] { restartGame(); });
}

void HelloWorld::restartGame() {
    typeInstructions();
    runAfter(typingTime, [this] { restartGameStepTwo(); });
}

// The parts are reset while the loading screen covers the views. Allowing the start comes last, so
// that no tap can begin a match that is only half reset.
void HelloWorld::restartGameStepTwo() {
    m_world->restartGame();
    m_hud->restartGame();
    m_rules->restartGame();
    m_overlay->restartGame();
    allowStart();
}

void HelloWorld::exitCallback() {
    GameState& state = *GameState::GetInstance();
    state.startNewGame();
    if (state.isNeedToShowFullScreenAdsAfterGamePlayExit())
        MyAdsController::GetInstance()->showFullScreenAds();
    Engine::get().scenes().pop();
}

void HelloWorld::showBanner() {
    const MyAdsController& ads = *MyAdsController::GetInstance();
    ads.showAdsOnPosition(e_AdsPositions::ordinary);
    ads.showAds();
}

} // namespace quib
