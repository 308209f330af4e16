/*
 * Checks what `GameState` writes to its store, what it reads back and which values it refuses or
 * limits. Tests either change the state and read the file at once, or put a text in place of the
 * store, restart and look at what the state made of it. A store that is reset or repaired leaves
 * its old text in `store.bad`. The keys and the number 78 in these texts are the file format
 * itself, so changing them in the code would strand stored progress.
 */
#include "core/CoreTest.h"
#include "core/PaddlesSettings.h"
#include "support/ErrorLines.h"

#include <climits>
#include <filesystem>

namespace quib {
namespace {

using GameStateStorageTest = CoreTest;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
constexpr int world = adventureWorld;

TEST_F(GameStateStorageTest, AFirstStartStoresTheDefaults) {
    EXPECT_EQ(state().getBalance(), 0);
    EXPECT_TRUE(state().isSoundOn() && state().isMusicOn());
    EXPECT_FALSE(state().isRatePageVisited() || state().isTutorialPageShown());

    // The added line break lets the first line be matched from its start like the others. Without
    // that anchor, `key2=0` could also be found inside a longer key that ends the same way.
    const std::string stored = '\n' + folder.read(store);
    for (const std::string line : {"key1=78", "key2=0", "key5_1=1", "key7_1=1", "key8_1_1=1",
                                   "key8_1_40=0", "key13_0=1", "key13_299=0", "key22=0"})
        EXPECT_THAT(stored, HasSubstr('\n' + line + '\n'));
    EXPECT_FALSE(folder.has("store.bad"));
}

TEST_F(GameStateStorageTest, EveryChangeIsOnTheDiskAtOnce) {
    // The rows run in order on one state and build on each other: 500 coins less 120 gives the 380
    // of the second row.
    const std::pair<void (*)(), std::string> changes[] = {
        {[] { state().addToBalance(500); }, "key2=500"},
        {[] { state().spendBalance(120); }, "key2=380"},
        {[] { state().setPlayerShip(playerOne, shieldPaddle); }, "key3=4"},
        {[] { state().setPlayerShip(playerTwo, magnetPaddle); }, "key4=3"},
        {[] { state().setLevelSkip(world, 2); }, "key6_1_2=1"},
        {[] { state().setLevelOpen(world, 3); }, "key8_1_3=1"},
        {[] { state().setLevelLifesLefy(world, 1, 7); }, "key9_1_1=7"},
        {[] { state().setLevleScoreIsHightScore(world, 1, 90); }, "key12_1_1=90"},
        {[] { state().setSoundOn(false); }, "key15=0"},
        {[] { state().setMusicOn(false); }, "key16=0"},
        {[] { state().setRatePageVisited(); }, "key17=1"},
        {[] { state().setTutorialPageShown(); }, "key21=1"},
    };
    for (const auto& [change, line] : changes) {
        change();
        // The closing line break pins the whole value, so `key2=380` does not pass for 3800.
        EXPECT_THAT(folder.read(store), HasSubstr(line + '\n'));
    }
}

TEST_F(GameStateStorageTest, ProgressSurvivesARestartButTheMatchChoicesDoNot) {
    state().addToBalance(700);
    state().unlockShip(magnetPaddle);
    state().setPlayerShip(playerTwo, magnetPaddle);
    state().setLevelOpen(world, 2);
    state().setMusicOn(false);
    state().setCurrentLevel(2);

    restart();
    EXPECT_EQ(state().getBalance(), 700);
    EXPECT_TRUE(state().isShipUnlocked(magnetPaddle));
    // Player one never chose a paddle, so this is the default, while player two's choice was
    // stored.
    EXPECT_EQ(state().getPlayerShip(playerOne), basicPaddle);
    EXPECT_EQ(state().getPlayerShip(playerTwo), magnetPaddle);
    EXPECT_EQ(state().getLastLevelOpened(world), 2);
    EXPECT_FALSE(state().isMusicOn());
    EXPECT_EQ(state().getCurrentLevel(), 1);
}

TEST_F(GameStateStorageTest, AStoreWithAnotherEditionsStampIsResetAndKeptAsACopy) {
    for (const std::string stamp : {"key1=459\n", "key1=0\n"}) {
        const std::string old = stamp + "key2=9000\nkey8_1_9=1\nkey13_4=1\n";
        // It has to exist before the restart, since the message is printed while the store is
        // being loaded.
        ErrorLines errors;
        restartWithStore(old);
        EXPECT_EQ(state().getBalance(), 0);
        EXPECT_FALSE(state().isLevelOpen(world, 9) || state().isShipUnlocked(shieldPaddle));
        EXPECT_THAT(folder.read(store), HasSubstr("key1=78\n"));
        // The copy must equal the old text byte for byte, although the store itself now holds
        // defaults.
        EXPECT_EQ(folder.read("store.bad"), old);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("edition's stamp")));
    }
}

