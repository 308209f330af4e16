/*
 * Moves runs through the steps of their actions and calls timers when they are due. advanceRun()
 * applies the current step, and nextStep() hands surplus time to the one after it, so chained
 * steps do not drift. Both lists hold plain node pointers, and the node's own m_actionCount and
 * m_scheduled are updated along with them.
 */
#include "engine/Scheduler.h"

#include "engine/Engine.h"
#include "engine/Node.h"

#include <cmath>

namespace quib {
namespace {

/// Seconds. Thirty frames of 1/60 s must count as 0.5 s, however they round.
constexpr double slack = 1e-5;

} // namespace

void Scheduler::run(Node& node, const Ref<Action>& action) {
    // A run without steps would make advanceRun() read past the end.
    if (action->steps.empty())
        return;
    ++node.m_actionCount;
    m_runs.push_back({&node, action});
}

void Scheduler::stop(Node& node, const Action* action) {
    for (std::size_t i = 0; i < m_runs.size() && node.hasRunningActions(); ++i)
        if (m_runs[i].node == &node && (!action || m_runs[i].action == action))
            finish(m_runs[i]);
}

void Scheduler::schedule(Node& node, float interval, std::function<void(float)> callback) {
    node.m_scheduled = true;
    m_timers.push_back(
        {&node, interval, std::make_shared<std::function<void(float)>>(std::move(callback))});
}

void Scheduler::unschedule(Node& node) {
    node.m_scheduled = false;
    for (Timer& timer : m_timers)
        if (timer.node == &node) {
            timer.node = nullptr;
            // advanceTimer() holds a share of its own, so a call-back can unschedule itself while
            // it runs.
            timer.callback.reset();
            return;
        }
}

void Scheduler::update(float dt) {
    // What is started during this update waits for the next one.
    const std::size_t runCount = m_runs.size();
    const std::size_t timerCount = m_timers.size();

    for (std::size_t i = 0; i < runCount; ++i)
        if (isActive(m_runs[i].node))
            advanceRun(i, dt);
    for (std::size_t i = 0; i < timerCount; ++i)
        if (isActive(m_timers[i].node))
            advanceTimer(m_timers[i], dt);

    std::erase_if(m_runs, [](const Run& run) { return !run.node; });
    std::erase_if(m_timers, [](const Timer& timer) { return !timer.node; });
}

bool Scheduler::isActive(const Node* node) {
    return node && node->isRunning() && !node->isPaused();
}

void Scheduler::finish(Run& run) {
    // The run must not be finished yet, as the count is lowered through its old node pointer.
    --std::exchange(run.node, nullptr)->m_actionCount;
    run.action = nullptr;
}

void Scheduler::nextStep(Run& run) {
    // A step of 0.5 s left at 0.52 s passes on 0.02 s. The lower bound matters when the slack
    // ended the step slightly early.
    run.elapsed = std::max(run.elapsed - run.action->steps[run.step].duration, 0.0);
    run.from.reset();
    if (++run.step < run.action->steps.size())
        return;
    if (run.action->loopStart)
        run.step = *run.action->loopStart;
    else
        finish(run);
}

void Scheduler::advanceRun(std::size_t index, float dt) {
    // A call-back may let go of either.
    const Ref<Node> node = m_runs[index].node;
    const Ref<Action> action = m_runs[index].action;

    m_runs[index].elapsed += dt;
    // A loop of nothing but instant steps goes round once an update, not for ever.
    for (std::size_t instantSteps = 0; instantSteps < action->steps.size();) {
        // Fetched anew each round, because a call-back that starts an action can make m_runs
        // reallocate.
        Run& run = m_runs[index];
        const Action::Step& step = action->steps[run.step];
        if (!run.from)
            run.from = step.start ? step.start(*node) : Vec2();
        const Vec2 from = *run.from;

        if (run.elapsed < step.duration - slack) {
            if (step.apply) {
                const auto fraction = static_cast<float>(run.elapsed / step.duration);
                step.apply(*node, from, step.progressAt(fraction));
            }
            return;
        }
        // The run moves on before the last apply(), which may stop it; nextStep() would then meet
        // a null action.
        nextStep(run);
        if (step.apply)
            step.apply(*node, from, 1);
        if (!isActive(m_runs[index].node))
            return;
        // A looping step of 0.1 s resets the count, so 0.35 s completes it three times and leaves
        // it half done.
        instantSteps = step.duration > slack ? 0 : instantSteps + 1;
    }
}

void Scheduler::advanceTimer(Timer& timer, float dt) {
    const bool everyFrame = timer.interval <= frameInterval;
    if (!everyFrame) {
        timer.elapsed += dt;
        // With an interval of 0.5 s and 1.2 s elapsed, one call is made and 0.2 s is carried over.
        if (timer.elapsed < timer.interval - slack)
            return;
        // The beat is kept, but beats that a long frame missed are not made up for.
        timer.elapsed = std::fmod(std::max(timer.elapsed - timer.interval, 0.0), timer.interval);
    }
    // The call-back may schedule another timer and so invalidate `timer`; these copies outlast
    // that.
    const Ref<Node> node = timer.node;
    const auto callback = timer.callback;
    (*callback)(everyFrame ? dt : timer.interval);
}

} // namespace quib
