#pragma once

#include "core/ScreenMetrics.h"

namespace quib {

/// Fits the design area to a surface, once for the arena and once for the interface.
class GameStateResolutions {
public:
    /// Starts with a single screen.
    explicit GameStateResolutions(Vec2 surfaceSize);

    /// In split screen the game layer is one half of the surface, turned on its side.
    void calculateScaleFactors(bool splitScreen);

    // The game layer, in the units of `ScreenMetrics`.
    float getScaleFactorX() const { return m_game.scale.x; }
    float getScaleFactorY() const { return m_game.scale.y; }
    float getActiveGameIndentX() const { return m_game.indent.x; }
    float getActiveGameIndentY() const { return m_game.indent.y; }
    float getGameVirtualScreenWidth() const { return m_game.virtualSize.x; }
    float getGameVirtualScreenHeight() const { return m_game.virtualSize.y; }
    /// The game layer's width over the design width, before any correction for its shape.
    float getRealScaleFactorX() const { return m_realScaleX; }

    // The interface, which split screen leaves as it is.
    float getUIScaleFactorX() const { return m_ui.scale.x; }
    float getUIScaleFactorY() const { return m_ui.scale.y; }
    float getUIActiveGameIndentX() const { return m_ui.indent.x; }
    float getUIActiveGameIndentY() const { return m_ui.indent.y; }
    float getUIGameVirtualScreenWidth() const { return m_ui.virtualSize.x; }
    float getUIGameVirtualScreenHeight() const { return m_ui.virtualSize.y; }

private:
    void calculateUiScaleFactors();

    Vec2 m_surfaceSize;
    ScreenMetrics m_game;
    ScreenMetrics m_ui;
    float m_realScaleX = 1;
};

} // namespace quib
