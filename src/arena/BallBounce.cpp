/*
 * Turns a running clock into a ball's height along five shrinking parabolas. Starting a jump fills
 * the arcs and sets the clock to a point in the first rise; after that ballUpdate moves only the
 * clock. The landing and apex flags change when the height is asked for or the ball is hit, so the
 * height must be read after an update before those flags are trusted.
 */
#include "arena/BallBounce.h"

#include "core/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace quib {

namespace {

constexpr double secondsPerPeakHeight = 0.005;
// From one arc to the next.
constexpr float timeDecay = 0.75f;
// The square of the time decay, so all arcs of a jump share one curvature, as under constant
// gravity. A peak of 100 lasts 0.5 s, and the next arc reaches 56.25 in 0.375 s.
constexpr float heightDecay = timeDecay * 0.75f;
/// A jump starts at a multiple of this.
constexpr double startTimeStep = 0.01;

float arcDuration(float peak) {
    return static_cast<float>(peak * secondsPerPeakHeight);
}

} // namespace

// A peak of 100 over 0.5 s gives a curvature of -100 / 0.0625 = -1600. An arc of no duration gets
// 0, which avoids a division by zero.
BallBounce::Arc::Arc(float top, float seconds)
    : peak(top), apexTime(seconds / 2), curvature(apexTime > 0 ? -top / (apexTime * apexTime) : 0),
      duration(seconds) {}

float BallBounce::Arc::heightAt(float seconds) const {
    const float fromApex = seconds - apexTime;
    return std::max(curvature * (fromApex * fromApex) + peak, 0.0f);
}

void BallBounce::newBallSpawn(float start, float peak) {
    m_landed = false;
    m_pastFirstApex = false;
    populateBounce(start, peak);
}

void BallBounce::populateBounce(float start, float peak) {
    // A start above the peak would never be met on the way up, so the peak is raised to it.
    peak = std::max(peak, start);
    const Arc first{peak, arcDuration(peak)};
    Arc next = first;
    for (Arc& arc : m_arcs) {
        arc = next;
        next = {arc.peak * heightDecay, arc.duration * timeDecay};
    }
    m_soundedArc = 0;
    m_isBouncing = true;

    m_clock = 0;
    // Tries the rise in steps of 0.01 s and keeps the time whose height is nearest to the start.
    // Start 48 with peak 98 gives 0.07 s.
    float leastMiss = peak;
    for (float t = 0; t < first.apexTime; t = static_cast<float>(t + startTimeStep)) {
        const float miss = std::abs(first.heightAt(t) - start);
        if (miss < leastMiss) {
            leastMiss = miss;
            m_clock = t;
        }
    }
}

// Reuses the last arc, with the present height as its peak and the clock at its apex, so only the
// falling half remains. Marking that arc as sounded keeps the skipped arcs silent, while the final
// touch is still heard.
void BallBounce::populateCollision() {
    if (!m_isBouncing)
        return;
    constexpr int lastArc = arcCount - 1;
    const float height = getCurrentBallBounceHeightByAccumulatedTime();
    // It falls at the first arc's pace, 0.005 s for each unit of height up to the rounding. A jump
    // of no height has no pace, and leaves no height to fall from.
    const Arc& first = m_arcs[0];
    const float pace = first.duration > 0 ? first.peak / first.duration : 0;
    m_arcs[lastArc] = {height, pace > 0 ? height / pace : 0};
    m_clock = 0;
    for (int arc = 0; arc < lastArc; ++arc)
        m_clock += m_arcs[arc].duration;
    m_clock += m_arcs[lastArc].apexTime;
    m_soundedArc = std::max(m_soundedArc, lastArc);
    m_landed = true;
    m_pastFirstApex = true;
}

float BallBounce::getCurrentBallBounceHeightByAccumulatedTime() {
    const Moment moment = now();
    m_isBouncing = moment.arc < arcCount;
    if (moment.arc > 0 || moment.seconds > m_arcs[0].apexTime)
        m_pastFirstApex = true;
    // Several arcs passed since the last call make one sound. The end of the last arc counts as a
    // touch too, as its number is then arcCount.
    if (moment.arc > m_soundedArc) {
        m_soundedArc = moment.arc;
        m_landed = true;
        SoundManager::GetInstance()->onBallAndArenaCollided();
    }
    return m_isBouncing ? m_arcs[moment.arc].heightAt(moment.seconds) : 0;
}

float BallBounce::getNextMaxHeight() const {
    const int arc = now().arc;
    return arc < arcCount ? m_arcs[arc].peak : 0;
}

BallBounce::Moment BallBounce::now() const {
    float start = 0;
    for (int arc = 0; arc < arcCount; ++arc) {
        const float end = start + m_arcs[arc].duration;
        // A clock exactly on a boundary belongs to the next arc.
        if (m_clock < end)
            return {arc, m_clock - start};
        start = end;
    }
    return {arcCount, m_clock - start};
}

} // namespace quib