TEST_F(GameStateStorageTest, AStampThatIsNoEditionsIsDamageAndTheProgressStays) {
    const std::string progress = "key2=9000\nkey8_1_9=1\nkey13_4=1\n";
    // A byte-order mark is no damage at all; a garbled or a lost stamp line is.
    const std::pair<std::string, bool> stampsAndDamage[] = {
        {"\xEF\xBB\xBFkey1=78\n", false}, {"key1=7?\n", true}, {"", true}};
    for (const auto& [stamp, damaged] : stampsAndDamage) {
        // The copy from the pass before would otherwise be taken for one made by this pass.
        std::filesystem::remove(folder.path("store.bad"));
        ErrorLines errors;
        restartWithStore(stamp + progress);
        EXPECT_EQ(state().getBalance(), 9000) << stamp;
        EXPECT_TRUE(state().isLevelOpen(world, 9) && state().isShipUnlocked(shieldPaddle));
        EXPECT_THAT(folder.read(store), HasSubstr("key1=78\n"));
        // The word `none` stands for a missing copy, so one comparison covers both outcomes.
        EXPECT_EQ(folder.has("store.bad") ? folder.read("store.bad") : "none",
                  damaged ? stamp + progress : "none");
        EXPECT_THAT(errors.take(), AllOf(SizeIs(damaged ? 1 : 0), Each(Not(HasSubstr("edition")))));
    }
}

TEST_F(GameStateStorageTest, ImpossibleStoredValuesReadAsPossibleOnes) {
    // Neither 6 nor -1 is a paddle, so both players get the basic one. Level 41 is one past the
    // end and reads as the last level.
    restartWithStore("key1=78\nkey3=6\nkey4=-1\nkey7_1=41\n");
    EXPECT_EQ(state().getPlayerShip(playerOne), basicPaddle);
    EXPECT_EQ(state().getPlayerShip(playerTwo), basicPaddle);
    EXPECT_EQ(state().getLastLevelOpened(world), levelCount);

    // The lower end is level 1, which also counts as open although the store has no line for it.
    restartWithStore("key1=78\nkey7_1=-3\n");
    EXPECT_EQ(state().getLastLevelOpened(world), 1);
    EXPECT_TRUE(state().isLevelOpen(world, 1));
}

TEST_F(GameStateStorageTest, TheBasicPaddleIsOwnedWhateverTheStoreSays) {
    // The line is missing, says no, or holds something that is not a number.
    for (const std::string line : {"", "key13_0=0\n", "key13_0=yes\n"}) {
        restartWithStore("key1=78\n" + line);
        EXPECT_TRUE(state().isShipUnlocked(basicPaddle)) << line;
        // At 0 coins nothing is within reach, so the hint must not point at the paddle shop.
        EXPECT_FALSE(state().shouldPaddlesMenuBeVisited()) << line;
    }
}

TEST_F(GameStateStorageTest, SumsStopAtTheLargestInt) {
    // Two passes are needed, because the first sum still fits and the second would run past the
    // largest int. The second pass also opens level 2, so the average behind the medal has to add
    // two counts of INT_MAX lives.
    for (const int level : {1, 2}) {
        state().addToBalance(INT_MAX - 1);
        state().setLevleScoreIsHightScore(world, 1, INT_MAX - 1);
        state().setLevelOpen(world, level);
        state().setLevelLifesLefy(world, level, INT_MAX);
    }
    EXPECT_EQ(state().getBalance(), INT_MAX);
    EXPECT_EQ(state().getLevelScore(world, 1), INT_MAX);
    EXPECT_EQ(state().getAllWorldsMedal(), 3);
}

