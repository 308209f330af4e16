#pragma once

#include "engine/Action.h"

#include <memory>

namespace quib {

/// Advances every node's actions and scheduled call, in the order in which they were started.
///
/// A call-back may start or stop anything, so entries are reached by index, a stopped one is only
/// marked, and the lists are swept at the end of an update.
class Scheduler {
public:
    void run(Node& node, const Ref<Action>& action);
    /// Stops the node's runs of `action`, or all of them for null.
    void stop(Node& node, const Action* action);

    void schedule(Node& node, float interval, std::function<void(float)> callback);
    void unschedule(Node& node);

    void update(float dt);

private:
    struct Run {
        Node* node; // null once stopped
        Ref<Action> action;
        std::size_t step = 0;
        double elapsed = 0;            // seconds into the step
        std::optional<Vec2> from = {}; // set once the step has begun
    };

    struct Timer {
        Node* node; // null once stopped
        float interval;
        std::shared_ptr<std::function<void(float)>> callback;
        double elapsed = 0;
    };

    static bool isActive(const Node* node);
    static void finish(Run& run);
    static void nextStep(Run& run);
    void advanceRun(std::size_t index, float dt);
    static void advanceTimer(Timer& timer, float dt);

    std::vector<Run> m_runs;
    std::vector<Timer> m_timers;
};

} // namespace quib
