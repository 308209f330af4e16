#pragma once

#include <optional>

namespace quib {

/// Turns a host's clock into frame times, for 60 frames a second on a display of any rate.
class FrameClock {
public:
    /// The seconds to pass to `Engine::update` at the time `now`, or nothing while no frame is due.
    ///
    /// They are always a whole number of frames, with the rest carried over, so that the fixed
    /// physics step runs once a frame and the balls do not judder.
    std::optional<float> advance(double now);

    /// How long a host may sleep at the time `now`.
    double secondsUntilDue(double now) const;

    /// Makes the next frame due at once and one interval long. For the return to the foreground.
    void reset() { m_simulated.reset(); }

private:
    std::optional<double> m_simulated; // the time up to which frames have been handed out
};

} // namespace quib
