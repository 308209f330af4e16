#include "VirtualDesktop.h"
#include "support/MenuWalk.h"
#include "support/Shell.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace quib {
namespace {

using namespace std::chrono_literals;

// The window is made taller than the surface, which then lies between two black bars.
constexpr int width = 600;
constexpr int height = 400;
constexpr int bar = 60;

bool comesTrue(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(30ms);
    }
    return true;
}

/// The real launcher in a real window. A second game, run by the playtest driver, is led the same
/// way and tells what the window should show, and where.
class DesktopLauncherTest : public testing::Test {
protected:
    /// Waits for the window to show these items as the guide does, and repeats `action` until then:
    /// a busy machine may deliver it while the game is still locked by a transition.
    /// They may lie up to `slack` pixels to either side.
    bool reach(const std::vector<std::string>& names, const std::string& action, int slack = 0) {
        constexpr int mostTries = 20;
        const Image expected = guide.picture();
        std::vector<Rect> boxes;
        for (const std::string& name : names)
            boxes.push_back(guide.find(name).value().box.intersection({{}, guide.surfaceSize()}));
        const auto arrived = [&] {
            const Image actual = desktop.picture();
            return std::ranges::all_of(boxes, [&](Rect box) {
                for (int shift = -slack; shift <= slack; ++shift)
                    if (agree(expected, actual, box, shift))
                        return true;
                return false;
            });
        };
        for (int tries = 0; tries < mostTries && launcher.isRunning(); ++tries) {
            desktop.xdotool(action);
            if (comesTrue(arrived, 3s)) {
                std::this_thread::sleep_for(500ms);
                return true;
            }
        }
        return false;
    }

    static bool agree(const Image& expected, const Image& actual, const Rect& box, int shift) {
        constexpr float tolerance = 6; // of 255, on average
        float difference = 0;
        for (int y = height - static_cast<int>(box.end().y);
             y < height - static_cast<int>(box.origin.y); ++y)
            for (int x = static_cast<int>(box.origin.x); x < static_cast<int>(box.end().x); ++x)
                difference += static_cast<float>(
                    std::abs(expected.row(y)[x].g - actual.row(y + bar)[x + shift].g));
        return difference < tolerance * box.size.x * box.size.y;
    }

    static std::string pointTo(Vec2 point) {
        return "mousemove " + std::to_string(static_cast<int>(point.x)) + ' ' +
               std::to_string(bar + height - static_cast<int>(point.y)) + ' ';
    }

    /// These do it to the guide, and give the same for xdotool.
    std::string click(std::string_view name) {
        const Vec2 point = guide.find(name).value().centre();
        press(guide, name);
        return pointTo(point) + "click 1";
    }
    std::string escape() {
        guide.key(Key::back);
        settle(guide);
        return "key Escape";
    }

    int loudestSample() const {
        const std::string bytes = folder.read("sound.raw");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return std::ranges::max(samples);
    }

    TemporaryFolder folder;
    VirtualDesktop desktop{width, height + 2 * bar};
    Process launcher{desktop.environment() + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" +
                     folder.path("sound.raw") + " XDG_DATA_HOME=" + folder.path() + " '" +
                     programFolder() + "/quibtosk' --size 600x400"};
    Playtest guide{{width, height}};
};

TEST_F(DesktopLauncherTest, PlaysFromTheLogoIntoAMatchAndQuits) {
    const std::string paddle = "p0_O_U_0.png";
    const Vec2 low{width / 2, 60};
    const Vec2 lowRight{width * 2 / 3, 60};

    const std::string placeWindow =
        "search --name '^Quib Tosk$' windowmove 0 0 windowsize 100% 100% windowfocus";
    constexpr float logoShown = 0.5f; // seconds, well inside the loading that the logo covers
    guide.wait(logoShown);
    ASSERT_TRUE(reach({"logo.jpg"}, placeWindow));
    waitOutLogo(guide);
    ASSERT_TRUE(reach({"fgButton.png"}, placeWindow));
    ASSERT_TRUE(reach({"START"}, click("advButton.png")));

    // The same spot starts the level, leaves the loading screen and closes the tutorial.
    const std::string clickStart = pointTo(guide.find("START")->centre()) + "click 1";
    startMatch(guide);
    beginPlay(guide);
    guide.down(0, low);
    guide.wait(1);
    ASSERT_TRUE(reach({"pauseButton.png", paddle}, clickStart));

    guide.move(0, lowRight);
    guide.wait(0.5f);
    ASSERT_NEAR(guide.find(paddle)->centre().x, lowRight.x, 10);
    // In the long frames of a busy machine the paddle comes to rest a few pixels further on.
    constexpr int overshoot = 6;
    ASSERT_TRUE(reach({paddle}, "mouseup 1 " + pointTo(low) + "mousedown 1 " + pointTo(lowRight),
                      overshoot));
    desktop.xdotool("mouseup 1");
    guide.up(0, lowRight);

    guide.key(Key::menu);
    settle(guide);
    ASSERT_TRUE(reach({"CONTINUE"}, "key F1"));
    ASSERT_TRUE(reach({"pauseButton.png"}, click("CONTINUE")));

    // Giving the focus to the desktop and taking it back runs both hooks: the match pauses.
    guide.background();
    guide.foreground();
    settle(guide);
    ASSERT_TRUE(reach({"CONTINUE"}, "search --maxdepth 0 --name '' windowfocus sleep 0.5 "
                                    "search --name '^Quib Tosk$' windowfocus"));
    ASSERT_TRUE(reach({"YES"}, click("backButton.png")));
    ASSERT_TRUE(reach({"START"}, click("YES")));
    ASSERT_TRUE(reach({"fgButton.png"}, escape()));
    ASSERT_TRUE(reach({"YES"}, escape()));

    const std::string clickYes = click("YES");
    ASSERT_TRUE(comesTrue([&] { return desktop.xdotool(clickYes) && !launcher.isRunning(); }, 60s));
    EXPECT_EQ(launcher.wait(), 0);
    EXPECT_GT(loudestSample(), 2000);
    EXPECT_NE(folder.read("quibtosk/save.txt").find("key21=1"), std::string::npos); // the tutorial
}

} // namespace
} // namespace quib
