#pragma once

namespace quib {

struct deployOptions;

/// The two places of the banner. Where they lie is the host's choice.
enum class e_AdsPositions {
    ordinary,
    aside, ///< For the logo, the paddle chooser and dialogs.
};

/// Asks the host for advertising, in the editions that have any.
class MyAdsController {
public:
    static MyAdsController* GetInstance();

    /// Sets up the ad units of the edition, which is this build's unless one is given.
    MyAdsController();
    explicit MyAdsController(const deployOptions& edition);

    void showAds() const;
    void hideAds() const;
    void showAdsOnPosition(e_AdsPositions position) const;
    void showFullScreenAds() const;
    void hideAllAds() const;

private:
    bool m_enabled;
};

} // namespace quib
