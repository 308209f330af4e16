/*
 * Turns requests to the host into calls of static methods on the edition's host class, found by
 * name. Each public function holds the host's method name and picks what goes with it: a text, a
 * number or both. They share one helper, which adds the class path, so callers need neither the
 * path nor the method names. Nothing here checks whether the edition has ads or analytics; the two
 * controllers do that before they call.
 */
#include "bridge/HostCalls.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "engine/Host.h"

namespace quib {
namespace {

// The ad methods take a text although they need none.
constexpr std::string_view adsText = "ads";

// An absent text or number is passed on as absent, not as an empty string or 0, so a method that
// takes only a number can be told from one that takes both.
void callHost(std::string_view method, std::optional<std::string_view> text,
              std::optional<int> number = {}) {
    // Read from the game state at each call, so a controller built with another edition still
    // reaches the class of the game state's edition.
    const std::string_view classPath = GameState::GetInstance()->edition().hostClassPath;
    Engine::get().host().call({classPath, method, text, number});
}

} // namespace

void openURL_tonk_2(std::string_view link) {
    callHost("openURL", link);
}

void openMAIL_tonk_2(std::string_view mailLink) {
    callHost("openMAIL", mailLink);
}

void initGooglePlayADS_Banner_tonk_2(std::string_view adUnit) {
    callHost("initGooglePlayAdsBanner", adUnit);
}

void initGooglePlayADS_Long_Banner_tonk_2(std::string_view adUnit) {
    callHost("initGooglePlayAdsLongBanner", adUnit);
}

void initGooglePlayADS_Full_Screen_tonk_2(std::string_view adUnit) {
    callHost("initGooglePlayAdsFullScreen", adUnit);
}

void showADS_tonk_2() {
    callHost("showADS", adsText);
}

void hideADS_tonk_2() {
    callHost("hideADS", adsText);
}

void hideAllADS_tonk_2() {
    callHost("hideAllADS", adsText);
}

void showFullScreenADS_tonk_2() {
    callHost("showFullScreenADS", adsText);
}

// The host's method is spelled differently from this function. It gets the number alone, with no
// filler text.
void showADSonPos_tonk_2(int position) {
    callHost("showADSonPosition", std::nullopt, position);
}

void initGoogleAnalytics(std::string_view trackingId) {
    callHost("initGoogleAnalytics", trackingId);
}

void sendAnalyticsCurrentScreen_tonk_2(std::string_view screen) {
    callHost("setCurrentScreen", screen);
}

void sendAnalyticsUiInteraction_tonk_2(std::string_view interaction) {
    callHost("setCurrentUiInteraction", interaction);
}

void sendAnalyticsFreeGamesStartConfig_tonk_2(std::string_view setUp) {
    callHost("setCurrentFreeGamesStartConfig", setUp);
}

void sendAnalyticsGameResult_tonk_2(std::string_view result, int lives) {
    callHost("setCurrentGameConfigResult", result, lives);
}

void sendAnalyticsPaddleChosen_tonk_2(std::string_view paddle) {
    callHost("setCurrentChosenPaddleId", paddle);
}

void sendAnalyticsCurrentBalance_tonk_2(int balance) {
    callHost("setCurrentBalance", std::nullopt, balance);
}

void sendAnalyticsLevelCoinsEarn_tonk_2(std::string_view level, int coins) {
    callHost("setCurrentLevelCoinsEarned", level, coins);
}

void sendAnalyticsSkippedLevelNum_tonk_2(std::string_view level) {
    callHost("setSkippedLevelNum", level);
}

} // namespace quib
