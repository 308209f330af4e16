#pragma once

#include "engine/QuadBatch.h"
#include "engine/Texture.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quib {

class Playtest;

/// Times in microseconds, and their order statistics.
class Samples {
public:
    void add(double microseconds) { m_values.push_back(microseconds); }

    template <class Work>
    double time(Work work) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        work();
        add(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        return m_values.back();
    }

    /// The time that `share` of the samples stay within; 0 without any.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }

private:
    std::vector<double> m_values;
};

/// The yardstick for drawing times: one blended, textured quad over the whole surface.
class ReferenceLayer {
public:
    /// Needs a current context.
    explicit ReferenceLayer(Vec2 surfaceSize);

    /// Waits for the picture.
    void draw();

private:
    Texture m_texture;
    QuadBatch m_batch;
};

/// Runs and draws a game's frames one by one, waiting for each picture, and keeps their times.
class FrameTimer {
public:
    explicit FrameTimer(Playtest& game);

    void runFrame();

    Samples update;  ///< All but drawing.
    Samples physics; ///< The part of it inside Box2D's step.
    Samples draw;
    Samples whole;     ///< Update and drawing.
    Samples layer;     ///< The reference layer, drawn after each frame.
    int drawCalls = 0; ///< The most in a frame.

private:
    Playtest& m_game;
    std::optional<ReferenceLayer> m_reference;
};

} // namespace quib
