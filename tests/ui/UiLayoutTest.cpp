/*
 * Checks that the layout keeps to the game's own metrics on ordinary screens, from 4:3 to about
 * 16:9, and that on wider ones, 999 to 1280 across at a height of 540, the buttons at both edges
 * can still be seen.
 */
#include "ui/UiLayout.h"

#include "core/GameState.h"
#include "support/MatchStage.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

TEST(UiLayoutTest, OrdinaryScreensAreNotLowered) {
    for (const EngineOptions& screen :
         {EngineOptions{960, 640}, {1024, 768}, {1366, 768}, {1920, 1080}}) {
        const Stage stage(screen);
        EXPECT_EQ(UiLayout().point({0, 0}), GameState::GetInstance()->uiMetrics().place({0, 0}))
            << screen.width;
    }
}

TEST(UiLayoutTest, OnVeryWideScreensTheHighestAndTheLowestButtonsAreWhole) {
    for (const int width : {999, 1080, 1200, 1280}) {
        SCOPED_TRACE(width);
        MatchStage stage({}, {.width = width, .height = 540});
        stage.start();
        stage.key(Key::back);
        stage.wait(0.5f);

        const float pixel = UiLayout().scale().x;
        const Rect info = stage.find("cntSmallInfo.png").value().box;
        EXPECT_NEAR(info.end().y, stage.surfaceSize().y, 2 * pixel)
            << "its canvas has a margin that wide";
        // Heights grow upwards, so the lowest quarter of the frame may lie below the surface, but
        // nothing above it.
        const Rect paddleFrame = stage.find("menuPaddleFrame0.png").value().box;
        EXPECT_GT(paddleFrame.origin.y + paddleFrame.size.y / 4, -0.01f) << "the inner half";
    }
}

} // namespace
} // namespace quib
