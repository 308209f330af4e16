/*
 * Builds short event texts from enumerations, level numbers and the current game state, and sends
 * them to the host if the edition has analytics. The flag is fixed at construction, which also
 * starts the tracking. Names are looked up by the enumerator's value in the tables below, so
 * tables and enumerations must change together. Counts such as lives, coins and balance travel as
 * a separate number, not inside the text.
 */
#include "bridge/MyAnalyticsController.h"

#include "bridge/HostCalls.h"
#include "core/GameState.h"
#include "engine/Engine.h"

#include <array>
#include <string>

namespace quib {
namespace {

// Stands in for a value beyond the end of its list.
constexpr const char* undefinedName = "undefined";

// Each list is in the order of its enumeration.
constexpr std::array screenNames{"gs_mainScreen", "gs_freeGames", "gs_adventureGames"};
// The thirteen names match the thirteen enumerators by position: mail has the value 2 and so gives
// "ui_mailPressed". A new enumerator in the middle needs its name at the same place.
constexpr std::array interactionNames{
    "ui_aboutPressed",        "ui_ratePressed",    "ui_mailPressed",      "ui_morePressed",
    "ui_facebookPressed",     "ui_twitterPressed", "ui_musicOffPressed",  "ui_musicOnPressed",
    "ui_soundOffPressed",     "ui_soundOnPressed", "ui_paddleOnePressed", "ui_paddleTwoPressed",
    "ui_chosePlayersPressed",
};
constexpr std::array resultWords{"adventureLost", "adventureWin"};
// The two events have words of their own for the game types.
constexpr std::array resultModeWords{"arkanoio", "duel", "melee", "teams", "allForOne", "survival"};
constexpr std::array setUpModeWords{"arkanoid",        "duel",          "freeForAll",
                                    "teamsDeathMatch", "oneAgainstAll", "survival"};

// The cast to an unsigned type makes a negative value huge, so this one comparison rejects values
// on both sides of the list.
template <class Names, class Enumeration>
bool isNamed(Enumeration value, const Names& names) {
    return static_cast<std::size_t>(value) < names.size();
}

template <class Names, class Enumeration>
std::string nameOf(Enumeration value, const Names& names) {
    return isNamed(value, names) ? names[static_cast<std::size_t>(value)] : undefinedName;
}

} // namespace

MyAnalyticsController* MyAnalyticsController::GetInstance() {
    return &Engine::get().singleton<MyAnalyticsController>();
}

MyAnalyticsController::MyAnalyticsController()
    : MyAnalyticsController(GameState::GetInstance()->edition()) {}

MyAnalyticsController::MyAnalyticsController(const deployOptions& edition)
    : m_enabled(edition.analyticsOn) {
    if (m_enabled)
        initGoogleAnalytics(edition.analyticsTrackingId);
}

// A screen without a name is not reported at all, and the same goes for interactions below; the
// two game events send "undefined" instead.
void MyAnalyticsController::setCurrentScreen(gameScreensEnum screen) const {
    if (m_enabled && isNamed(screen, screenNames))
        sendAnalyticsCurrentScreen_tonk_2(nameOf(screen, screenNames));
}

void MyAnalyticsController::setUiInteraction(uiInteractionsEnum interaction) const {
    if (m_enabled && isNamed(interaction, interactionNames))
        sendAnalyticsUiInteraction_tonk_2(nameOf(interaction, interactionNames));
}

void MyAnalyticsController::setFreeGamesStarted() const {
    if (!m_enabled)
        return;
    const GameState* state = GameState::GetInstance();
    const gameType type = state->getCurrentGameType();
    const char* screen = state->isSplitScreen() ? "_Split" : "_Single";
    // The word at index 1 on a split screen gives "freeGames_duel_Split". A type without a word
    // sends plain "undefined", with neither prefix nor screen. The temporary string lives until
    // the call returns, which the view passed to it relies on.
    sendAnalyticsFreeGamesStartConfig_tonk_2(
        isNamed(type, setUpModeWords) ? "freeGames_" + nameOf(type, setUpModeWords) + screen
                                      : undefinedName);
}

// Here an unknown result or type replaces only its own part of the text. A win at level 3 with 2
// lives, in the type at index 1, sends "gameResult_adventureWin_mode_duel_level_3_lifes" and the
// number 2.
void MyAnalyticsController::setGameEndResult(gameResultEnum result, int level, int lives) const {
    if (!m_enabled)
        return;
    const gameType type = GameState::GetInstance()->getCurrentGameType();
    const std::string text = "gameResult_" + nameOf(result, resultWords) + "_mode_" +
                             nameOf(type, resultModeWords) + "_level_" + std::to_string(level) +
                             "_lifes";
    sendAnalyticsGameResult_tonk_2(text, lives);
}

void MyAnalyticsController::setLevelCoinsEarn(int level, int coins) const {
    if (m_enabled)
        sendAnalyticsLevelCoinsEarn_tonk_2("coins_earned_Level_" + std::to_string(level), coins);
}

void MyAnalyticsController::setCurrentBalanceReport(int balance) const {
    if (m_enabled)
        sendAnalyticsCurrentBalance_tonk_2(balance);
}

void MyAnalyticsController::setPaddleChosen(int paddle) const {
    if (m_enabled)
        sendAnalyticsPaddleChosen_tonk_2("paddle_chosen_" + std::to_string(paddle));
}

void MyAnalyticsController::setLevelSkipped(int level) const {
    if (m_enabled)
        sendAnalyticsSkippedLevelNum_tonk_2("level_skipped_" + std::to_string(level));
}

} // namespace quib
