/*
 * Checks how a surface in pixels becomes a virtual size, an indent and a scale, for the game
 * layer, the split game layer and the interface. Each case starts its own stage with that surface,
 * picks a layout through `GameState` and compares the metrics. A second test switches the split on
 * and off on one stage.
 */
#include "core/GameState.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

// `game` and `splitGame` both read the game metrics and differ in the split switch; `ui` reads the
// interface metrics.
enum class Layout { game, splitGame, ui };

struct Case {
    struct {
        int width;
        int height;
    } surface;
    Layout layout;
    Vec2 virtualSize;
    Vec2 indent;
    Vec2 scale;
};

TEST(GameStateResolutions, FitsCommonScreens) {
    using enum Layout;
    // Sizes and indents are whole numbers, rounded separately. For 854 x 480 the scale is 854 /
    // 1136, so the height is 638.5 and is given as 639, yet the indent is 19, from (638.5 - 600) /
    // 2 = 19.25. At 2400 x 1080 the two axes scale differently.
    const Case cases[] = {
        {{960, 640}, game, {960, 640}, {0, 20}, Vec2{1}},
        {{960, 640}, ui, {960, 640}, {0, 0}, Vec2{1}},
        {{1280, 800}, game, {1024, 640}, {32, 20}, Vec2{1.25f}},
        {{800, 480}, game, {1067, 640}, {53, 20}, Vec2{0.75f}},
        {{1136, 640}, game, {1136, 640}, {88, 20}, Vec2{1}},
        {{1920, 1080}, game, {1136, 639}, {88, 20}, Vec2{1920.0f / 1136}},
        {{1920, 1080}, ui, {1136, 639}, {88, 0}, Vec2{1920.0f / 1136}},
        {{854, 480}, game, {1136, 639}, {88, 19}, Vec2{854.0f / 1136}},
        {{1024, 768}, game, {960, 720}, {0, 40}, Vec2{1024.0f / 960}},
        {{1024, 768}, ui, {960, 720}, {0, 52}, Vec2{1024.0f / 960}},
        {{2400, 1080}, game, {1136, 600}, {88, 0}, {2400.0f / 1136, 1.8f}},
        {{1280, 800}, splitGame, {960, 768}, {0, 64}, Vec2{800.0f / 960}},
        {{1920, 1080}, splitGame, {960, 853}, {0, 100}, Vec2{1080.0f / 960}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        // The stage comes before the state is fetched, because the metrics depend on its surface.
        const Stage stage({.width = each.surface.width, .height = each.surface.height});
        GameState& state = *GameState::GetInstance();
        state.setSplitScreen(each.layout == splitGame);
        const ScreenMetrics metrics = each.layout == ui ? state.uiMetrics() : state.gameMetrics();
        for (const int axis : {0, 1}) {
            EXPECT_EQ(metrics.virtualSize[axis], each.virtualSize[axis]);
            EXPECT_EQ(metrics.indent[axis], each.indent[axis]);
            EXPECT_FLOAT_EQ(metrics.scale[axis], each.scale[axis]);
        }
    }
}

TEST(GameStateResolutions, SplittingTouchesOnlyTheGameLayerAndCanBeUndone) {
    const Stage stage({.width = 1280, .height = 800});
    GameState& state = *GameState::GetInstance();
    const ScreenMetrics singleGame = state.gameMetrics();
    const ScreenMetrics singleUi = state.uiMetrics();

    state.setSplitScreen(true);
    EXPECT_EQ(state.uiMetrics(), singleUi);
    EXPECT_FLOAT_EQ(state.getRealScaleFactorX(), 800.0f / 960);

    state.setSplitScreen(false);
    EXPECT_EQ(state.gameMetrics(), singleGame);
    // This factor divides by 960 even where the metrics use another width: 1280 / 960 here,
    // against a scale of 1.25 for the same surface in the table above.
    EXPECT_FLOAT_EQ(state.getRealScaleFactorX(), 1280.0f / 960);
}

} // namespace
} // namespace quib
