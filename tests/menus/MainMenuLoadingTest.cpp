/*
 * Watches the start of the program, from the calls made to the host at launch until the logo gives
 * way to the main menu after seven seconds. It checks that input is ignored meanwhile and follows
 * the letters of the logo's word by their opacity. The tests depend on events() handing over only
 * what came since it was last read.
 */
#include "MenuTest.h"
#include "engine/Audio.h"
#include "engine/BitmapLabel.h"

namespace quib {
namespace {

TEST(MainMenuLoading, showsTheLogoForSevenSecondsAndThenSetsUpBannerAndMusic) {
    Playtest game;
    EXPECT_THAT(hostCalls(game),
                ElementsAre("initGooglePlayAdsBanner example-banner",
                            "initGooglePlayAdsLongBanner example-long-banner",
                            "initGooglePlayAdsFullScreen example-full-screen", "hideAllADS ads",
                            "initGoogleAnalytics example-tracking-id"));
    game.wait(7);
    EXPECT_TRUE(game.shows("logo.jpg"));
    EXPECT_FALSE(Engine::get().audio().isMusicPlaying());

    game.wait(0.2f);
    const Events events = game.events();
    EXPECT_FALSE(game.shows("logo.jpg"));
    EXPECT_TRUE(game.shows("advButton.png"));
    EXPECT_TRUE(Engine::get().audio().isMusicPlaying());
    EXPECT_THAT(hostCalls(events), ElementsAre(banner, "showADS ads", banner));
    EXPECT_EQ(std::ranges::count(events.sounds, retype), 2);
    EXPECT_THAT(events.missing, IsEmpty());
}

TEST(MainMenuLoading, takesNoInput) {
    constexpr Vec2 buttons[] = {{913, 101}, {925, 598}, {824, 604}, {107, 112}, {300, 340}};
    Playtest game;
    // Discards the calls made at launch, which would otherwise spoil the check for an empty host
    // list below.
    game.events();
    for (int frame = 0; frame < 420; ++frame) {
        game.key(Key::back);
        game.key(Key::menu);
        for (const Vec2 button : buttons) {
            game.down(0, button);
            game.up(0, button);
        }
        game.frames(1);
    }
    const Events events = game.events();
    EXPECT_THAT(events.sounds, ElementsAre(retype, retype));
    EXPECT_THAT(events.host, IsEmpty());
    waitOutLogo(game);
    EXPECT_TRUE(game.shows("advButton.png"));
}

TEST(MenuLogo, typesItsWordThenWavesAndEndsFullyLit) {
    Playtest game;
    // The waits below add up to 5.5 seconds, so the logo is still up and this reference to its
    // label stays usable.
    const BitmapLabel& word = *findNode<BitmapLabel>(runningScene());
    const auto opacities = [&word] {
        std::vector<int> shown;
        for (const Ref<Node>& letter : word.children()) {
            if (letter->isShown())
                shown.push_back(letter->opacity());
        }
        return shown;
    };

    EXPECT_THAT(opacities(), IsEmpty());
    game.wait(0.45f);
    EXPECT_THAT(opacities(), ElementsAre(175, 175, 175));
    game.wait(1.05f);
    // The wave is at the middle letter, 255, while the outer ones are still at 175. Its two
    // neighbours are on their way between, so their values are left open.
    EXPECT_THAT(opacities(), ElementsAre(175, 175, testing::_, 255, testing::_, 175, 175));
    game.wait(0.5f);
    EXPECT_EQ(opacities(), std::vector(7, 175));
    game.wait(3.5f);
    EXPECT_EQ(opacities(), std::vector(7, 255));
}

} // namespace
} // namespace quib
