/*
 * Drives a row of six items with touches and checks where it comes to rest and which taps it
 * reports. Dragging by a negative x moves on to higher indices and lowers the offset by one
 * spacing for each item, and the row wraps. Lifting a finger only starts the snap, so the tests
 * wait before they look at positions. Confirmed indices gather in `confirmed` through the
 * carousel's callback.
 */
#include "ui/Carousel.h"

#include "UiStage.h"
#include "engine/Renderer.h"
#include "engine/SceneStack.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 centre{484, 311};
constexpr float spacing = 360;
constexpr int finger = UiStage::draggingFinger;

class CarouselTest : public testing::Test {
protected:
    CarouselTest() {
        for (int i = 0; i < 6; ++i)
            items.push_back(&carousel->addItem("paddleItemBack.png"));
        carousel->open(0);
        carousel->setEnabled(true);
    }

    // The stage comes before the carousel, whose initializer needs a running scene.
    UiStage stage;
    std::vector<int> confirmed;
    Carousel* carousel = Stage::root().add<Carousel>(
        0, Carousel::row(spacing, 1800),
        Carousel::Events{.confirmed = [this](int index) { confirmed.push_back(index); }});
    std::vector<Node*> items;
};

TEST_F(CarouselTest, PlacesItemsAroundTheCentreWithTheOppositeOneBehind) {
    // Item 3 is as far one way as the other and goes to the left: its place is -3, its scale 1 -
    // 0.6 = 0.4 and its z-order 2.
    const std::array<int, 6> places{0, 1, 2, -3, -2, -1};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto place = static_cast<float>(places[i]);
        EXPECT_EQ(items[i]->position(), centre + Vec2(place * spacing, 0));
        EXPECT_FLOAT_EQ(items[i]->scale().x, 1 - 0.2f * std::abs(place));
        EXPECT_EQ(items[i]->zOrder(), 5 - std::abs(places[i]));
    }
}

TEST_F(CarouselTest, FollowsADragAndSnapsToTheNearestItem) {
    // Half a spacing is 180, so 179 falls back to item 0 while 181 goes on to a neighbour: item 1
    // for a drag to the left, item 5 for one to the right.
    struct Case {
        float by;
        int heldIndex;
        int restIndex;
    };
    // Exactly half a spacing shows the next item in the centre, yet snaps back.
    for (const Case& drag : {Case{-179, 0, 0}, {-181, 1, 1}, {181, 5, 5}, {180, 5, 0}}) {
        SCOPED_TRACE(drag.by);
        carousel->open(0);
        // Compared with its start, so that a case does not depend on where the drag before it left
        // the offset.
        const float start = carousel->offset();
        stage.dragAndHold(centre, {drag.by, 0});
        EXPECT_EQ(carousel->offset() - start, drag.by);
        EXPECT_EQ(carousel->centredIndex(), drag.heldIndex);
        stage.up(finger, centre + Vec2(drag.by, 0));
        stage.wait(0.5f);
        EXPECT_EQ(items[drag.restIndex]->position(), centre);
    }
    EXPECT_THAT(confirmed, IsEmpty());
}

TEST_F(CarouselTest, WrapsInBothDirections) {
    for (const int direction : {1, -1}) {
        for (int step = 1; step <= 12; ++step) {
            // 300 is more than half a spacing, so each drag moves on by exactly one item.
            stage.drag(centre, {static_cast<float>(direction) * -300, 0});
            stage.wait(0.3f);
            // The 12 keeps the left operand from going negative: the first step back gives 11 % 6
            // = 5.
            EXPECT_EQ(carousel->centredIndex(), (12 + direction * step) % 6);
        }
    }
}

TEST_F(CarouselTest, ATapCentresAnItemAndASecondConfirmsIt) {
    stage.tap(centre + Vec2(spacing, 0));
    stage.wait(0.2f);
    // After 0.2 s the row has covered only 90 of its 360, so the next tap falls into the scroll.
    EXPECT_NEAR(carousel->offset(), -spacing / 4, 1) << "eased in";
    stage.tap(centre);
    stage.wait(0.3f);
    EXPECT_EQ(items[1]->position(), centre);
    EXPECT_THAT(confirmed, IsEmpty()) << "a tap during a scroll counts for nothing";

    // Item 1 is at rest in the centre now, so the first tap confirms it. The second adds nothing:
    // one entry is expected.
    stage.tap(centre);
    stage.tap(centre);
    EXPECT_THAT(confirmed, ElementsAre(1));
}

TEST_F(CarouselTest, FivePixelsAreStillATapAndSixADrag) {
    stage.drag(centre, {6, 0});
    stage.wait(0.5f);
    EXPECT_THAT(confirmed, IsEmpty());
    EXPECT_EQ(carousel->offset(), 0);

    // The row follows the finger even within a tap, and a confirmed tap does not snap it back: the
    // offset stays at 5.
    stage.drag(centre, {5, 0});
    stage.wait(0.5f);
    EXPECT_THAT(confirmed, ElementsAre(0));
    EXPECT_EQ(carousel->offset(), 5);
}

