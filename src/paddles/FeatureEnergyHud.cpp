/*
 * Draws a button in its ready or unready state and a horizontal gauge, all from sprites that the
 * constructor adds once to the view. Energy is turned into a point on the bar by pointOnBar, and
 * place turns design pixels into view positions. The bar is stretched while a separate end piece
 * follows its tip, so both must change together. m_shown and m_buttonReady jointly decide which
 * button sprites are visible.
 */
#include "paddles/FeatureEnergyHud.h"

#include "core/GameState.h"
#include "paddles/PaddleFeature.h"

#include <algorithm>
#include <cmath>

namespace quib {

namespace {

constexpr int lowestZOrder = 14; // just above the viewer's own paddle

// In design pixels.
constexpr Vec2 buttonOrigin{0, 10};
constexpr Vec2 gaugeOrigin{85, -10};
constexpr Vec2 barOrigin{130, -10};
constexpr float barLength = 692;
constexpr Vec2 endOverlap{1, 0};

constexpr Vec2 buttonAnchor{0, 0.07826087f};
constexpr float buttonScale = 0.75f;

// The two edges of what is lit in the flash's picture, and the energy between them.
constexpr Vec2 gainAnchor{0.2357143f, 0};
constexpr Vec2 lossAnchor{0.7214286f, 0};
constexpr float flashEnergy = 10;

constexpr float fillTime = 2;

// Lasts 0.95 seconds and then hides the sprite, so flashChange has to make it visible again each
// time.
Ref<Action> changeFlash() {
    return act::sequence({act::fadeIn(0.1f), act::delay(0.5f), act::fadeOut(0.35f), act::hide()});
}

Ref<Action> haloFlash() {
    return act::sequence({act::fadeIn(0.15f), act::fadeOut(0.3f)});
}

// At 50 per cent the point lies at 130 + 346 = 476 design pixels.
Vec2 pointOnBar(float energy) {
    return barOrigin + Vec2(barLength * energy / fullEnergy, 0);
}

} // namespace

FeatureEnergyHud::FeatureEnergyHud(const MatchView& view)
    // Stretched to the whole width of the screen, whatever its shape.
    : m_scale(GameState::GetInstance()->getRealScaleFactorX(), view.scale().y),
      m_indent(GameState::GetInstance()->gameMetrics().indent) {
    int zOrder = lowestZOrder;
    // Each call takes the next z-order, from 14 for the halo to 21 for the flash, so the order of
    // the calls below is the drawing order. place needs m_scale and m_indent, which are already
    // set here.
    const auto add = [&](std::string_view frame, Vec2 origin, Vec2 anchor, float scale = 1) {
        Sprite* sprite = view.addSprite({Batch::top, zOrder++}, frame, anchor);
        sprite->setPosition(place(origin));
        sprite->setScale(m_scale * scale);
        return sprite;
    };
    m_halo = add("energyButtonOnGlow.png", buttonOrigin, buttonAnchor, buttonScale);
    m_buttonOn = add("energyButtonOn.png", buttonOrigin, buttonAnchor, buttonScale);
    m_buttonOff = add("energyButtonOff.png", buttonOrigin, buttonAnchor, buttonScale);
    m_back = add("energyGaugeBack.png", gaugeOrigin, anchor::lowerLeft);
    m_bar = add("energyGauge100.png", barOrigin, anchor::lowerLeft);
    m_end = add("energyGaugeEnd.png", barOrigin, anchor::lowerLeft);
    m_frame = add("energyGaugeOver.png", gaugeOrigin, anchor::lowerLeft);
    m_flash = add("energyGauge10.png", barOrigin, gainAnchor);
}

void FeatureEnergyHud::reset() {
    // Running actions are stopped first, or they would go on overwriting the values set below.
    for (Sprite* sprite : {m_halo, m_bar, m_end, m_flash})
        sprite->stopAllActions();
    dimHalo();
    showEnergy(0);
}

void FeatureEnergyHud::setFeatureEnergyDisplayed(bool shown) {
    m_shown = shown;
    for (Sprite* sprite : {m_back, m_bar, m_end, m_frame})
        sprite->setVisible(shown);
    m_flash->setVisible(false);
    // Reads m_shown, so it must come after the assignment above.
    setButtonReady(false);
}

Vec2 FeatureEnergyHud::barScale(float energy) const {
    // Only the width follows the energy. The bar is anchored at its lower left, so it grows to the
    // right.
    return m_scale * Vec2(energy / fullEnergy, 1);
}

Vec2 FeatureEnergyHud::endPosition(float energy) const {
    return place(pointOnBar(energy) - endOverlap);
}

void FeatureEnergyHud::showEnergy(float energy) {
    m_bar->setScale(barScale(energy));
    m_end->setPosition(endPosition(energy));
}

void FeatureEnergyHud::startEnergyAnimation(float energy) {
    // Both actions start from the present state, so the gauge is emptied first. With equal times,
    // the end piece keeps to the tip of the bar.
    showEnergy(0);
    m_bar->runAction(act::scaleTo(fillTime, barScale(energy)));
    m_end->runAction(act::moveTo(fillTime, endPosition(energy)));
}

void FeatureEnergyHud::flashChange(float energyBefore, float change) {
    // Limits the flash to what fits the gauge: 95 with a change of +10 gives 5, and 4 with a
    // change of -10 gives -4.
    const float actualChange = std::clamp(change, -energyBefore, fullEnergy - energyBefore);
    // A gain pins the left lit edge to the present energy and stretches right; a loss pins the
    // right edge and stretches left.
    m_flash->setAnchor(change > 0 ? gainAnchor : lossAnchor);
    m_flash->setPosition(place(pointOnBar(energyBefore)));
    // The picture stands for 10 units of energy, so a change of 5 draws it at half width.
    m_flash->setScaleX(m_scale.x * std::abs(actualChange) / flashEnergy);
    m_flash->setVisible(true);
    m_flash->setOpacity(0);
    m_flash->stopAllActions(); // or the end of the last flash would hide this one
    m_flash->runAction(changeFlash());
}

void FeatureEnergyHud::setButtonReady(bool ready) {
    m_buttonReady = ready;
    // Visibility and opacity are separate: lightHalo and flashHalo change only the opacity, so
    // they show nothing until the button is ready.
    m_halo->setVisible(m_shown && ready);
    m_buttonOn->setVisible(m_shown && ready);
    m_buttonOff->setVisible(m_shown && !ready);
}

void FeatureEnergyHud::flashHalo() {
    m_halo->runAction(haloFlash());
}

} // namespace quib
