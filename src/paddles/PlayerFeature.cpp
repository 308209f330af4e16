/*
 * Builds the paddle's feature from its ship parameters and checks blocking, energy and button
 * state before it is used. Clicks and the autopilot enter by separate methods that meet in
 * turnFeatureOn, while the feature reports its stop through the callback placed in m_context. Two
 * flags hold things still: m_energyHold stops time for the feature, and m_gaugeHold keeps
 * updateEnergyGauge away from the display. A match goes through restartGame, onStartAnimation and
 * then startGame, which clears both flags.
 */
#include "paddles/PlayerFeature.h"

#include "core/Random.h"
#include "paddles/PlayerFeatureCubesImpulse.h"
#include "paddles/PlayerFeatureImpulse.h"
#include "paddles/PlayerFeatureMagnet.h"
#include "paddles/PlayerFeatureSideProtection.h"

namespace quib {

namespace {

// In seconds.
constexpr float energyHoldTime = 1;
constexpr float buttonRevealTime = 2.75f;
constexpr float leastMagnetHold = 0.5f;
constexpr float leastShieldHold = 1.25f;

/// How long the autopilot keeps a lasting feature on.
float drawHoldTime(paddleFeatureType type) {
    // The draw counts hundredths of a second, so 60 gives a magnet 0.5 + 0.6 = 1.1 s and any other
    // kind 1.25 + 0.6 = 1.85 s.
    constexpr int spreadInHundredths = 125;
    const float least = type == paddleFeatureType::magnet ? leastMagnetHold : leastShieldHold;
    return least + static_cast<float>(randomBelow(spreadInHundredths)) / 100;
}

std::unique_ptr<PaddleFeature> makeFeature(const FeatureContext& context,
                                           const shipParameters& parameters, float energy) {
    switch (parameters.featureType) {
    case paddleFeatureType::impulse:
        return std::make_unique<PlayerFeatureImpulse>(context, parameters, energy);
    case paddleFeatureType::magnet:
        return std::make_unique<PlayerFeatureMagnet>(context, parameters, energy);
    case paddleFeatureType::sideShields:
        return std::make_unique<PlayerFeatureSideProtection>(context, parameters, energy);
    case paddleFeatureType::cubeImpulse:
        return std::make_unique<PlayerFeatureCubesImpulse>(context, parameters, energy);
    case paddleFeatureType::none:
        break;
    }
    // Null stands for a paddle without a feature, so m_feature has to be checked before use.
    return nullptr;
}

} // namespace

// The context is built from *m_timers, so m_timers has to stay declared before m_context. The
// callback captures this, which ties the object to its address.
PlayerFeature::PlayerFeature(const MatchViews& views, b2Body& body, int side)
    : m_timers(views[playerOne].layer().add<Node>(0)),
      m_context({views, body, side, *m_timers, [this] { stopFeatureCallback(); }}) {
    createFeatureEnergyHud();
}

PlayerFeature::~PlayerFeature() {
    m_timers->removeFromParent();
}

// Only a view whose viewer plays this side gets the display. For a paddle without such a view
// m_hud stays empty, and calls to the display are skipped.
void PlayerFeature::createFeatureEnergyHud() {
    for (const MatchView& view : m_context.views) {
        if (view.viewerSide() == m_context.side)
            m_hud.emplace(view);
    }
}

void PlayerFeature::restartGame(const shipParameters& parameters) {
    // Pending actions go first, or a hold release or button reveal left from the last match would
    // fire in the new one.
    m_timers->stopAllActions();
    m_timers->setPaused(false);
    m_featureBlocked = false;
    m_energyHold = true;
    m_gaugeHold = true;
    if (m_hud)
        m_hud->reset();
    initPlayerPaddle(parameters, fullEnergy);
}

void PlayerFeature::changePaddle(const shipParameters& parameters) {
    if (m_feature)
        m_feature->featureCanceled();
    // The old feature is still in place while its energy is read; initPlayerPaddle replaces it
    // afterwards.
    initPlayerPaddle(parameters, m_feature ? getFeatureEnergyPercentLeft() : fullEnergy);
}

void PlayerFeature::initPlayerPaddle(const shipParameters& parameters, float energy) {
    // The new feature is built before the assignment destroys the old one, so for a moment both
    // exist on the same body.
    m_feature = makeFeature(m_context, parameters, energy);
    if (m_hud)
        m_hud->setFeatureEnergyDisplayed(anyFeatureIsActive());
    updateEnergyGauge();
}

void PlayerFeature::onStartAnimation() {
    m_energyHold = true;
    m_gaugeHold = true;
    if (noEnergyAnimationOnStart())
        return;
    m_hud->startEnergyAnimation(getFeatureEnergyPercentLeft());
    m_timers->runAfter(buttonRevealTime, [this] { showEnergyButtonStartAnimation(); });
}

void PlayerFeature::showEnergyButtonStartAnimation() {
    m_hud->setButtonReady(true); // whatever the energy: `startGame` puts it right
}

void PlayerFeature::startGame() {
    m_featureBlocked = false;
    m_energyHold = false;
    m_gaugeHold = false;
    // Has to follow the clearing of m_gaugeHold, since the call returns early while that is set.
    updateEnergyGauge();
}

void PlayerFeature::setPlayerisOutOfGame() {
    deactivateAllFeatures();
    if (m_feature)
        m_feature->hideSprites();
}

void PlayerFeature::deactivateAllFeatures() {
    if (m_hud)
        m_hud->setFeatureEnergyDisplayed(false);
    if (m_feature)
        m_feature->turnFeatureOff();
}

void PlayerFeature::setPaused(bool paused) {
    m_timers->setPaused(paused);
    if (m_feature)
        m_feature->setPaused(paused);
}

void PlayerFeature::playerUpdate(float dt) {
    updateEnergyGauge();
    if (m_feature)
        m_feature->playerUpdate(m_energyHold ? 0 : dt);
}

void PlayerFeature::updateSpritePosition() {
    if (m_feature)
        m_feature->updateSpritePosition();
}

void PlayerFeature::clickPlayerFeature() {
    if (!m_feature || m_featureBlocked || (m_hud && !m_hud->isButtonReady()))
        return;
    if (m_feature->isFeatureRunning()) {
        m_feature->turnFeatureOff();
    } else if (isFeatureReady()) {
        // Flashed before the firing, so the display is given the energy as it stood beforehand.
        setEnergyChangedAnimated(m_feature->getFeatureEnergyPercentIgnitionCost());
        turnFeatureOn();
    }
}

void PlayerFeature::turnFeatureOnAI() {
    if (m_featureBlocked || !isFeatureReady())
        return;
    turnFeatureOn();
    // Only a feature that is still running needs a timer to end it, and only then is a random
    // number drawn.
    if (m_feature->isFeatureRunning()) {
        m_timers->runAfter(drawHoldTime(m_feature->parameters().featureType),
                           [this] { turnFeatureOffAI(); });
    }
}

void PlayerFeature::turnFeatureOffAI() {
    if (m_feature)
        m_feature->turnFeatureOff();
}

void PlayerFeature::turnFeatureOn() {
    m_feature->turnFeatureOn();
    startFeatureCallback();
}

void PlayerFeature::startFeatureCallback() {
    notify(isFeatureRunning() ? &FeatureEnergyHud::lightHalo : &FeatureEnergyHud::flashHalo);
}

void PlayerFeature::stopFeatureCallback() {
    notify(&FeatureEnergyHud::dimHalo);
}

void PlayerFeature::addFeatureEnergyPercent(float percent) {
    if (!m_feature)
        return;
    setEnergyChangedAnimated(percent);
    m_feature->addFeatureEnergyPercent(percent);
}

void PlayerFeature::setFeatureBlocked(bool blocked) {
    m_featureBlocked = blocked;
    if (blocked && m_feature)
        m_feature->featureCanceled();
}

void PlayerFeature::updateEnergyGauge() {
    if (!m_hud || !m_feature || m_gaugeHold)
        return;
    m_hud->showEnergy(getFeatureEnergyPercentLeft());
    // A running feature keeps its button lit, so that it can be switched off at any energy.
    if (!m_feature->isFeatureRunning())
        m_hud->setButtonReady(getFeatureEnergyPercentLeft() >= m_feature->readyThreshold());
}

void PlayerFeature::setEnergyChangedAnimated(float change) {
    if (!m_hud)
        return;
    m_hud->flashChange(getFeatureEnergyPercentLeft(), change);
    // The bar stands still under the flash.
    m_energyHold = true;
    // An earlier release must not end this hold: with flashes at 0 and 0.6 s, the first would lift
    // it at 1 s instead of 1.6 s.
    m_timers->stopAction(m_energyHoldRelease);
    m_energyHoldRelease =
        m_timers->runAfter(energyHoldTime, [this] { energyChangeAnimationDone(); });
}

void PlayerFeature::notify(void (FeatureEnergyHud::*change)()) {
    if (m_hud)
        m_timers->runAction(act::call([this, change] { (*m_hud.*change)(); }));
}

} // namespace quib
