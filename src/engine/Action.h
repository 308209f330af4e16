#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace quib {

class Node;
struct SpriteFrame;

/// What a node does over time: steps, one after another. It holds no state of a run.
class Action final : public RefCounted {
public:
    struct Step {
        float duration = 0; ///< Seconds.
        /// Reads the value that the step starts from. May be null.
        Vec2 (*start)(const Node&) = nullptr;
        /// Takes the node, the start value and the progress from 0 to 1. May be empty.
        std::function<void(Node&, Vec2, float)> apply = {};
        float easeRate = 1;
        bool easesOut = false; ///< The second half mirrors the eased first one.

        float progressAt(float timeFraction) const;
    };

    Action(std::vector<Step> allSteps, std::optional<std::size_t> firstRepeated);
    ~Action() override;

    static int aliveCount();

    const std::vector<Step> steps;
    /// The step that follows the last one, in an action that never ends.
    const std::optional<std::size_t> loopStart;
};

/// The actions. Times are seconds; fades, moves and scalings start from the present value.
///
/// A call-back should capture plain pointers: a `Ref` to its own node would keep that node alive.
namespace act {

Ref<Action> delay(float seconds);
Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> fadeTo(float seconds, float opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> scaleTo(float seconds, Vec2 scale);
Ref<Action> rotateBy(float seconds, float degrees);
/// For a `Sprite`, which keeps the last frame.
Ref<Action> animate(std::vector<const SpriteFrame*> frames, float secondsPerFrame);
/// For a `ProgressTimer`, in per cent.
Ref<Action> progressFromTo(float seconds, float from, float to);
/// Left-over time carries into the next step.
Ref<Action> sequence(std::initializer_list<Ref<Action>> actions);
Ref<Action> repeatForever(std::initializer_list<Ref<Action>> actions);
/// Progress is the time fraction to the power of `rate`.
Ref<Action> easeIn(const Ref<Action>& action, float rate);
/// Eases in over the first half of the time, and out in the same way over the second.
Ref<Action> easeInOut(const Ref<Action>& action, float rate);

} // namespace act

} // namespace quib
