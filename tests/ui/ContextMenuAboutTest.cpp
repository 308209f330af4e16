/*
 * Checks the pages of the about menu: how they turn by themselves and under a finger, what can be
 * tapped, and in which order their pictures are drawn. The page in the centre is recognised by the
 * draw order of the scene, since the texts of several pages can be in it at once. Time moves only
 * through the stage, so each wait sets the moment within the five-second turn at which a test
 * looks.
 */
#include "ui/ContextMenuAbout.h"

#include "UiStage.h"
#include "ui/UIScrollableItem.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Vec2 centre{484, 340};
/// In reading order: how the first text of each page begins.
constexpr std::array pages{
    "QUIB TOSK", "How to play:", "Collect bonuses:", "Beware of obstacles:", "Programming:"};

class ContextMenuAboutTest : public testing::Test {
protected:
    ContextMenuAboutTest() { about->open(Stage::root(), 0); }

    /// The centred page is drawn last.
    int page() {
        // Stays -1 if no page's first text is in the scene; otherwise each later match overrides
        // the one before.
        int front = -1;
        for (const SceneItem& item : stage.scene()) {
            for (int i = 0; i < std::ssize(pages); ++i)
                front = item.text.starts_with(pages[i]) ? i : front;
        }
        return front;
    }

    float gaugeY() {
        const std::vector<SceneItem> items = stage.scene();
        return std::ranges::find(items, "scrollGauge.png", &SceneItem::name)->centre().y;
    }

    // Declared before the `Ref`, so the menu is released while the engine still runs.
    UiStage stage;
    Ref<ContextMenuAbout> about = make<ContextMenuAbout>();
};

TEST_F(ContextMenuAboutTest, TurnsAPageEveryFiveSecondsAndTheGaugeFollows) {
    // Puts each look about a second after a turn, clear of the scroll.
    stage.wait(1);
    for (int turn = 0; turn <= 5; ++turn) {
        EXPECT_EQ(page(), turn % 5);
        // The gauge moves 81 for each page, from 495.3 on the first to 171.3 on the last, and
        // jumps back when turn 5 wraps to page 0.
        EXPECT_NEAR(gaugeY(), 495.3f - 81 * static_cast<float>(turn % 5), 0.5f);
        stage.wait(5);
    }
}

TEST_F(ContextMenuAboutTest, DragsSnapAndWrapBothWays) {
    // From page 0 a drag by -200 goes back and wraps to page 4; the two drags by 200 then go
    // forward through 0 to 1.
    stage.drag(centre, {0, -200});
    stage.wait(0.5f);
    EXPECT_EQ(page(), 4);
    for (const int expected : {0, 1}) {
        stage.drag(centre, {0, 200});
        stage.wait(0.5f);
        EXPECT_EQ(page(), expected);
    }
    EXPECT_NEAR(gaugeY(), 495.3f - 81, 0.5f);

    // Closed on page 1, the menu starts from page 0 again.
    about->close();
    about->open(Stage::root(), 0);
    EXPECT_EQ(page(), 0);
}

TEST_F(ContextMenuAboutTest, AHeldPageStaysUntilFiveSecondsAfterTheFingerLifts) {
    stage.down(1, centre);
    // Longer than a turn takes, so the page would have changed if the finger did not hold it.
    stage.wait(8);
    stage.up(1, centre);
    // Just short of five seconds after the lift. The time held must not count, or the page would
    // have turned by now.
    stage.wait(4.9f);
    EXPECT_EQ(page(), 0);
    stage.wait(1);
    EXPECT_EQ(page(), 1);
}

TEST_F(ContextMenuAboutTest, TheMusicButtonOpensItsPageOnlyWhereItCanBeSeen) {
    stage.tap({678, 550}); // where it lies above the window
    EXPECT_THAT(hostCalls(stage), IsEmpty());

    // Brings the button into the window, where the same picture now takes a tap.
    stage.drag(centre, {0, -280});
    stage.tap("cntSmallMore.png");
    EXPECT_THAT(hostCalls(stage), ElementsAre(StartsWith("openURL https://example.org/")));
}

TEST_F(ContextMenuAboutTest, DrawsNothingOutsideItsWindow) {
    // A marker scaled far past the window, so that what is painted shows the clip and not the size
    // of the pages.
    auto* flood = findNode<UIScrollableItem>(*about)->add<Sprite>(0, "marker.png");
    flood->setScale(4000);
    // Two pixels short of the window at the top and at the bottom; the gauge beside it is cut off.
    EXPECT_EQ(paintedBox(stage.picture()), (Rect{{80, 127}, {808, 401}}));
}

TEST_F(ContextMenuAboutTest, LaysThePicturesOfEachPageInTheirLayers) {
    // The centred page is drawn last, from its heading on.
    const auto centredPage = [this](std::string_view heading) {
        // Clearing the list at the heading throws away what the pages drawn earlier left in it;
        // the heading itself is added after that and stays first.
        std::vector<std::string> drawn;
        for (const SceneItem& item : stage.scene()) {
            if (item.text == heading)
                drawn.clear();
            // The masks and the gauge belong to the menu around the pages, so they are left out.
            const bool besideThePages =
                item.name.find("Mask") != std::string::npos || item.name == "scrollGauge.png";
            // A picture adds its name and a text its wording, so one list holds the order of both.
            if (!besideThePages)
                drawn.push_back(item.name + item.text);
        }
        return drawn;
    };
    const std::string tick = "scoreTick0.png";
    const std::string plate = "takeBonusBack.png";

    // Looks 0.9 s after the first turn; the waits of 5 s below keep that distance for the next two
    // pages.
    stage.wait(5.9f);
    EXPECT_THAT(centredPage("How to play:"),
                ElementsAre("How to play:", StartsWith("Drag"), StartsWith("If your"),
                            "scoreBack0.png", "energyButtonOn.png", tick, tick, tick, tick, tick,
                            tick, tick, tick));
    stage.wait(5);
    // What comes later lies on top: the six plates are under the icons and captions, and the
    // multiplier's badge is drawn among the captions.
    EXPECT_THAT(centredPage("Collect bonuses:"),
                ElementsAre("Collect bonuses:", plate, plate, plate, plate, plate, plate,
                            "lifeBonus1.png", "impulseBonus1.png", "bonusBoxesExplode.png",
                            "bonusExtraCoins.png", "protectBonus1.png", "bonusFrozenEnemies.png",
                            "EXTRA\nLIFE", "EXTRA\nENERGY", "bonusMultiplier2.png",
                            "CUBES\nEXPLOSION", "COINS", "WALL\nPROTECT", "FROZEN\nENEMIES"));
    stage.wait(5);
    // The forward spread's arrow and its badge make one picture, over the captions before it.
    EXPECT_THAT(centredPage("Beware of obstacles:"),
                ElementsAre("Beware of obstacles:", plate, plate, plate, plate, plate,
                            "bonusSpeedUp1.png", "bonusJumper1.png", "bonusBumper1.png",
                            "bonusSplit2.png", "FAST\nBALL", "BALL\nJUMP", "BARRIER",
                            "SPREAD\nOPPOSITE", "bonusSplit1.png", "bonusMultiplier2.png",
                            "SPREAD\nFORWARD"));
}

} // namespace
} // namespace quib
