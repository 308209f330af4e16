#include "engine/FrameClock.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace quib {
namespace {

/// In frames. A display that runs this close to 60 Hz sets the pace, rather than drop a frame.
constexpr double tolerance = 0.04;
/// In frames. How early a frame may come, so that a jittery 60 Hz display never waits a turn.
constexpr double earliest = 0.3;
/// After a longer stall the game goes on from where it was.
constexpr double mostFrames = 15;

} // namespace

std::optional<float> FrameClock::advance(double now) {
    const double elapsed = m_simulated ? (now - *m_simulated) / frameInterval : 1;
    const double frames = std::floor(elapsed + earliest);
    if (frames < 1)
        return std::nullopt;

    // What is left over is carried to the next frame, unless it is too small to matter.
    if (std::abs(elapsed - frames) <= tolerance || frames > mostFrames)
        m_simulated = now;
    else
        *m_simulated += frames * frameInterval;
    return static_cast<float>(std::min(frames, mostFrames)) * frameInterval;
}

double FrameClock::secondsUntilDue(double now) const {
    // Waking a little early leaves the sleep room to overshoot.
    return m_simulated ? std::max(*m_simulated + frameInterval * (1 - earliest / 2) - now, 0.0) : 0;
}

} // namespace quib
