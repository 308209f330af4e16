/*
 * Plays a fixed script of star changes with some random pauses in it. The whole show is planned at
 * once when it starts: each change becomes a timer that sets one star to the dark or the lit
 * frame. The script first lights the stars from left to right, then runs three rounds of flicker.
 */
#include "ui/RateStars.h"

#include "core/Random.h"
#include "engine/Sprite.h"
#include "ui/UiLayout.h"

#include <algorithm>
#include <optional>

namespace quib {
namespace {

constexpr Placement firstStar{.position = {320, 230}, .scale = Vec2(0.5f)};
constexpr float starPitch = 80;
constexpr std::string_view darkFrame = "cntRateEmpty.png";
constexpr std::string_view litFrame = "cntRate.png";

struct Change {
    std::optional<float> wait; ///< Seconds. Empty for a long pause of random length.
    int star;                  ///< From 0, on the left.
    bool lit;
};

// The waits add up: the fifth star first lights after 1.5 s, and the last entry comes at 5.12 s.
constexpr std::array<Change, 17> lightingUp{{
    {1.00f, 0, true},
    {0.15f, 1, true},
    {0.13f, 2, true},
    {0.11f, 3, true},
    {0.11f, 4, true},
    {0.29f, 4, false},
    {0.95f, 4, true},
    {0.11f, 4, false},
    {0.75f, 4, true},
    {0.11f, 4, false},
    {0.11f, 4, true},
    {0.11f, 4, false},
    {0.75f, 4, true},
    {0.11f, 4, false},
    {0.11f, 4, true},
    {0.11f, 4, false},
    {0.11f, 4, true},
}};

// A round begins and ends with stars 3 and 4 lit, so rounds can follow each other and the last one
// leaves five lit stars.
constexpr std::array<Change, 8> flicker{{
    {std::nullopt, 4, false},
    {0.11f, 4, true},
    {std::nullopt, 4, false},
    {0.11f, 3, false},
    {0.15f, 3, true},
    {0.11f, 4, true},
    {0.11f, 4, false},
    {0.11f, 4, true},
}};
constexpr int flickerRounds = 3;

float longPause() {
    constexpr float shortest = 5; // seconds
    constexpr float step = 0.05f;
    constexpr int steps = 100;
    return shortest + step * static_cast<float>(randomBelow(steps));
}

void showRateStarState(Sprite& star, bool lit) {
    star.setFrame(lit ? litFrame : darkFrame);
}

} // namespace

RateStars::RateStars() {
    const UiLayout layout;
    Placement placement = firstStar;
    for (Sprite*& star : m_stars) {
        star = addAt<Sprite>(*this, layout.stretched(placement), darkFrame);
        placement.position.x += starPitch;
    }
}

void RateStars::showRateStars() {
    // Hiding the stars does not cancel their timers, so changes from an earlier showing must go
    // before the new plan.
    stopAllActions();
    setVisible(true);
    for (Sprite* star : m_stars)
        showRateStarState(*star, false);

    float time = 0;
    const auto plan = [&](const Change& change) {
        // Timers count from now, not from one another, hence the running sum.
        time += change.wait ? *change.wait : longPause();
        runAfter(time, [star = m_stars[change.star], lit = change.lit] {
            showRateStarState(*star, lit);
        });
    };
    std::ranges::for_each(lightingUp, plan);
    for (int round = 0; round < flickerRounds; ++round)
        std::ranges::for_each(flicker, plan);
}

} // namespace quib
