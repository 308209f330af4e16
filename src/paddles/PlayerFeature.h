#pragma once

#include "paddles/FeatureEnergyHud.h"
#include "paddles/PaddleFeature.h"

#include <memory>
#include <optional>

namespace quib {

/// Carries the feature of a paddle's kind, decides when it may be used, and drives its display.
class PlayerFeature {
public:
    /// Has no feature until the first `restartGame`.
    PlayerFeature(const MatchViews& views, b2Body& body, int side);
    ~PlayerFeature();

    /// Whether the paddle has a feature at all, in use or not.
    bool anyFeatureIsActive() const { return m_feature != nullptr; }
    bool isFeatureRunning() const { return m_feature && m_feature->isFeatureRunning(); }
    /// 0 without a feature.
    float getFeatureEnergyPercentLeft() const {
        return m_feature ? m_feature->getFeatureEnergyPercentLeft() : 0;
    }

    /// A fresh feature, whose energy stays put until `startGame`. Nothing stays pending or paused.
    void restartGame(const shipParameters& parameters);
    /// The new kind keeps the energy, up to what it would start a match with.
    void changePaddle(const shipParameters& parameters);
    void onStartAnimation();
    void startGame();
    void setPlayerisOutOfGame();
    void setPaused(bool paused);

    void playerUpdate(float dt);
    void updateSpritePosition();

    /// A human's use: fires the feature, or switches a lasting one on or off.
    void clickPlayerFeature();
    /// The autopilot's use. It switches a lasting feature off again after a random time.
    void turnFeatureOnAI();
    void addFeatureEnergyPercent(float percent);
    /// Blocking cancels a running feature.
    void setFeatureBlocked(bool blocked);

private:
    bool isFeatureReady() const { return m_feature && m_feature->couldBeLaunched(); }
    void initPlayerPaddle(const shipParameters& parameters, float energy);
    void turnFeatureOn();
    void turnFeatureOffAI();
    void deactivateAllFeatures();
    void startFeatureCallback();
    void stopFeatureCallback();

    // The display.
    void createFeatureEnergyHud();
    bool noEnergyAnimationOnStart() const { return !m_hud || !m_feature; }
    void showEnergyButtonStartAnimation();
    void updateEnergyGauge();
    void setEnergyChangedAnimated(float change);
    void energyChangeAnimationDone() { m_energyHold = false; }
    /// Tells the display, if there is one, at the next update of the actions.
    void notify(void (FeatureEnergyHud::*change)());

    Ref<Node> m_timers;
    FeatureContext m_context;
    std::unique_ptr<PaddleFeature> m_feature;
    std::optional<FeatureEnergyHud> m_hud; // a human's
    Ref<Action> m_energyHoldRelease;
    bool m_featureBlocked = false;
    bool m_energyHold = true; // the energy neither drains nor recovers
    bool m_gaugeHold = true;  // the gauge belongs to its start animation
};

} // namespace quib
