/*
 * Drives the countdown with a single action sequence, in which a beat passes before every step.
 * Each of the four sides is shown in turn to the world, the rules and the badges of all views;
 * then the players' icons and the badges go.
 */
#include "match/BeforeGameCountdown.h"

#include "arena/PhysicsWorld.h"
#include "core/SoundManager.h"
#include "match/ScoreManager.h"

namespace quib {

BeforeGameCountdown::BeforeGameCountdown(const MatchViews& views, PhysicsWorld& world,
                                         ScoreManager& rules)
    : m_world(world), m_rules(rules), m_badges(views.begin(), views.end()) {}

void BeforeGameCountdown::startCountDownAction(const std::function<void()>& onEnd) {
    const Ref<Action> beat = act::delay(CountdownBadge::beat);
    const auto show = [this](int side) { return act::call([this, side] { countDownStep(side); }); };
    // The sides appear after beats 1 to 4, the badges fade after the fifth, and onEnd runs after
    // the sixth, so play does not start over a fading badge.
    runAction({beat, show(bottomSide), beat, show(rightSide), beat, show(topSide), beat,
               show(leftSide), beat, act::call([this] { countDownAway(); }), beat,
               act::call(onEnd)});
}

void BeforeGameCountdown::countDownStep(int side) {
    if (side == bottomSide)
        SoundManager::GetInstance()->onCountDownStepGoSound(); // one sound holds all the beats
    m_world.startShowTheSideId(side);
    m_rules.startShowTheSideId(side);
    for (const CountdownBadge& badge : m_badges)
        badge.showStep(side);
}

void BeforeGameCountdown::countDownAway() {
    m_world.removePlayersIcons();
    for (const CountdownBadge& badge : m_badges)
        badge.fadeAway();
}

} // namespace quib