TEST_F(CarouselTest, NoTapComesFromOutsideTheWindowOrAfterLeavingTheItem) {
    // The clip ends at x = 68 + 832 = 900, while item 1 is centred at 844 and reaches beyond it.
    stage.tap({930, centre.y}); // on item 1, where it is clipped away
    // The finger leaves the item, comes back and lifts on it, which still makes no tap.
    stage.dragAndHold(centre, {0, 125});
    stage.move(finger, centre);
    stage.up(finger, centre);
    stage.wait(0.5f);
    EXPECT_EQ(carousel->centredIndex(), 0);
    EXPECT_THAT(confirmed, IsEmpty());
}

TEST_F(CarouselTest, ACancelledTouchEndsWithoutATap) {
    stage.down(finger, centre);
    stage.touch(TouchPhase::cancelled, finger, centre);
    // A cancelled drag snaps like a lifted one: 300 is past the half, so item 1 comes to the
    // centre.
    stage.dragAndHold(centre, {-300, 0});
    stage.touch(TouchPhase::cancelled, finger, centre);
    stage.wait(0.5f);
    EXPECT_THAT(confirmed, IsEmpty());
    EXPECT_EQ(items[1]->position(), centre);
}

TEST_F(CarouselTest, AFingerThatLeftTheAreaNoLongerSteers) {
    // The finger is never lifted. Leaving the area ends its drag, and the row snaps to item 1.
    stage.dragAndHold(centre, {-300, 200});
    stage.wait(0.5f);
    EXPECT_EQ(items[1]->position(), centre);

    // A second finger now holds the row without moving it, so a changed offset could only come
    // from the first.
    stage.down(2, centre);
    stage.move(2, centre);
    stage.move(finger, {100, 300});
    EXPECT_EQ(carousel->offset(), -spacing);
}

TEST_F(CarouselTest, ScrollsTheShorterWayAndFinishesWhenClosed) {
    // The target counts as selected at once, while the scroll is still under way. From 0 to 3 is
    // three steps either way.
    carousel->scrollToIndex(3, 0.4f);
    stage.wait(0.1f);
    EXPECT_EQ(carousel->selectedIndex(), 3);
    carousel->close();
    EXPECT_EQ(carousel->offset(), -3 * spacing) << "in a tie the item comes from ahead";
    EXPECT_EQ(items[3]->position(), centre);

    carousel->open(1);
    EXPECT_EQ(carousel->offset(), -spacing);
}

TEST_F(CarouselTest, ClosedUnderAFingerItOpensCentredAgain) {
    // Still held at 150 when the carousel closes; opening must not carry that shift over.
    stage.dragAndHold(centre, {-150, 0});
    carousel->close();
    carousel->open(2);
    EXPECT_EQ(items[2]->position(), centre);
}

TEST_F(CarouselTest, ADragThatEndsOnTheGapGoesOnToTheNextItem) {
    // The gap takes a place after item 5, so a drag of one step from there would come to rest on
    // it.
    carousel->addGap();
    carousel->open(5);
    stage.drag(centre, {-300, 0});
    EXPECT_EQ(carousel->selectedIndex(), 0);
    stage.wait(0.5f);
    EXPECT_EQ(items[0]->position(), centre);
}

TEST_F(CarouselTest, TakesNoTouchesWhileDisabledOrUnderAnotherScene) {
    // Either touch would leave a trace if it got through: a confirmed index or a moved row.
    const auto poke = [this] {
        stage.tap(centre);
        stage.drag(centre, {-300, 0});
    };
    carousel->setEnabled(false);
    poke();
    carousel->setEnabled(true);

    Engine::get().scenes().push(make<Scene>());
    stage.frames(1);
    poke();
    Engine::get().scenes().pop();
    stage.wait(0.5f);
    EXPECT_EQ(carousel->offset(), 0);
    EXPECT_THAT(confirmed, IsEmpty());

    // Shows that the carousel still works, so the silence above was not that of a dead one.
    stage.tap(centre);
    EXPECT_THAT(confirmed, ElementsAre(0));
}

TEST_F(CarouselTest, DrawsNothingOutsideItsClipAlsoInALetterbox) {
    // Scaled far beyond the screen, the marker would paint all of it, so the painted box is the
    // clip itself.
    auto* flood = items[0]->add<Sprite>(0, "marker.png");
    flood->setScale(4000);
    EXPECT_EQ(paintedBox(stage.picture()), (Rect{{68, 0}, {832, 640}}));

    // Half size, moved by (200, 100): the clip starts at 200 + 68 / 2 = 234 and is 832 / 2 = 416
    // wide.
    Engine::get().draw({{200, 100}, {480, 320}});
    EXPECT_EQ(paintedBox(Renderer::capture({{}, stage.surfaceSize()})),
              (Rect{{234, 100}, {416, 320}}));
}

} // namespace
} // namespace quib
