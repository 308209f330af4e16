// QUIB_MONKEY_INPUTS and QUIB_MONKEY_SEED in the environment ask for a longer or another run.

#include "WholeGame.h"
#include "core/GameState.h"

#include <gmock/gmock.h>
#include <random>
#include <set>

namespace quib {
namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

/// Does at random whatever hands and a host can do.
class Monkey {
public:
    Monkey(Playtest& game, long seed) : m_game(game), m_random(seed) {}

    void act() {
        // In play it mostly leaves the keys alone, or no match would ever be finished.
        const bool playing = m_game.match() && m_game.match()->state == matchState::playing;
        if (oneIn(playing ? 150 : 25))
            m_game.key(oneIn(3) ? Key::menu : Key::back);
        else if (oneIn(300))
            goAway();
        else if (oneIn(3))
            tap();
        else
            useFinger();

        // Often no frame at all lies between two inputs.
        m_game.frames(below(2) * below(8), oneIn(4) ? share() / 2 : oneIn(20) ? 0 : frameInterval);
    }

    void letGo() {
        for (int finger = 0; finger < fingerCount; ++finger)
            m_game.up(finger, {});
        m_game.foreground();
    }

private:
    static constexpr int fingerCount = 4;

    int below(int count) { return static_cast<int>(m_random() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    float share() { return static_cast<float>(below(1001)) / 1000; }
    Vec2 anywhere() { return m_game.surfaceSize() * Vec2{share(), share()}; }

    /// Mostly something that looks as if it could be pressed.
    Vec2 target() {
        std::vector<SceneItem> items = m_game.scene();
        if (!oneIn(4))
            std::erase_if(items, [](const SceneItem& item) {
                const auto has = [&](const char* part) {
                    return item.name.find(part) != std::string::npos;
                };
                return !has("Button") && !has("ItemBack") && !has("Cntr") &&
                       !has("menuPaddleFrame");
            });
        return items.empty() ? anywhere() : items[below(static_cast<int>(items.size()))].centre();
    }

    void tap() {
        const int finger = below(fingerCount);
        const Vec2 point = target();
        m_game.down(finger, point);
        m_game.up(finger, point);
    }

    void useFinger() {
        const int finger = below(fingerCount);
        Vec2& point = m_points[finger];
        if (!Engine::get().isFingerDown(finger)) {
            point = oneIn(2) ? target() : anywhere();
            m_game.down(finger, point);
        } else if (oneIn(2)) {
            point += (anywhere() - point) * share() * share();
            m_game.move(finger, point);
        } else {
            m_game.touch(oneIn(10) ? TouchPhase::cancelled : TouchPhase::ended, finger, point);
        }
    }

    void goAway() {
        m_game.background();
        if (oneIn(2))
            tap();
        m_game.frames(below(3));
        m_game.foreground();
    }

    Playtest& m_game;
    std::mt19937 m_random;
    std::array<Vec2, fingerCount> m_points{};
};

/// Whether the first screen is up and answers: a screen left deaf after a transition shows as well.
bool answersAtHome(Playtest& game) {
    if (!game.shows("advButton.png"))
        return false;
    press(game, "advButton.png");
    if (!game.shows("ADVENTURE"))
        return false;
    press(game, "backButton.png");
    return game.shows("advButton.png");
}

/// Whether a patient player gets back to the first screen, or out of the game.
bool findsTheWayHome(Playtest& game) {
    constexpr int mostSteps = 80;
    for (int step = 0; step < mostSteps; ++step) {
        settle(game);
        if (game.hasEnded() || answersAtHome(game))
            return true;
        if (game.shows("EXIT GAME?"))
            game.tap("YES");
        else if (game.shows("CONTINUE"))
            game.tap("backButton.png");
        else
            game.key(Key::back);
    }
    return false;
}

class MonkeyTest : public testing::TestWithParam<int> {
protected:
    /// One launch of the game, until the monkey leaves it or the inputs are used up.
    void runGame(const EngineOptions& options, long seed) {
        constexpr int inputsBetweenWalksHome = 2500;
        constexpr int inputsBetweenDrawings = 1000;

        Playtest game(options, seed);
        Monkey monkey(game, seed);
        while (!game.hasEnded() && --inputsLeft > 0) {
            monkey.act();
            ASSERT_GE(GameState::GetInstance()->getBalance(), 0);
            if (const auto match = game.match())
                statesSeen.insert(match->state);
            if (inputsLeft % inputsBetweenDrawings == 0)
                game.draw();
            if (inputsLeft % inputsBetweenWalksHome == 1) {
                monkey.letGo();
                ASSERT_TRUE(findsTheWayHome(game))
                    << "seed " << seed << ", " << inputsLeft << " left";
                ASSERT_THAT(game.events().missing, testing::IsEmpty());
            }
        }
    }

    long inputsLeft = fromEnvironment("QUIB_MONKEY_INPUTS", 12'000);
    std::set<matchState> statesSeen;
};

TEST_P(MonkeyTest, BreaksNothing) {
    constexpr std::pair<int, int> sizes[] = {{960, 640}, {640, 360}, {512, 384}, {800, 360}};
    const auto [width, height] = sizes[GetParam()];
    const TemporaryFolder folder;
    const std::string store = GetParam() == 0 ? folder.path("save") : writeVeteransStore(folder);

    long seed = 1'000'000 * fromEnvironment("QUIB_MONKEY_SEED", 0) + 100'000L * GetParam();
    while (inputsLeft > 0 && !HasFailure()) {
        runGame({.width = width, .height = height, .storePath = store}, ++seed);
        EXPECT_EQ(Node::aliveCount(), 0);
        EXPECT_EQ(Action::aliveCount(), 0);
    }
    EXPECT_THAT(statesSeen, testing::IsSupersetOf({matchState::playing, matchState::paused}));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, 4));

} // namespace
} // namespace quib
