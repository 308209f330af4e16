/*
 * Sends the running application to the background and back, and checks frames, music and the
 * listeners kept by `GameState`. The listeners are told on the return, before frames start again.
 */
#include "core/CoreTest.h"
#include "core/OnBackgroundStateListener.h"
#include "core/SoundManager.h"
#include "engine/Audio.h"

namespace quib {
namespace {

// Counts its notifications and, from inside one, unregisters another listener. This changes the
// list while it is being gone through.
struct Listener final : OnBackgroundStateListener {
    void HandleOnBackgroundNotification() override {
        ++notifications;
        EXPECT_FALSE(Engine::get().isAnimating());
        GameState::GetInstance()->unregisterOnBackgroundListener(toRemove);
    }

    int notifications = 0;
    // Null for a listener that removes nobody; it is still passed on to the unregister call.
    Listener* toRemove = nullptr;
};

// The stage launches a `GameApplication`.
using GameApplicationTest = CoreTest;

TEST_F(GameApplicationTest, TheBackgroundStopsFramesAndMusicAndMusicReturnsOnlyIfSwitchedOn) {
    SoundManager::GetInstance()->startMusic();
    for (const bool musicOn : {true, false}) {
        state().setMusicOn(musicOn);
        stage->background();
        EXPECT_FALSE(Engine::get().isAnimating() || Engine::get().audio().isMusicPlaying());
        stage->foreground();
        EXPECT_TRUE(Engine::get().isAnimating());
        EXPECT_EQ(Engine::get().audio().isMusicPlaying(), musicOn);
    }
}

TEST_F(GameApplicationTest, ListenersHearOnceOnTheWayBackUnlessRemovedMeanwhile) {
    Listener first;
    Listener removed;
    Listener last;
    first.toRemove = &removed;
    // `last` goes in twice and must still be told once.
    for (Listener* listener : {&first, &removed, &last, &last})
        state().registerOnBackgroundListener(listener);

    stage->background();
    EXPECT_EQ(first.notifications, 0);
    stage->foreground();
    EXPECT_EQ(first.notifications, 1);
    // `first` took it off the list before its turn came.
    EXPECT_EQ(removed.notifications, 0);
    EXPECT_EQ(last.notifications, 1);
}

} // namespace
} // namespace quib
