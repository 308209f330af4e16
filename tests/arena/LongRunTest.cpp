// Whole matches with random launches, bonuses and steering, checked after every frame.

#include "ArenaChecks.h"
#include "arena/ArenaCorner.h"
#include "arena/ArenaEdge.h"
#include "core/Random.h"
#include "paddles/Player.h"

#include <box2d/b2_world.h>
#include <map>

namespace quib {
namespace {

constexpr PerSide<int> allSides{bottomSide, rightSide, topSide, leftSide};
constexpr int framesPerMatch = 60 * 60;
// Kinds are launched as 1 up to this count, so a kind placed after allBallsSplit would not be
// launched here.
constexpr int bonusKindCount = static_cast<int>(bonusType::allBallsSplit);

/// Metres inside a side's goal line.
float depthFrom(int side, Vec2 point) {
    return seenFrom(point, side).y;
}

// For a ball past a goal line this is the side it went out at, since its depth there is negative.
int nearestSide(Vec2 point) {
    return *std::ranges::min_element(allSides, {},
                                     [&](int side) { return depthFrom(side, point); });
}

bool isInBumper(Vec2 point) {
    return std::ranges::any_of(allSides, [&](int corner) {
        return glm::distance(point, ArenaCorner::bumperCentre(corner)) < ArenaCorner::bumperRadius;
    });
}

// The last toucher comes first, because checkGoals credits the first one that fits.
std::array<int, 2> touchersOf(const Ball& ball) {
    return {ball.lastToucher(), ball.previousToucher()};
}

// Plays one seeded match and checks it against rules worked out here from a snapshot taken before
// each frame. checkBall looks at how each ball moved, checkGoals at the scores.
class RandomMatch {
public:
    RandomMatch(gameType type, int seed)
        : m_stage({.type = type, .paddle = seed % paddleKindCount, .seed = seed}),
          m_world(m_stage.world()) {
        // A deep pool, so that no ball is lost and launched again within one frame.
        for (int i = 0; i < 100; ++i)
            m_stage.addBall(arenaCentre, {});
        m_stage.restart();
        m_world.spawnBoxes(m_stage.settings().getBoxMap());
        m_world.spawnBonusesMap(m_stage.settings().getBonusMap());
        m_stage.start();
    }

    /// Returns the course of the match.
    std::vector<float> play() {
        std::vector<float> course;
        for (int frame = 0; frame < framesPerMatch && !testing::Test::HasFailure(); ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            // Launches and steering come before the snapshot, so that the differences found later
            // come from the frame alone. A ball launched here is already known to checkBall.
            act(frame);
            const Snapshot before = snapshot();
            const bool slow = frame % 50 == 0;
            m_stage.frames(1, slow ? 3 * frameInterval : frameInterval);
            for (const Ball* ball : m_world.balls()) {
                checkBall(*ball, before);
                course.push_back(ball->position().x + ball->position().y);
            }
            // Within a slow frame a ball can be split off and lost unseen.
            if (!slow)
                checkGoals(before);
        }
        EXPECT_GT(m_goals, 5);
        EXPECT_THAT(m_stage.events().missing, testing::IsEmpty());
        return course;
    }

private:
    struct BallState {
        Vec2 position;
        bool landed;
        std::array<int, 2> touchers;
    };

    // The map is keyed by the balls' addresses, and checkGoals reads those balls again after they
    // have left play, so a Ball must outlive its time in the arena.
    struct Snapshot {
        std::map<const Ball*, BallState> balls;
        playersScore conceded;
        PerSide<int> credited;
        PerSide<int> bonusPicks;
        PerSide<bool> closed{};
    };

    void act(int frame) {
        if (frame % 30 == 0)
            m_target = 2 + static_cast<float>(randomBelow(800)) / 100;
        m_world.movePlayerTo(bottomSide, m_target);
        if (randomBelow(120) == 0)
            m_world.clickPlayerFeature(bottomSide);
        if (frame == framesPerMatch / 2)
            m_world.setPlayerIDoutOfGame(rightSide);

        if (m_world.balls().size() >= 12)
            return;
        if (frame % 40 == 0)
            m_stage.launchBall(randomBelow(sideCount));
        // Frames 20, 100, 180 and so on, which never fall on a ball launch, as those come at
        // multiples of 40.
        if (frame % 80 == 20) {
            const int corner = randomBelow(sideCount);
            // The counter and not the frame picks the kind, so launches held back by the limit of
            // 12 balls leave no kind out.
            const auto kind = static_cast<bonusType>(1 + m_bonusesLaunched++ % bonusKindCount);
            m_stage.launchBonus(kind, corner, randomEntry(placesByCorner[corner]));
        }
    }

