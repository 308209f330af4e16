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

    const ScreenMetrics& game() const { return m_game; }
    const ScreenMetrics& ui() const { return m_ui; }
    /// The game layer's width over the design width, before any correction for its shape.
    float getRealScaleFactorX() const { return m_realScaleX; }

private:
    void calculateUiScaleFactors();

    Vec2 m_surfaceSize;
    ScreenMetrics m_game;
    ScreenMetrics m_ui;
    float m_realScaleX = 1;
};

} // namespace quib
