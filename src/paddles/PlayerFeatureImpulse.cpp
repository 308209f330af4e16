/*
 * Throws off the balls within the feature's radius and shows it by rings that swell from nothing,
 * one after another. The method spread sets their size, opacity and timing but not their place,
 * which updateSpritePosition keeps on the paddle as it moves.
 */
#include "paddles/PlayerFeatureImpulse.h"

#include "core/SoundManager.h"

namespace quib {

namespace {

constexpr float widestScale = 1.4f;
constexpr float firstOpacity = 50;

// In seconds.
constexpr float ringInterval = 0.075f;
constexpr float brightenTime = 0.225f;
constexpr float fadeTime = 0.1f;

} // namespace

void PlayerFeatureImpulse::updateSpritePosition() {
    for (const Rings& wave : rings()) {
        const Vec2 centre = wave.view->place(wave.view->project(position()));
        for (Sprite* ring : wave.sprites)
            ring->setPosition(centre);
    }
}

void PlayerFeatureImpulse::fire() {
    impulseFire(Vec2(parameters().featureRadius));
    for (const Rings& wave : rings())
        spread(wave);
    SoundManager::GetInstance()->onPlayerFireImpulse();
}

void PlayerFeatureImpulse::spread(const Rings& wave) const {
    // A wave is sized as player one would see it, in either view.
    const float size = perspective(side(), wave.view->project(position())) * widestScale;
    float delay = 0;
    for (Sprite* ring : wave.sprites) {
        ring->stopAllActions();
        ring->setVisible(true);
        ring->setScale(0);
        ring->setOpacity(firstOpacity);
        ring->runAction(
            {act::delay(delay), act::scaleTo(brightenTime + fadeTime, wave.view->scale() * size)});
        // Brightening and fading together last as long as the growth: the second ring starts at
        // 0.075 s, is brightest at 0.3 s and vanishes at full size at 0.4 s.
        ring->runAction(
            {act::delay(delay), act::fadeIn(brightenTime), act::fadeOut(fadeTime), act::hide()});
        delay += ringInterval;
    }
}

} // namespace quib