    Snapshot snapshot() const {
        Snapshot now{{},
                     m_world.getPlayersScores(),
                     m_stage.reported().goals,
                     m_stage.reported().bonusPicks};
        for (const Ball* ball : m_world.balls())
            now.balls[ball] = {ball->position(), !ball->inLaunchArc(), touchersOf(*ball)};
        for (auto* body = const_cast<b2Body*>(m_world.dynamicsWorld().GetBodyList()); body;
             body = body->GetNext()) {
            if (const auto* goalLine = entityAs<ArenaEdge>(entityOf(*body)))
                now.closed[goalLine->side()] = goalLine->isClosed();
        }
        return now;
    }

    // A line that closed or opened during the frame is not judged, since the ball may have crossed
    // while it was open. Call this after the frame, as it takes the present state itself.
    bool stayedClosed(int side, const Snapshot& before) const {
        return before.closed[side] && snapshot().closed[side];
    }

    bool isOut(int side) const { return m_world.paddle(side).isPlayerOutOfGame(); }

    void checkBall(const Ball& ball, const Snapshot& before) const {
        const auto earlier = before.balls.find(&ball);
        // A ball split off in this frame has no earlier position to compare with, and one still in
        // its launch arc is not bound by the rules of the ground.
        if (earlier == before.balls.end() || !earlier->second.landed)
            return;
        const Vec2 from = earlier->second.position;
        const Vec2 to = ball.position();
        SCOPED_TRACE(testing::Message()
                     << from.x << ", " << from.y << " to " << to.x << ", " << to.y);
        EXPECT_FALSE(isInBumper(to) && !isInBumper(from));
        const int side = nearestSide(to);
        EXPECT_FALSE(depthFrom(side, from) > 0 && depthFrom(side, to) < 0 &&
                     stayedClosed(side, before));
        // A ball touches the catcher well before that, and is gone a step later.
        EXPECT_GT(std::max(depthFrom(side, from), depthFrom(side, to)), -0.3f);
        // A ball held by a magnet is exempt from the speed limits; the others get 0.001 for
        // rounding.
        if (ball.magnetHolder() == noSide) {
            EXPECT_GE(speedOf(ball), ball.currentMinSpeed() - 0.001f);
            EXPECT_LE(speedOf(ball), ball.currentMaxSpeed() + 0.001f);
        }
    }

    void checkGoals(const Snapshot& before) {
        Snapshot expected = before;
        bool creditIsKnown = true; // not for a ball that was touched in the step of its goal
        for (const auto& [ball, state] : before.balls) {
            if (ball->isInPlay() || !ball->isBallOutOfGame() || ball->carriesBonus())
                continue;
            // The ball has left play by now, so the loser is judged by the last position seen
            // before the frame.
            const int loser = nearestSide(state.position);
            EXPECT_FALSE(state.landed && depthFrom(loser, state.position) > 0 &&
                         stayedClosed(loser, before));
            ++m_goals;
            ++expected.conceded[loser];
            // One doubtful ball drops the credit check for the whole frame, as the credits are
            // compared together.
            creditIsKnown &= touchersOf(*ball) == state.touchers;
            for (const int toucher : state.touchers) {
                if (toucher != noSide && toucher != loser) {
                    // The search ends here even when the toucher is out: that credit is lost and
                    // not passed on to the previous toucher.
                    expected.credited[toucher] += isOut(toucher) ? 0 : 1;
                    break;
                }
            }
        }
        const Snapshot now = snapshot();
        EXPECT_TRUE(!creditIsKnown || now.credited == expected.credited);
        // An extra life takes back a conceded goal, so with 3 expected and 1 pick-up both 2 and 3
        // pass.
        for (int side = 0; side < sideCount; ++side) {
            // Each pick-up may have been an extra life.
            const int picks = now.bonusPicks[side] - before.bonusPicks[side];
            EXPECT_LE(now.conceded[side], expected.conceded[side]);
            EXPECT_GE(now.conceded[side], expected.conceded[side] - picks);
        }
    }

    // Must stay declared before m_world, which is bound to this stage's world during construction.
    ArenaStage m_stage;
    PhysicsWorld& m_world;
    float m_target = 6;
    int m_bonusesLaunched = 0;
    int m_goals = 0;
};

class LongRun : public testing::TestWithParam<int> {
protected:
    static gameType type() { return static_cast<gameType>(GetParam()); }
};

TEST_P(LongRun, KeepsTheRulesWithEveryPaddle) {
    // The paddle is the seed modulo the count, so these seeds give each paddle one match.
    for (int seed = 0; seed < paddleKindCount && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomMatch(type(), seed).play();
    }
}

// The first match is destroyed before the second is built. The positions are compared exactly,
// without a tolerance, so a single random draw out of turn can show.
TEST_P(LongRun, RepeatsWithItsSeed) {
    const std::vector<float> first = RandomMatch(type(), magnetPaddle).play();
    EXPECT_TRUE(first == RandomMatch(type(), magnetPaddle).play());
}

INSTANTIATE_TEST_SUITE_P(GameTypes, LongRun, testing::Range(0, gameTypeCount));

} // namespace
} // namespace quib
