/*
 * Turns a surface size in pixels into a scale, an indent and a virtual size, for the arena and for
 * the interface. Both go through `fit`, then get their own vertical indent, and are rounded last.
 * The interface is worked out once on construction, the arena again with each call for split or
 * single screen.
 */
#include "core/GameStateResolutions.h"

#include <algorithm>
#include <cmath>

namespace quib {
namespace {

// The virtual screen grows no wider and no lower than this; beyond it the picture is stretched.
constexpr Vec2 widestSize{1136.0f, 600.0f};

constexpr float designAspect = designSize.x / designSize.y;
constexpr float wideAspect = widestSize.x / designSize.y;
constexpr float widestAspect = widestSize.x / widestSize.y;

constexpr float maxGameIndentY = 100.0f;
// A tall screen has about two thirds of its spare height below the interface.
constexpr float uiSpareHeightDivisor = 1.531915f;

bool isTall(Vec2 pixels) {
    return pixels.x / pixels.y < designAspect;
}

/// Everything but the vertical indent, not yet rounded.
ScreenMetrics fit(Vec2 pixels) {
    const float aspect = pixels.x / pixels.y;
    Vec2 size = designSize;
    // Tested from the widest shape down. A surface of 2400 by 1080 has an aspect of 2.22, above
    // 1136 / 600 = 1.89, so it keeps 1136 by 600 units and is scaled by 2.11 across and 1.8 down.
    // Narrower shapes take their scale from the width alone.
    if (aspect > widestAspect)
        size = widestSize;
    else if (aspect > wideAspect)
        size = {widestSize.x, wideAspect / aspect * designSize.y};
    else if (aspect > designAspect)
        size.x = aspect / designAspect * designSize.x;
    else if (aspect < designAspect)
        size.y = pixels.y / (pixels.x / designSize.x);

    return {.scale = aspect > widestAspect ? pixels / size : Vec2{pixels.x / size.x},
            .indent = {(size.x - designSize.x) / 2, 0.0f},
            .virtualSize = size};
}

// The scale is left exact.
ScreenMetrics rounded(ScreenMetrics metrics) {
    for (Vec2* units : {&metrics.indent, &metrics.virtualSize})
        *units = {std::round(units->x), std::round(units->y)};
    return metrics;
}

} // namespace

GameStateResolutions::GameStateResolutions(Vec2 surfaceSize) : m_surfaceSize(surfaceSize) {
    calculateUiScaleFactors();
    calculateScaleFactors(false);
}

void GameStateResolutions::calculateScaleFactors(bool splitScreen) {
    // A surface of 2000 by 1200 has halves of 1000 by 1200, which turned are 1200 by 1000.
    const Vec2 pixels = splitScreen ? Vec2{m_surfaceSize.y, m_surfaceSize.x / 2} : m_surfaceSize;
    ScreenMetrics metrics = fit(pixels);
    const float centredHeight = isTall(pixels) ? designSize.y : widestSize.y;
    metrics.indent.y = std::min((metrics.virtualSize.y - centredHeight) / 2, maxGameIndentY);
    m_game = rounded(metrics);
    m_realScaleX = pixels.x / designSize.x;
}

void GameStateResolutions::calculateUiScaleFactors() {
    ScreenMetrics metrics = fit(m_surfaceSize);
    if (isTall(m_surfaceSize))
        metrics.indent.y = (metrics.virtualSize.y - designSize.y) / uiSpareHeightDivisor;
    m_ui = rounded(metrics);
}

} // namespace quib
