/*
 * Builds animations for nodes as flat lists of steps. A step can hold a duration, a function that
 * reads the starting value from the node, one that applies a given progress, and an easing curve.
 * Sequences and endless repeats do not nest actions: they copy the steps into one list and mark
 * the index where repetition begins. Easing likewise returns a changed copy, so an action can be
 * reused in several combinations.
 */
#include "engine/Action.h"

#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace quib {
namespace {

// A plain counter without locking, so actions have to be created and destroyed on one thread.
int aliveActions = 0;

using Step = Action::Step;

Ref<Action> single(Step step) {
    return make<Action>(std::vector{std::move(step)}, std::nullopt);
}

Ref<Action> join(std::initializer_list<Ref<Action>> actions, std::optional<std::size_t> loopStart) {
    std::vector<Step> steps;
    for (const Ref<Action>& action : actions) {
        // Shifts the inner loop's start by the steps already collected, so it must run before the
        // insert. Two single steps followed by an endless action that loops from 0 give a loop
        // start of 2: the first two play once and the rest repeats. This also overrides the start
        // passed in by repeatForever.
        if (action->loopStart)
            loopStart = steps.size() + *action->loopStart;
        steps.insert(steps.end(), action->steps.begin(), action->steps.end());
        if (action->loopStart)
            break; // nothing after an endless action is ever reached
    }
    return make<Action>(std::move(steps), loopStart);
}

Ref<Action> eased(const Action& action, float rate, bool easesOut) {
    std::vector<Step> steps = action.steps;
    // Each step gets the curve for itself, so an eased sequence of two moves speeds up twice.
    // Easing again replaces the earlier curve.
    for (Step& step : steps) {
        step.easeRate = rate;
        step.easesOut = easesOut;
    }
    return make<Action>(std::move(steps), action.loopStart);
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

} // namespace

float Action::Step::progressAt(float timeFraction) const {
    if (!easesOut)
        return std::pow(timeFraction, easeRate);
    const float fromNearerEnd = std::min(timeFraction, 1 - timeFraction);
    const float progress = std::pow(2 * fromNearerEnd, easeRate) / 2;
    return timeFraction == fromNearerEnd ? progress : 1 - progress;
}

Action::Action(std::vector<Step> allSteps, std::optional<std::size_t> firstRepeated)
    : steps(std::move(allSteps)), loopStart(firstRepeated) {
    ++aliveActions;
}

Action::~Action() {
    --aliveActions;
}

int Action::aliveCount() {
    return aliveActions;
}

namespace act {

Ref<Action> delay(float seconds) {
    return single({seconds});
}

// Whatever the callback refers to must stay alive for as long as the action can still run.
Ref<Action> call(std::function<void()> callback) {
    return single({.apply = [callback = std::move(callback)](Node&, Vec2, float) { callback(); }});
}

Ref<Action> show() {
    return single({.apply = [](Node& node, Vec2, float) { node.setVisible(true); }});
}

Ref<Action> hide() {
    return single({.apply = [](Node& node, Vec2, float) { node.setVisible(false); }});
}

Ref<Action> fadeTo(float seconds, float opacity) {
    // The single number travels in a Vec2, of which only x is read back.
    return single({seconds, [](const Node& node) { return Vec2(node.opacity()); },
                   [opacity](Node& node, Vec2 from, float t) {
                       node.setOpacity(std::lerp(from.x, opacity, t));
                   }});
}

Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> moveTo(float seconds, Vec2 position) {
    return single({seconds, [](const Node& node) { return node.position(); },
                   [position](Node& node, Vec2 from, float t) {
                       node.setPosition(lerp(from, position, t));
                   }});
}

Ref<Action> scaleTo(float seconds, Vec2 scale) {
    return single(
        {seconds, [](const Node& node) { return node.scale(); },
         [scale](Node& node, Vec2 from, float t) { node.setScale(lerp(from, scale, t)); }});
}

Ref<Action> rotateBy(float seconds, float degrees) {
    // Works from the starting angle and does not add up small turns, so no rounding error builds
    // up. From 30 degrees, a turn by 90 is at 75 halfway.
    return single(
        {seconds, [](const Node& node) { return Vec2(node.rotation()); },
         [degrees](Node& node, Vec2 from, float t) { node.setRotation(from.x + degrees * t); }});
}

Ref<Action> animate(std::vector<const SpriteFrame*> frames, float secondsPerFrame) {
    // Taken before the frames are moved into the lambda, which leaves the vector without them.
    const auto count = static_cast<float>(frames.size());
    return single({count * secondsPerFrame, nullptr,
                   [frames = std::move(frames), count](Node& node, Vec2, float t) {
                       // Progress 1 would give an index one past the end, hence the cap: with 4
                       // frames, 0.5 picks frame 2 and 1 picks frame 3. The list must not be
                       // empty. The cast below is unchecked, so the node has to be a Sprite.
                       const auto index = static_cast<std::size_t>(std::min(t * count, count - 1));
                       static_cast<Sprite&>(node).setFrame(*frames[index]);
                   }});
}

Ref<Action> progressFromTo(float seconds, float from, float to) {
    // Both ends are given, so the timer's current percentage is ignored. The node must be a
    // ProgressTimer.
    return single({seconds, nullptr, [from, to](Node& node, Vec2, float t) {
                       static_cast<ProgressTimer&>(node).setPercentage(std::lerp(from, to, t));
                   }});
}

Ref<Action> sequence(std::initializer_list<Ref<Action>> actions) {
    return join(actions, std::nullopt);
}

Ref<Action> repeatForever(std::initializer_list<Ref<Action>> actions) {
    return join(actions, 0);
}

Ref<Action> easeIn(const Ref<Action>& action, float rate) {
    return eased(*action, rate, false);
}

Ref<Action> easeInOut(const Ref<Action>& action, float rate) {
    return eased(*action, rate, true);
}

} // namespace act

} // namespace quib
