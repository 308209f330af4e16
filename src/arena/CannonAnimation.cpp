/*
 * Builds a cannon's motions as lists of frames, each with the wait before it shows, and plays them
 * against a clock. The sums are done in turns, signed distances from the straight frame, because
 * frame numbers jump: turn 30 is frame 90, but turn -1 is frame 91. Finished lists are stacked on
 * `m_queue` by `play`, and `update` takes entries off its back and sets `m_frame`.
 */
#include "arena/CannonAnimation.h"

#include <algorithm>

namespace quib {

namespace {

constexpr int loweredFrame = 0;
constexpr int straightFrame = 60;
constexpr int lastPositiveFrame = 90;

// A turn counts frames from the straight one. Those of a negative turn are twice as far apart.
constexpr int maxTurn = lastPositiveFrame - straightFrame;
constexpr int minTurn = lastPositiveFrame - (CannonAnimation::frameCount - 1);
constexpr int turnsPerPositiveStep = 4;
constexpr int turnsPerNegativeStep = 2;
constexpr int overshoot = 10;

// Seconds a frame.
constexpr float frameTime = 0.05f;
constexpr float slowRiseWait = 0.3f * frameTime;
constexpr float quickWait = 0.15f * frameTime;
constexpr float positiveTurnWait = frameTime / 4;
constexpr float negativeTurnWait = frameTime / 2;
constexpr float sweepWait = frameTime / 4;
constexpr float sweepEndWait = frameTime / 2;
constexpr float holdBeforeLowering = 0.4f;

int frameOfTurn(int turn) {
    return turn >= 0 ? straightFrame + turn : lastPositiveFrame - turn;
}

// Undoes `frameOfTurn`: 104 gives -14 and 75 gives 15. A frame below the straight one counts as
// turn 0.
int turnOfFrame(int frame) {
    return frame > lastPositiveFrame ? lastPositiveFrame - frame
                                     : std::max(frame - straightFrame, 0);
}

int turnOfStep(int angleStep) {
    return angleStep * (angleStep > 0 ? turnsPerPositiveStep : turnsPerNegativeStep);
}

/// The frame next to the straight one, on the way to a turn.
int firstFrameTowards(int turn) {
    return frameOfTurn(turn > 0 ? 1 : -1);
}

float waitOfTurn(int turn) {
    return turn > 0 ? positiveTurnWait : negativeTurnWait;
}

/// The frame that lies `turns` further, as far as the cannon goes.
int getFrameIdFromCurrentBy(int frame, int turns) {
    const int turn = turnOfFrame(frame);
    // Crossing to the negative side costs one frame more, so turn 4 moved by -10 ends at -7, which
    // is frame 97.
    const bool crossesToNegative = turn >= 0 && turn + turns < 0;
    return frameOfTurn(std::clamp(turn + turns - (crossesToNegative ? 1 : 0), minTurn, maxTurn));
}

} // namespace

// A run includes both its ends, so this is 61 waits of 0.0075 s, or 0.4575 s. It has to match the
// run in `rise`.
const float CannonAnimation::riseSeconds = (straightFrame + 1) * quickWait;

void CannonAnimation::rise() {
    std::vector<Entry> motion;
    addRun(motion, loweredFrame, straightFrame, quickWait);
    play(motion);
}

void CannonAnimation::toBallSpawnFromDeactivatedState(int angleStep) {
    std::vector<Entry> motion;
    addRun(motion, loweredFrame, straightFrame, slowRiseWait);
    // The turn needs a run of its own: counting on from frame 60 to a negative turn would pass
    // through frames 61 to 90.
    if (const int turn = turnOfStep(angleStep); turn != 0)
        addRun(motion, firstFrameTowards(turn), frameOfTurn(turn), waitOfTurn(turn));
    play(motion);
}

void CannonAnimation::toBallSpawnFromActivatedState(int angleStep) {
    const bool turnedNegative = turnOfFrame(m_frame) < 0;
    const int target = frameOfTurn(turnOfStep(angleStep));
    const int farEnd = frameOfTurn(turnedNegative ? maxTurn : minTurn);
    // From a straight cannon to step 2, the sweeps end at frame 104, at turn 18 and at turn 8.
    // Near an end the clamp shortens the overshoot: step 7 is turn 28, and goes no further than
    // 30.
    const int beyond = getFrameIdFromCurrentBy(target, turnedNegative ? -overshoot : overshoot);
    std::vector<Entry> motion;
    addAnimationFrameStartToEndIds(motion, m_frame, farEnd);
    addAnimationFrameStartToEndIds(motion, farEnd, beyond);
    addAnimationFrameStartToEndIds(motion, beyond, target);
    play(motion);
}

void CannonAnimation::lower() {
    // A wait comes before its frame, so showing the present frame again after 0.4 s is what holds
    // the pose.
    std::vector<Entry> motion{{m_frame, holdBeforeLowering}};
    if (const int turn = turnOfFrame(m_frame); turn != 0)
        addRun(motion, m_frame, firstFrameTowards(turn), waitOfTurn(turn));
    addRun(motion, straightFrame, loweredFrame, quickWait);
    play(motion);
}

void CannonAnimation::reset() {
    m_queue.clear();
    m_frame = loweredFrame;
}

void CannonAnimation::update(float dt) {
    m_clock += dt;
    // Time left over is carried on, so a long `dt` shows several entries: 0.02 s at 0.0075 s each
    // takes two and leaves 0.005 s.
    while (isPlaying() && m_clock > m_queue.back().wait) {
        m_frame = m_queue.back().frame;
        m_clock -= m_queue.back().wait;
        m_queue.pop_back();
    }
}

void CannonAnimation::play(const std::vector<Entry>& motion) {
    // Reversed, because the back of the queue plays first.
    m_queue.insert(m_queue.end(), motion.rbegin(), motion.rend());
    m_clock = 0;
}

void CannonAnimation::addRun(std::vector<Entry>& motion, int from, int to, float wait) {
    const int direction = from < to ? 1 : -1;
    for (int frame = from; frame != to + direction; frame += direction)
        motion.push_back({frame, wait});
}

void CannonAnimation::addAnimationFrameStartToEndIds(std::vector<Entry>& motion, int from, int to) {
    const int fromTurn = turnOfFrame(from);
    const int toTurn = turnOfFrame(to);
    if (fromTurn == toTurn)
        return;
    const int direction = fromTurn < toTurn ? 1 : -1;
    for (int turn = fromTurn; turn != toTurn; turn += direction) {
        // On its way up to the straight frame, a sweep leaves out the one before it.
        if (turn != -1 || direction < 0)
            motion.push_back({frameOfTurn(turn), sweepWait});
    }
    motion.push_back({frameOfTurn(toTurn), sweepEndWait});
}

} // namespace quib
