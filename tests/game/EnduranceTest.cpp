#include "WholeGame.h"
#include "support/PaddleBot.h"

#include <gtest/gtest.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quib {
namespace {

/// Room for lists that have reached their longest, and for the levels' random maps.
constexpr long heapSlack = 64 * 1024;

long heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

/// With the feature fired now and then: a magnet holds balls on joints of its own.
void playFor(Playtest& game, int frames) {
    constexpr int framesBetweenShots = 45;
    beginPlay(game);
    PaddleBot bot(game, playerOne);
    for (int frame = 0; frame < frames; ++frame) {
        bot.play();
        if (frame % framesBetweenShots == 0)
            bot.useFeature();
        game.frames(1);
    }
    bot.liftFinger();
}

/// Repeats `round`, and expects the game to be no larger after any of them than when it was warm.
void expectNoGrowth(Playtest& game, int rounds, const std::function<void()>& round) {
    constexpr int warmUpRounds = 10;
    Playtest::Stats warm;
    long warmHeap = 0;
    for (int done = 1; done <= warmUpRounds + rounds; ++done) {
        round();
        game.events();
        if (done == warmUpRounds) {
            warm = game.stats();
            warmHeap = heapBytes();
        } else if (done > warmUpRounds) {
            const Playtest::Stats now = game.stats();
            ASSERT_EQ(now, warm) << "round " << done << ": nodes " << now.nodes - warm.nodes
                                 << ", actions " << now.actions - warm.actions << ", bodies "
                                 << now.bodies - warm.bodies;
        }
    }
    EXPECT_LT(heapBytes() - warmHeap, heapSlack);
}

TEST(EnduranceTest, NothingGrowsOverTwoHundredRestarts) {
    constexpr int cubeLevel = 7; // with a map and bonuses, and too few balls to outgrow the pool
    const TemporaryFolder folder;
    Playtest game({.storePath = writeVeteransStore(folder, magnetPaddle)});
    waitOutLogo(game);
    startAdventureLevel(game, cubeLevel);

    int round = 0;
    expectNoGrowth(game, 200, [&] {
        playFor(game, 60 + round++ * 37 % 500);
        game.key(Key::back);
        settle(game);
        press(game, "RESTART");
        press(game, "YES");
        game.wait(3);
    });
}

TEST(EnduranceTest, NothingGrowsOverFiftyTripsIntoAMatch) {
    const TemporaryFolder folder;
    Playtest game({.storePath = writeVeteransStore(folder)});
    waitOutLogo(game);

    int round = 0;
    expectNoGrowth(game, 50, [&] {
        const auto type = static_cast<gameType>(round++ % gameTypeCount);
        startFreeGame(game, type, type == gameType::duel ? topSide : noSide);
        playFor(game, 300);
        leaveMatch(game);
        press(game, "backButton.png");
        game.wait(3);
    });
}

} // namespace
} // namespace quib
