/*
 * Checks which calls the ad and analytics controllers make to the host, and with what texts. The
 * fixture's stage records the calls, two helpers use the functions of one controller in a fixed
 * order, and takeCalls turns the record into lines to compare. Controllers are either the shared
 * instance or built directly from other deploy options, for which nothing may reach the host.
 */
#include "bridge/MyAdsController.h"
#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControllersTest : public testing::Test {
protected:
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        // Reading the events also empties them, so a second takeCalls returns just what came after
        // the first.
        for (const RecordedCall& call : stage.events().host)
            calls.push_back(call.describe());
        return calls;
    }

    static void useEveryAd(const MyAdsController& ads) {
        ads.hideAllAds();
        ads.showAdsOnPosition(e_AdsPositions::aside);
        ads.showAds();
        ads.hideAds();
        ads.showFullScreenAds();
    }

    static void reportEveryEvent(const MyAnalyticsController& analytics) {
        analytics.setCurrentScreen(gameScreensEnum::adventureGames);
        analytics.setUiInteraction(uiInteractionsEnum::musicOff);
        analytics.setUiInteraction(uiInteractionsEnum::chosePlayers);
        analytics.setFreeGamesStarted();
        analytics.setGameEndResult(gameResultEnum::adventureWin, 12, 3);
        analytics.setLevelCoinsEarn(12, 850);
        analytics.setCurrentBalanceReport(4000);
        analytics.setPaddleChosen(4);
        analytics.setLevelSkipped(7);
    }

    Stage stage;
    GameState& state = *GameState::GetInstance();
};

// Fetching the instance twice still gives one set of init calls, and they stand ahead of the ads
// because the units must exist before one is shown.
TEST_F(ControllersTest, AdUnitsAreSetUpOnceBeforeTheFirstAd) {
    MyAdsController::GetInstance();
    useEveryAd(*MyAdsController::GetInstance());
    EXPECT_THAT(takeCalls(), ElementsAre("initGooglePlayAdsBanner example-banner",
                                         "initGooglePlayAdsLongBanner example-long-banner",
                                         "initGooglePlayAdsFullScreen example-full-screen",
                                         "hideAllADS ads", "showADSonPosition 1", "showADS ads",
                                         "hideADS ads", "showFullScreenADS ads"));
}

TEST_F(ControllersTest, NoOtherEditionAsksForAds) {
    using enum currentDeployTargetOptions;
    // The empty list rules out the init calls as well, so creating a controller with these options
    // has to stay silent too.
    for (const auto target : {secondStore, thirdStore, mainStoreWithCoins, mainStoreWithoutAds})
        useEveryAd(MyAdsController(DeploymentSettings::getDeployOptions(target)));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(ControllersTest, EventsReachTheHostAsTheirTexts) {
    reportEveryEvent(*MyAnalyticsController::GetInstance());
    EXPECT_THAT(
        takeCalls(),
        ElementsAre(
            "initGoogleAnalytics example-tracking-id", "setCurrentScreen gs_adventureGames",
            "setCurrentUiInteraction ui_musicOffPressed",
            "setCurrentUiInteraction ui_chosePlayersPressed",
            "setCurrentFreeGamesStartConfig freeGames_freeForAll_Single",
            "setCurrentGameConfigResult gameResult_adventureWin_mode_melee_level_12_lifes 3",
            "setCurrentLevelCoinsEarned coins_earned_Level_12 850", "setCurrentBalance 4000",
            "setCurrentChosenPaddleId paddle_chosen_4", "setSkippedLevelNum level_skipped_7"));

    state.setSplitScreen(true);
    // The second value is one past the last game type. It has no text, so it is sent as undefined,
    // without the _Split that the valid type gets. No init call is expected again, as the instance
    // exists by now.
    for (const gameType type : {gameType::teamsMatch, static_cast<gameType>(gameTypeCount)}) {
        state.setCurrentGameType(type);
        MyAnalyticsController::GetInstance()->setFreeGamesStarted();
    }
    EXPECT_THAT(takeCalls(),
                ElementsAre("setCurrentFreeGamesStartConfig freeGames_teamsDeathMatch_Split",
                            "setCurrentFreeGamesStartConfig undefined"));
}

TEST_F(ControllersTest, WithAnalyticsOffNothingLeavesTheGame) {
    // Default options leave analytics off, and then not even the initGoogleAnalytics call may go
    // out.
    reportEveryEvent(MyAnalyticsController(deployOptions{}));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

} // namespace
} // namespace quib
