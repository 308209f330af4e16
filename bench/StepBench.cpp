// The arena's step, beside the part of it that is spent inside Box2D (with our contact rules).

#include "core/SoundManager.h"
#include "playtest/Timing.h"
#include "support/BusyArena.h"

#include <benchmark/benchmark.h>

namespace quib {
namespace {

void arenaStep(benchmark::State& state) {
    constexpr double microsecondsPerSecond = 1e6;
    // The first argument is the number of balls; the second, 0 or 1, turns the map off or on.
    BusyArena arena(static_cast<int>(state.range(0)), state.range(1) != 0);
    PhysicsWorld& world = arena.world();
    Samples step, box2d;
    while (state.KeepRunning()) {
        arena.prepareStep();
        // `physicsSeconds` is read on both sides of the step, and the difference is this step's
        // share.
        const double before = world.physicsSeconds();
        step.time([&] { world.Step(frameInterval); });
        box2d.add((world.physicsSeconds() - before) * microsecondsPerSecond);
        // Ticked outside the timed call, so sound adds nothing to the step's figure.
        SoundManager::GetInstance()->tick(frameInterval);
    }
    state.counters["cubes"] = world.getNumOfActiveBoxes();
    state.counters["step_us"] = step.median();
    state.counters["box2d_us"] = box2d.median();
    state.counters["step/box2d"] = step.median() / box2d.median();
}
// Three ball counts, each with and without the map, make six runs.
BENCHMARK(arenaStep)
    ->ArgsProduct({{4, 12, 40}, {0, 1}})
    ->ArgNames({"balls", "map"})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quib