TEST_F(GameStateStorageTest, CoinsAreSpentOnlyIfTheySuffice) {
    state().addToBalance(400);
    // A refused payment takes nothing, which is why the full 400 can still be spent on the next
    // line.
    EXPECT_FALSE(state().spendBalance(401));
    EXPECT_TRUE(state().spendBalance(400));
    EXPECT_EQ(state().getBalance(), 0);

    // Nobody checks a price, but no price may overflow the balance.
    EXPECT_TRUE(state().spendBalance(INT_MIN));
    // Taking INT_MIN from 0 gives one more than INT_MAX, so the balance stops at the limit.
    EXPECT_EQ(state().getBalance(), INT_MAX);
}

TEST_F(GameStateStorageTest, RecordsOnlyRiseAndScoresAddUp) {
    // The lower 3 after the 4 shows that a worse result leaves the record alone.
    for (const int lives : {0, 4, 3})
        state().setLevelLifesLefy(world, 5, lives);
    EXPECT_EQ(state().getLevelLifesLeft(world, 5), 4);

    state().setLevelOpen(world, 7);
    state().setLevelOpen(world, 3);
    EXPECT_EQ(state().getLastLevelOpened(world), 7);

    state().setLevelSkip(world, 5);
    // A score of 0 beats no record, and the skip mark stays as well.
    EXPECT_FALSE(state().setLevleScoreIsHightScore(world, 5, 0));
    EXPECT_TRUE(state().isLevelSkipped(world, 5));
    EXPECT_TRUE(state().setLevleScoreIsHightScore(world, 5, 100));
    // An equal score is no new record, yet it is still added: 0 + 100 + 100 makes the 200 checked
    // below.
    EXPECT_FALSE(state().setLevleScoreIsHightScore(world, 5, 100));
    EXPECT_FALSE(state().isLevelSkipped(world, 5));
    EXPECT_EQ(state().getLevelScore(world, 5), 200);
}

TEST_F(GameStateStorageTest, LevelsThatDoNotExistCannotBeWritten) {
    state().openWorld(2);
    // Taken after `openWorld(2)`, so that the comparison below covers the level writes alone; the
    // missing `key5_2` then shows that opening the world wrote nothing either.
    const std::string before = folder.read(store);
    // Levels 0 and 41 lie just outside world 1, and worlds 0 and 2 have no level 1.
    for (const auto& [otherWorld, level] : {std::pair{1, 0}, {1, 41}, {0, 1}, {2, 1}}) {
        state().setLevelOpen(otherWorld, level);
        state().setLevelSkip(otherWorld, level);
        state().setLevelLifesLefy(otherWorld, level, 5);
        EXPECT_FALSE(state().setLevleScoreIsHightScore(otherWorld, level, 5));
    }
    EXPECT_EQ(folder.read(store), before);
    EXPECT_THAT(before, Not(HasSubstr("key5_2")));
    EXPECT_EQ(state().getLastLevelOpened(2), 0);
}

TEST_F(GameStateStorageTest, MedalAndProgressCountLevelsWonUpToTheFirstClosedOne) {
    EXPECT_EQ(state().getAllWorldsMedal(), 0);
    // Level 2 is open but has no lives left, so it is not won, and level 4 stays closed, so level
    // 5 is not reached. That leaves levels 1 and 3, with (9 + 4) / 2 = 6.5 lives.
    for (const auto& [level, lives] : {std::pair{1, 9}, {2, 0}, {3, 4}, {5, 1}}) {
        state().setLevelOpen(world, level);
        state().setLevelLifesLefy(world, level, lives);
    }
    EXPECT_EQ(state().getAllWorldsMedal(), 2); // 6.5 lives count as 7
    // Two levels won out of forty make 5 percent.
    EXPECT_EQ(state().getGameProgress(), 5);

    // The values sit on both sides of each step: medals begin at 4, 7 and 9 lives.
    for (const auto& [lives, medal] : {std::pair{3, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}})
        EXPECT_EQ(GameState::getMedalTypeForLifesLeft(lives), medal);
}

} // namespace
} // namespace quib
