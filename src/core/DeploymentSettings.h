#pragma once

#include <string_view>

namespace quib {

/// The editions: the store that a build is sold through, and the host that it runs in.
enum class currentDeployTargetOptions {
    mainStore,
    secondStore,
    thirdStore,
    mainStoreWithCoins,
    mainStoreWithoutAds,
};

/// A button of the contact panels.
struct ContactLink {
    bool shown = false;
    std::string_view address;
};

/// Everything that differs between editions.
struct deployOptions {
    /// The `adsProvider` whose advertising runs through the host. No other shows any.
    static constexpr int hostAdsProvider = 1;

    int settingsStamp = 0; ///< A store that bears another is reset.
    int startingCoins = 0;
    std::string_view hostClassPath; ///< In JNI form, with slashes.
    int adsProvider = 0;
    std::string_view bannerAdUnit;
    std::string_view longBannerAdUnit;
    std::string_view fullScreenAdUnit;
    bool analyticsOn = false;
    std::string_view analyticsTrackingId;
    ContactLink mail;
    ContactLink rate;
    ContactLink moreGames;
    ContactLink social;
    ContactLink secondSocial;
};

/// The catalogue of editions.
struct DeploymentSettings {
    /// The edition of this build.
    static constexpr auto activeTarget = currentDeployTargetOptions::mainStore;

    /// An unknown target has everything off.
    static deployOptions getDeployOptions(currentDeployTargetOptions target);
};

} // namespace quib
