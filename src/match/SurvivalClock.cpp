/*
 * Winds a dial up from empty to the match's time, then counts it down with warning sounds. reset()
 * comes first, windUp() fills the dial on its own schedule, and updateRemainingTime() has no
 * effect until the dial is full.
 */
#include "match/SurvivalClock.h"

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/ProgressTimer.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

constexpr float belowScreenTop = 79;
constexpr float dialScale = 0.4f;

// In seconds.
constexpr float fullCircle = 60;
constexpr float windUpTime = 2.4f;
constexpr int firstWarning = 3;

} // namespace

SurvivalClock::SurvivalClock() {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    const Vec2 centre =
        ui.scaled({ui.indent.x + designSize.x / 2, ui.virtualSize.y - belowScreenTop});
    addAt<Sprite>(*this, {centre, anchor::centre, Vec2(ui.scale.x * dialScale)}, "clockBase.png");
    m_dial = addAt<ProgressTimer>(*this, {centre, anchor::centre, ui.scale * dialScale},
                                  "clockProgress.png", ProgressTimer::Shape::radial);
}

void SurvivalClock::reset(float seconds) {
    unschedule();
    m_survivalTime = seconds;
    m_woundUp = 0;
    m_elapsed = 0;
    m_nextWarning = firstWarning;
    showTime(0);
}

void SurvivalClock::windUp() {
    schedule(frameInterval, [this](float dt) { updateRemainingTimeOnStart(dt); });
}

void SurvivalClock::updateRemainingTimeOnStart(float dt) {
    // A match of 60 seconds fills at 60 / 2.4 = 25 per second. The cap makes the end exact, which
    // the countdown waits for.
    m_woundUp = std::min(m_woundUp + m_survivalTime / windUpTime * dt, m_survivalTime);
    if (m_woundUp >= m_survivalTime)
        unschedule();
    showTime(m_woundUp);
}

void SurvivalClock::updateRemainingTime(float dt) {
    // Once time has run out it returns here, so the final sound plays once.
    if (m_woundUp < m_survivalTime || hasRunOut())
        return;
    m_elapsed += dt;
    const float remaining = std::max(m_survivalTime - m_elapsed, 0.0f);
    showTime(remaining);

    // Sounds below 3, 2 and 1 seconds. Then m_nextWarning is 0, and the remaining time never falls
    // below that.
    if (remaining < static_cast<float>(m_nextWarning)) {
        --m_nextWarning;
        SoundManager::GetInstance()->onRemainingLeftSound();
    }
    if (hasRunOut())
        SoundManager::GetInstance()->onRemainingFinalSound();
}

void SurvivalClock::showTime(float seconds) {
    // A full turn is a minute, so 45 seconds fill 75 per cent.
    m_dial->setPercentage(seconds / fullCircle * 100);
}

} // namespace quib
