#pragma once

#include <vector>

namespace quib {

/// Works out which of its frames a cannon shows when.
///
/// Frames 0 to 60 raise it, 61 to 90 turn it one way, and 91 to 104 turn it from 60 the other way.
/// A motion that is started during another plays first, and the rest of the other follows.
class CannonAnimation {
public:
    static constexpr int frameCount = 105;
    /// How long `rise` takes.
    static const float riseSeconds;

    /// Quickly, for a salute.
    void rise();
    /// Rises, and turns to an angle step from -7 to 7.
    void toBallSpawnFromDeactivatedState(int angleStep);
    /// Swings to the far end of the other side, back past the angle step, and settles on it.
    void toBallSpawnFromActivatedState(int angleStep);
    /// Holds its pose, turns straight and sinks.
    void lower();
    void reset();

    void update(float dt);
    int frame() const { return m_frame; }
    bool isPlaying() const { return !m_queue.empty(); }

private:
    struct Entry {
        int frame = 0;
        float wait = 0; ///< Seconds before it shows.
    };

    void play(const std::vector<Entry>& motion);
    static void addRun(std::vector<Entry>& motion, int from, int to, float wait);
    /// A sweep from frame to frame, by way of the straight one if they lie on either side of it.
    static void addAnimationFrameStartToEndIds(std::vector<Entry>& motion, int from, int to);

    std::vector<Entry> m_queue; // played from its back
    float m_clock = 0;
    int m_frame = 0;
};

} // namespace quib
