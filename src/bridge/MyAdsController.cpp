/*
 * Passes advertising requests on to the host if the edition's ad provider is the one that runs
 * there, and drops them otherwise. The choice is made once, at construction, which also registers
 * the ad units; later calls only test the stored flag.
 */
#include "bridge/MyAdsController.h"

#include "bridge/HostCalls.h"
#include "core/GameState.h"
#include "engine/Engine.h"

namespace quib {

MyAdsController* MyAdsController::GetInstance() {
    return &Engine::get().singleton<MyAdsController>();
}

MyAdsController::MyAdsController() : MyAdsController(GameState::GetInstance()->edition()) {}

// Provider 1 turns ads on. An edition with provider 0 or 4 registers no units, and its later
// requests do nothing.
MyAdsController::MyAdsController(const deployOptions& edition)
    : m_enabled(edition.adsProvider == deployOptions::hostAdsProvider) {
    if (!m_enabled)
        return;
    initGooglePlayADS_Banner_tonk_2(edition.bannerAdUnit);
    initGooglePlayADS_Long_Banner_tonk_2(edition.longBannerAdUnit);
    initGooglePlayADS_Full_Screen_tonk_2(edition.fullScreenAdUnit);
}

void MyAdsController::showAds() const {
    if (m_enabled)
        showADS_tonk_2();
}

void MyAdsController::hideAds() const {
    if (m_enabled)
        hideADS_tonk_2();
}

// The host receives the enumerator's value, 0 for ordinary and 1 for aside, so reordering the
// enumeration would change what it is told.
void MyAdsController::showAdsOnPosition(e_AdsPositions position) const {
    if (m_enabled)
        showADSonPos_tonk_2(static_cast<int>(position));
}

void MyAdsController::showFullScreenAds() const {
    if (m_enabled)
        showFullScreenADS_tonk_2();
}

void MyAdsController::hideAllAds() const {
    if (m_enabled)
        hideAllADS_tonk_2();
}

} // namespace quib
