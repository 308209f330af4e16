/*
 * Shows the countdown in one view with sprites that are created hidden and afterwards only
 * animated. `showStep` has to be called in order from 0, because each later step hides the digit
 * that the one before left on screen. `fadeAway` then takes out the last digit together with the
 * rings.
 */
#include "match/CountdownBadge.h"

#include "arena/MatchViews.h"

namespace quib {
namespace {

enum Z { ringZ, haloZ, digitZ };

constexpr Vec2 centre{483, 309};
constexpr float ringTurn = 90;
// How wide a digit is drawn out as it comes and goes.
constexpr float digitStretch = 4;
constexpr float zeroStretch = 2;

constexpr float flashTime = 0.1f * CountdownBadge::beat;
constexpr float fadeTime = 0.7f * CountdownBadge::beat;
constexpr float turnTime = 0.4f * CountdownBadge::beat;
constexpr float swapTime = 0.1f * CountdownBadge::beat;

Sprite* addPiece(const MatchView& view, Z z, std::string_view frame) {
    Sprite* sprite = view.addSprite({Batch::countdown, z}, frame);
    sprite->setPosition(centre * view.scale());
    sprite->setScale(view.scale().x);
    sprite->setVisible(false);
    return sprite;
}

} // namespace

CountdownBadge::CountdownBadge(const MatchView& view)
    : m_scale(view.scale()), m_back(addPiece(view, ringZ, "countd_back.png")),
      m_halo(addPiece(view, haloZ, "countd_glow.png")),
      m_innerRing(addPiece(view, ringZ, "countd_inner.png")),
      m_outerRing(addPiece(view, ringZ, "countd_outter.png")),
      m_digits{addPiece(view, digitZ, "countd_3.png"), addPiece(view, digitZ, "countd_2.png"),
               addPiece(view, digitZ, "countd_1.png"), addPiece(view, digitZ, "countd_0.png")} {}

void CountdownBadge::showStep(int step) const {
    if (step == 0)
        appear();
    else
        swapDigit(step);
    // Together 0.06 + 0.42 = 0.48 seconds, so the halo is dark again before the next beat at 0.6.
    m_halo->runAction({act::fadeIn(flashTime), act::fadeOut(fadeTime)});
    turnRings();
}

void CountdownBadge::fadeAway() const {
    for (Sprite* sprite : {m_back, m_halo, m_innerRing, m_outerRing, m_digits.back()})
        sprite->runAction({act::fadeOut(fadeTime), act::hide()});
    turnRings();
}

void CountdownBadge::appear() const {
    // An earlier countdown may have left these faded out and hidden, so both properties are
    // restored.
    for (Sprite* sprite : {m_back, m_halo, m_innerRing, m_outerRing, m_digits.front()}) {
        sprite->setOpacity(opaque);
        sprite->setVisible(true);
    }
    m_halo->setOpacity(0);
    m_digits.front()->setScale(m_scale.x);
}

void CountdownBadge::swapDigit(int step) const {
    // Needs a step of 1 or more, since it reaches for the digit of the step before.
    m_digits[step - 1]->runAction(
        {act::scaleTo(swapTime, m_scale * Vec2(digitStretch, 1)), act::hide()});

    Sprite* digit = m_digits[step];
    digit->setOpacity(opaque);
    digit->setScaleX(m_scale.x * (digit == m_digits.back() ? zeroStretch : digitStretch));
    // The wait equals the time in which the old digit widens and hides, so the two are not shown
    // together. The new one then narrows to its normal width.
    digit->runAction({act::delay(swapTime), act::show(), act::scaleTo(swapTime, m_scale)});
}

void CountdownBadge::turnRings() const {
    m_innerRing->runAction(act::rotateBy(turnTime, ringTurn));
    m_outerRing->runAction(act::rotateBy(turnTime, -ringTurn));
}

} // namespace quib
