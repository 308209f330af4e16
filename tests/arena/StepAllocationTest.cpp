#include "core/SoundManager.h"
#include "support/BusyArena.h"

#include <cstdlib>
#include <gtest/gtest.h>

// Box2D takes its memory from malloc, so these count only our own allocations.
namespace {
thread_local int allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace quib {
namespace {

TEST(Step, AllocatesNothingWhileThingsOnlyMove) {
    BusyArena arena(4, true);
    int quietSteps = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        arena.prepareStep();
        arena.events();
        const int before = allocations;
        arena.world().Step(frameInterval);
        const int made = allocations - before;
        // Whatever happens besides motion makes a sound, as no cooldown hides one.
        if (arena.events().sounds.empty()) {
            ++quietSteps;
            ASSERT_EQ(made, 0) << "frame " << frame;
        }
        SoundManager::GetInstance()->tick(1);
    }
    EXPECT_GT(quietSteps, 100);
}

} // namespace
} // namespace quib
