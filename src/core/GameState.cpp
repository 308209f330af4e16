/*
 * Holds the choices for the next match and the counters of this run, and answers questions from
 * them, such as whether an advertisement is due or where winners gather. The one instance comes
 * from the engine, and its constructor checks the stored data before anyone can read a setting
 * through it. Some questions change state when the answer is yes, so ask them only when ready to
 * act on it.
 */
#include "core/GameState.h"

#include "core/OnBackgroundStateListener.h"
#include "core/PaddlesSettings.h"
#include "engine/Engine.h"

#include <algorithm>

namespace quib {
namespace {

// Matches that must have been played.
constexpr int gamesBeforeAdOnExit = 6;
constexpr int gamesBeforeAdOnNextLevel = 11;
constexpr int gamesBeforeRatePrompt = 3;

// Where winners gather, in metres.
constexpr Vec2 usualWinnerPosition{6, 7};
constexpr Vec2 adventurerPosition{7, 8};
constexpr Vec2 leftOfPair{4, 7};
constexpr Vec2 rightOfPair{8, 7};
constexpr Vec2 leftOfThree{3, 7};
constexpr Vec2 rightOfThree{9, 7};

} // namespace

GameState* GameState::GetInstance() {
    return &Engine::get().singleton<GameState>();
}

GameState::GameState()
    : m_storage(Engine::get().storage()),
      m_edition(DeploymentSettings::getDeployOptions(DeploymentSettings::activeTarget)),
      m_resolutions(Engine::get().surfaceSize()) {
    resetStorageUnlessStamped();
}

ScreenMetrics GameState::gameMetrics() const {
    return {.scale = {m_resolutions.getScaleFactorX(), m_resolutions.getScaleFactorY()},
            .indent = {m_resolutions.getActiveGameIndentX(), m_resolutions.getActiveGameIndentY()},
            .virtualSize = {m_resolutions.getGameVirtualScreenWidth(),
                            m_resolutions.getGameVirtualScreenHeight()}};
}

ScreenMetrics GameState::uiMetrics() const {
    return {
        .scale = {m_resolutions.getUIScaleFactorX(), m_resolutions.getUIScaleFactorY()},
        .indent = {m_resolutions.getUIActiveGameIndentX(), m_resolutions.getUIActiveGameIndentY()},
        .virtualSize = {m_resolutions.getUIGameVirtualScreenWidth(),
                        m_resolutions.getUIGameVirtualScreenHeight()}};
}

void GameState::setSplitScreen(bool split) {
    m_splitScreen = split;
    m_resolutions.calculateScaleFactors(split);
}

bool GameState::isPaddleControlledByPlayer(int side) const {
    return side == m_playerSides[playerOne] || (m_splitScreen && side == m_playerSides[playerTwo]);
}

Vec2 GameState::getWinnerPositionById(int id) const {
    if (m_gameType == gameType::teamsMatch)
        return id == bottomSide || id == leftSide ? leftOfPair : rightOfPair;
    if (id == bottomSide)
        return m_gameMode == gameMode::adventure ? adventurerPosition : usualWinnerPosition;
    // In this type the top side falls through to 6, 7, while the right side goes to 9, 7 and the
    // remaining one to 3, 7.
    if (m_gameType == gameType::oneAgainstAll && id != topSide)
        return id == rightSide ? rightOfThree : leftOfThree;
    return usualWinnerPosition;
}

void GameState::startNewGame() {
    ++m_gamesSinceFullScreenAd;
    ++m_gamesInThisRun;
}

// The callers share one counter. After 6 matches an exit gets yes and sets it to 0, so a next
// level then needs 11 more matches.
bool GameState::takeFullScreenAdAfter(int games) {
    if (m_gamesSinceFullScreenAd < games)
        return false;
    m_gamesSinceFullScreenAd = 0;
    return true;
}

bool GameState::isNeedToShowFullScreenAdsAfterGamePlayExit() {
    return takeFullScreenAdAfter(gamesBeforeAdOnExit);
}

bool GameState::isNeedToShowFullScreenAdsAfterNextLevelStart() {
    return takeFullScreenAdAfter(gamesBeforeAdOnNextLevel);
}

bool GameState::isNeedToShowFullScreenAdsAfterQuibToskExit() {
    return takeFullScreenAdAfter(gamesBeforeAdOnExit);
}

bool GameState::needToShowRatePrompt() {
    if (m_ratePromptShown || isRatePageVisited() || m_gamesInThisRun < gamesBeforeRatePrompt)
        return false;
    // Marked when the answer is given, not when the prompt is seen, so a later question in this
    // run gets no.
    m_ratePromptShown = true;
    return true;
}

bool GameState::canAnyPaddleBePurchasedCurrently() const {
    for (int id = 0; id < paddleKindCount; ++id) {
        if (!isShipUnlocked(id) && PaddlesSettings::getShipParameters(id).price <= getBalance())
            return true;
    }
    return false;
}

bool GameState::shouldPaddlesMenuBeVisited() const {
    return !m_paddlesMenuVisited && canAnyPaddleBePurchasedCurrently();
}

// With nothing affordable the visit is not recorded, so the hint can still appear once the coins
// suffice. After a recorded visit it stays away for the rest of the run.
void GameState::setPaddlesWasVisited() {
    if (canAnyPaddleBePurchasedCurrently())
        m_paddlesMenuVisited = true;
}

void GameState::registerOnBackgroundListener(OnBackgroundStateListener* listener) {
    // A second registration is ignored, so a listener is called once per notification.
    if (!isListening(listener))
        m_listeners.push_back(listener);
}

void GameState::unregisterOnBackgroundListener(OnBackgroundStateListener* listener) {
    std::erase(m_listeners, listener);
}

bool GameState::isListening(const OnBackgroundStateListener* listener) const {
    return std::ranges::find(m_listeners, listener) != m_listeners.end();
}

void GameState::appGoesOnBackground() {
    // Over a copy, as a listener may remove itself or another.
    for (OnBackgroundStateListener* listener : std::vector(m_listeners)) {
        // The copy may still hold a pointer that an earlier listener removed, perhaps to a
        // destroyed object, so it is looked up again before the call. A listener registered during
        // the loop waits for the next notification.
        if (isListening(listener))
            listener->HandleOnBackgroundNotification();
    }
}

} // namespace quib
