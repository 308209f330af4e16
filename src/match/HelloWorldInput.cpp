/*
 * Turns touches, the back and menu keys and the move to the background into steps of the match,
 * chosen by its current state. Keys first pass `takeKey`, which lets one press through and then
 * ignores others for a short time.
 */
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "match/HelloWorld.h"
#include "match/ScoreHud.h"
#include "ui/ContextMenu.h"

namespace quib {
namespace {

/// Seconds for which one key press shuts out the next.
constexpr float keyLockTime = 0.15f;

/// The share of the screen's height in which a tap does not skip the award: a player's thumbs
/// may still be steering there.
constexpr float thumbZone = 0.35f;

bool isInSkipArea(Vec2 point) {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    // Heights count from the bottom: on a screen 1000 pixels high, a tap at 400 skips and one at
    // 300 does not.
    return point.y >= thumbZone * ui.scaled(ui.virtualSize).y;
}

} // namespace

// In the award state the first touch alone decides, so the span must not be empty.
void HelloWorld::ccTouchesBegan(std::span<const Touch> touches) {
    if (isStartAllowed())
        startCallback();
    else if (m_state == matchState::tutorial)
        removeTutorial();
    else if (m_state == matchState::award && isInSkipArea(touches.front().location))
        m_hud->skipScoreAwardAnimation();
}

void HelloWorld::keyBackClicked() {
    if (!takeKey())
        return;
    switch (m_state) {
    case matchState::beforeGame:
        if (isStartAllowed())
            startCallback();
        break;
    case matchState::tutorial:
        removeTutorial();
        break;
    case matchState::playing:
        onPauseCallback();
        break;
    case matchState::award:
        m_hud->skipScoreAwardAnimation();
        break;
    case matchState::paused:
    case matchState::afterGame:
        m_overlay->back();
        break;
    case matchState::countdown:
    case matchState::gameOver:
        break;
    }
}

void HelloWorld::keyMenuClicked() {
    if (takeKey())
        onPauseCallback();
}

void HelloWorld::HandleOnBackgroundNotification() {
    if (m_state != matchState::playing)
        return;
    onPause();
    SoundManager::GetInstance()->onClickSound();
}

bool HelloWorld::takeKey() {
    // Reads and clears the flag in one go. A press during the lock is dropped without making the
    // lock longer.
    if (!std::exchange(m_keysReady, false))
        return false;
    runAfter(keyLockTime, [this] { m_keysReady = true; });
    return true;
}

void HelloWorld::startCallback() {
    SoundManager::GetInstance()->onClickShortSound();
    hideBeforeGame();
}

void HelloWorld::onPauseCallback() {
    // The pause button and the menu key both lead here. Without the check, a press while paused
    // would add the overlay a second time.
    if (m_state != matchState::playing)
        return;
    SoundManager::GetInstance()->onClickShortSound();
    onPause();
}

} // namespace quib
