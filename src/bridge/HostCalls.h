#pragma once

#include <string_view>

namespace quib {

// Each of these calls one static method of the edition's host class, and does nothing where the
// host has no such method.

void openURL_tonk_2(std::string_view link);
void openMAIL_tonk_2(std::string_view mailLink);

// For `MyAdsController`.
void initGooglePlayADS_Banner_tonk_2(std::string_view adUnit);
void initGooglePlayADS_Long_Banner_tonk_2(std::string_view adUnit);
void initGooglePlayADS_Full_Screen_tonk_2(std::string_view adUnit);
void showADS_tonk_2();
void hideADS_tonk_2();
void hideAllADS_tonk_2();
void showFullScreenADS_tonk_2();
void showADSonPos_tonk_2(int position);

// For `MyAnalyticsController`.
void initGoogleAnalytics(std::string_view trackingId);
void sendAnalyticsCurrentScreen_tonk_2(std::string_view screen);
void sendAnalyticsUiInteraction_tonk_2(std::string_view interaction);
void sendAnalyticsFreeGamesStartConfig_tonk_2(std::string_view setUp);
void sendAnalyticsGameResult_tonk_2(std::string_view result, int lives);
void sendAnalyticsPaddleChosen_tonk_2(std::string_view paddle);
void sendAnalyticsCurrentBalance_tonk_2(int balance);
void sendAnalyticsLevelCoinsEarn_tonk_2(std::string_view level, int coins);
void sendAnalyticsSkippedLevelNum_tonk_2(std::string_view level);

} // namespace quib
