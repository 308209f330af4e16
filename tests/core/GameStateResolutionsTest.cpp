#include "core/GameStateResolutions.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

enum class Layout { game, splitGame, ui };

struct Case {
    Vec2 surface;
    Layout layout;
    Vec2 virtualSize;
    Vec2 indent;
    Vec2 scale;
};

TEST(GameStateResolutions, FitsCommonScreens) {
    using enum Layout;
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
        GameStateResolutions resolutions(each.surface);
        resolutions.calculateScaleFactors(each.layout == splitGame);
        const ScreenMetrics& metrics = each.layout == ui ? resolutions.ui() : resolutions.game();
        for (const int axis : {0, 1}) {
            EXPECT_EQ(metrics.virtualSize[axis], each.virtualSize[axis]);
            EXPECT_EQ(metrics.indent[axis], each.indent[axis]);
            EXPECT_FLOAT_EQ(metrics.scale[axis], each.scale[axis]);
        }
    }
}

TEST(GameStateResolutions, SplittingTouchesOnlyTheGameLayerAndCanBeUndone) {
    const GameStateResolutions single({1280, 800});
    GameStateResolutions resolutions = single;

    resolutions.calculateScaleFactors(true);
    EXPECT_EQ(resolutions.ui(), single.ui());
    EXPECT_FLOAT_EQ(resolutions.getRealScaleFactorX(), 800.0f / 960);

    resolutions.calculateScaleFactors(false);
    EXPECT_EQ(resolutions.game(), single.game());
    EXPECT_FLOAT_EQ(resolutions.getRealScaleFactorX(), 1280.0f / 960);
}

} // namespace
} // namespace quib
