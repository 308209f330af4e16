/*
 * Describes each edition as one record of settings, from which the rest of the game reads its host
 * class, ads, analytics, links and starting coins. Two constant records serve as bases, one for
 * the main store and one for the sibling's name. The other editions copy a base and change what
 * differs, so an edit to a base reaches the editions made from it. Fields that nobody sets stay
 * off, empty or 0.
 */
#include "core/DeploymentSettings.h"

namespace quib {
namespace {

constexpr int generousStartingCoins = 10000;

// The ad-free editions start from this record, and the sibling's take its tracking id and both
// social links. The moreGames link has an address but is not shown.
constexpr deployOptions mainStoreEdition{
    .settingsStamp = 78,
    .hostClassPath = "org/zarnu/quibtosk/QuibTosk",
    .adsProvider = deployOptions::hostAdsProvider,
    .bannerAdUnit = "example-banner",
    .longBannerAdUnit = "example-long-banner",
    .fullScreenAdUnit = "example-full-screen",
    .analyticsOn = true,
    .analyticsTrackingId = "example-tracking-id",
    .mail = {true, "mailto:quibtosk@example.org"},
    .rate = {true, "https://store.example.org/games/quibtosk"},
    .moreGames = {false, "https://store.example.org/makers/zarnu"},
    .social = {true, "https://social.example.org/zarnu"},
    .secondSocial = {true, "https://posts.example.org/zarnu"},
};

/// What the editions sold under the sibling's name share. They have no ad units.
constexpr deployOptions siblingEdition{
    .analyticsOn = true,
    .analyticsTrackingId = mainStoreEdition.analyticsTrackingId,
    .mail = {true, "mailto:tarvel@example.org"},
    .social = mainStoreEdition.social,
    .secondSocial = mainStoreEdition.secondSocial,
};

// The provider stays at the default 0, so this edition shows no ads.
deployOptions secondStoreEdition() {
    deployOptions edition = siblingEdition;
    edition.settingsStamp = 459;
    edition.startingCoins = generousStartingCoins;
    edition.hostClassPath = "org/zarnu/trv3v2/tarvel2";
    edition.rate = {true, "https://second-store.example.org/rate/tarvel"};
    edition.moreGames = {true, "https://second-store.example.org/makers/zarnu"};
    return edition;
}

deployOptions thirdStoreEdition() {
    deployOptions edition = siblingEdition;
    edition.settingsStamp = 185;
    edition.hostClassPath = "org/zarnu/amazon/trv3/trv3amazon";
    // Not hostAdsProvider, which is 1, so the ads controller stays off here.
    edition.adsProvider = 4;
    edition.rate = {true, "https://third-store.example.org/search?maker=zarnu"};
    // Both buttons open the same page. The copy has to come after rate is set, or it would take
    // the base's hidden, empty link.
    edition.moreGames = edition.rate;
    return edition;
}

// Serves two editions that differ only in their coins and share one settings stamp. Host class,
// analytics and links remain those of the main store.
deployOptions adFreeEdition(int startingCoins) {
    deployOptions edition = mainStoreEdition;
    edition.settingsStamp = 289;
    edition.startingCoins = startingCoins;
    // This alone turns the ads off: the controller checks the provider before it uses the ad units
    // set below.
    edition.adsProvider = 0;
    edition.bannerAdUnit = "example-second-banner";
    edition.longBannerAdUnit = "example-second-long-banner";
    edition.fullScreenAdUnit = "example-second-full-screen";
    return edition;
}

} // namespace

deployOptions DeploymentSettings::getDeployOptions(currentDeployTargetOptions target) {
    switch (target) {
    case currentDeployTargetOptions::mainStore:
        return mainStoreEdition;
    case currentDeployTargetOptions::secondStore:
        return secondStoreEdition();
    case currentDeployTargetOptions::thirdStore:
        return thirdStoreEdition();
    case currentDeployTargetOptions::mainStoreWithCoins:
        return adFreeEdition(generousStartingCoins);
    case currentDeployTargetOptions::mainStoreWithoutAds:
        return adFreeEdition(0);
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return {};
}

} // namespace quib
