/*
 * Checks when and where balls and bonuses leave the cannons, and which bonus is picked and where
 * it lands. The first half plays real levels and records each launch as it is seen from outside.
 * The second half asks a BonusChooser directly, with made-up answers on lost lives and free
 * places. There the random numbers start from a fixed seed where many attempts are made.
 */
#include "arena/Ball.h"
#include "match/BonusChooser.h"
#include "match/MatchTest.h"

#include <set>

namespace quib {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::UnorderedElementsAre;
using enum bonusType;

// Times are in seconds from the start of play. The corners are in order of launch and include
// those of the bonuses, so they match ballTimes by index only as long as no bonus has flown.
struct Launches {
    std::vector<float> ballTimes;
    std::vector<float> bonusTimes;
    std::vector<int> corners;
    std::size_t mostBalls = 0;
};

// The numbers go round the arena: 0 and 1 at low y, from low to high x, then 2 at high x and 3 at
// low x. A point right on the centre line counts as high.
int nearestCorner(Vec2 point) {
    if (point.y < arenaCentre.y)
        return point.x < arenaCentre.x ? 0 : 1;
    return point.x < arenaCentre.x ? 3 : 2;
}

/// What leaves the cannons in the first seconds of a level.
Launches watch(int level, float seconds) {
    MatchStage game({.level = level});
    game.start();
    Launches seen;
    std::set<const Ball*> flying;
    for (int frame = 1; static_cast<float>(frame) * frameInterval < seconds; ++frame) {
        game.bot(playerOne).play();
        game.frames(1);
        // Keeps the balls that were in their arc one frame ago, so that a launch is recorded once,
        // on its first frame. The old pointers are only compared, as their balls may be gone by
        // now.
        const std::set<const Ball*> before = std::exchange(flying, {});
        for (const Ball* ball : game.layer().world().balls()) {
            // Noted before the check below skips known balls. Otherwise a ball would be forgotten
            // and recorded again on every second frame.
            if (ball->inLaunchArc())
                flying.insert(ball);
            if (!ball->inLaunchArc() || before.contains(ball))
                continue;
            (ball->carriesBonus() ? seen.bonusTimes : seen.ballTimes)
                .push_back(static_cast<float>(frame) * frameInterval);
            seen.corners.push_back(nearestCorner(ball->position()));
        }
        seen.mostBalls = std::max(seen.mostBalls, game.layer().world().balls().size());
    }
    return seen;
}

auto areAt(const std::vector<float>& times) {
    // Pointwise also demands equal lengths, so a missing or an extra launch fails as well.
    return Pointwise(FloatNear(aFrameOrTwo), times);
}

TEST(Launcher, KeepsTheLevelsBeatAndPattern) {
    const Launches single = watch(plainLevel, 8.5f);
    EXPECT_THAT(single.ballTimes, areAt({2, 4, 6, 8}));
    // Four launches from four different corners, in any order.
    EXPECT_THAT(single.corners, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(watch(oneByOneLevel, 3).ballTimes, areAt({2, 2.5f}));

    const Launches pair = watch(survivalLevel, 3);
    // Has to hold before the two corners are read, as it proves that there are two.
    ASSERT_THAT(pair.ballTimes, areAt({2, 2}));
    EXPECT_NE(pair.corners[0], pair.corners[1]);
}

TEST(Launcher, BreakoutTakesTurnsBetweenTheNearCannonsUpToItsLimit) {
    const Launches seen = watch(cubesLevel, 9);
    // Nine seconds would leave time for more launches, but three balls are the limit. Either near
    // cannon may begin.
    EXPECT_THAT(seen.corners, AnyOf(ElementsAre(0, 1, 0), ElementsAre(1, 0, 1)));
    EXPECT_EQ(seen.mostBalls, 3u);
}

TEST(Launcher, TheFirstBonusWaitsLongerAfterABonusMap) {
    // A busy cannon puts the attempt off by a second at a time.
    EXPECT_THAT(watch(plainLevel, 13).bonusTimes, ElementsAre(FloatNear(11, 1.6f)));
    EXPECT_THAT(watch(bonusMapLevel, 19).bonusTimes, ElementsAre(FloatNear(17, 1.6f)));
}

/// The kinds of those attempts out of many that come to a launch.
std::vector<bonusType> launchMany(BonusChooser chooser, bool lifeLost, bool centreFree = true) {
    // Each call draws the same numbers again, and takes its chooser by value, so no call depends
    // on the one before.
    srand48(1);
    std::vector<bonusType> kinds;
    for (int attempt = 0; attempt < 200; ++attempt)
        if (const auto bonus =
                chooser.choose({0, lifeLost, [&](int place) { return centreFree || place != 4; }}))
            kinds.push_back(bonus->type);
    return kinds;
}

TEST(BonusChooser, RepeatsNoKindUnlessItIsTheOnlyOneAndOffersALifeOnlyAfterALoss) {
    const BonusChooser two(gameMode::adventure, gameType::duel, {extraLife, coins});
    // Without a lost life only coins are left, and they may not follow themselves, so the first
    // launch remains the only one.
    EXPECT_THAT(launchMany(two, false), ElementsAre(coins));
    const std::vector<bonusType> kinds = launchMany(two, true);
    EXPECT_GT(kinds.size(), 100u);
    // No two neighbours are equal, although attempts that came to nothing lie between some of
    // them.
    EXPECT_EQ(std::ranges::adjacent_find(kinds), kinds.end());

    EXPECT_EQ(launchMany({gameMode::adventure, gameType::duel, {coins}}, false).size(), 200u);
}

TEST(BonusChooser, FallsBackOnKindsThatSuitTheMatch) {
    using enum gameMode;
    using enum gameType;
    const auto kindsOf = [](const std::vector<bonusType>& kinds) {
        return std::set(kinds.begin(), kinds.end());
    };
    // The centre is taken.
    EXPECT_EQ(kindsOf(launchMany({freeGames, duel, {bumper}}, false, false)),
              (std::set{wallProtection, frozenEnemies}));
    EXPECT_EQ(kindsOf(launchMany({adventure, duel, {bumper}}, true, false)),
              (std::set{extraLife, wallProtection, coins, frozenEnemies}));
    EXPECT_THAT(launchMany({adventure, breakoutCubes, {bumper}}, true, false), Each(bumper));

    // Survival takes from the level's list only after a life or a wall.
    const std::vector<bonusType> kinds = launchMany({adventure, survival, {jumper, bumper}}, true);
    // Starts at 1 because the rule is about the launch before. It is checked both ways: after a
    // life or a wall comes a kind from the list, and after anything else a kind that is not in it.
    for (std::size_t i = 1; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i] == jumper || kinds[i] == bumper,
                  kinds[i - 1] == extraLife || kinds[i - 1] == wallProtection);
}

TEST(BonusChooser, FillsTheCannonsLandingPlacesInOrder) {
    const auto placesOf = [](gameType type, bonusType kind, int cannon) {
        BonusChooser chooser(gameMode::adventure, type, {kind});
        std::vector<int> taken;
        const auto isFree = [&](int place) { return std::ranges::count(taken, place) == 0; };
        // Each landing takes its place away, so the chooser moves on to the next one, and the loop
        // ends when none is free. The single kind in the list may repeat, so the places alone
        // decide.
        while (const auto bonus = chooser.choose({cannon, false, isFree}))
            taken.push_back(bonus->locationId);
        return taken;
    };
    EXPECT_THAT(placesOf(gameType::duel, coins, 2), ElementsAre(1, 2, 5, 4));
    EXPECT_THAT(placesOf(gameType::duel, jumper, 0), ElementsAre(4, 3, 6, 7));
    // Breakout gives this cannon two places, where a duel has four.
    EXPECT_THAT(placesOf(gameType::breakoutCubes, jumper, 1), ElementsAre(7, 8));
}

} // namespace
} // namespace quib
