/*
 * Works out how a corner cannon fires: the muzzle position, velocity, heights and starting size of
 * a launched ball. The game type sets the speed range, and a random angle step picks both the
 * muzzle and the direction. A carried bonus overrides this: its ball leaves from a fixed muzzle,
 * with step and speed chosen to reach the bonus's landing place. The result is only returned as
 * options; nothing is launched here.
 */
#include "arena/BallSpawn.h"

#include "arena/ArenaGeometry.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/Random.h"

namespace quib {

namespace {

constexpr int maxStep = BallSpawn::maxAngleStep;
constexpr int stepCount = 2 * maxStep + 1;
// With a maxStep of 7, a shot can turn up to 7 * 3.2 = 22.4 degrees to either side of the
// diagonal.
constexpr float degreesPerStep = 3.2f;
constexpr float launchSize = 0.6f;

/// The cannons' muzzles in metres, by angle step from the lowest, and by corner.
constexpr PerSide<Vec2> muzzles[stepCount] = {
    {{{1.56f, 0.94f}, {10.56f, 0.94f}, {11.277f, 10.51f}, {0.91f, 10.51f}}},
    {{{1.55f, 0.99f}, {10.57f, 0.99f}, {11.229f, 10.57f}, {0.958f, 10.57f}}},
    {{{1.53f, 1.02f}, {10.59f, 1.02f}, {11.181f, 10.63f}, {1.006f, 10.63f}}},
    {{{1.53f, 1.05f}, {10.59f, 1.05f}, {11.157f, 10.648f}, {1.03f, 10.648f}}},
    {{{1.52f, 1.11f}, {10.6f, 1.11f}, {11.115f, 10.654f}, {1.072f, 10.654f}}},
    {{{1.45f, 1.17f}, {10.67f, 1.17f}, {11.061f, 10.66f}, {1.126f, 10.66f}}},
    {{{1.39f, 1.22f}, {10.73f, 1.22f}, {11.007f, 10.678f}, {1.18f, 10.678f}}},
    {{{1.36f, 1.24f}, {10.76f, 1.24f}, {10.959f, 10.708f}, {1.228f, 10.708f}}},
    {{{1.33f, 1.26f}, {10.79f, 1.34f}, {10.923f, 10.78f}, {1.264f, 10.78f}}},
    {{{1.3f, 1.29f}, {10.82f, 1.29f}, {10.887f, 10.834f}, {1.3f, 10.834f}}},
    {{{1.27f, 1.32f}, {10.85f, 1.32f}, {10.845f, 10.93f}, {1.342f, 10.93f}}},
    {{{1.22f, 1.34f}, {10.9f, 1.32f}, {10.803f, 11.032f}, {1.384f, 11.032f}}},
    {{{1.19f, 1.36f}, {10.93f, 1.36f}, {10.779f, 11.074f}, {1.408f, 11.074f}}},
    {{{1.16f, 1.38f}, {10.96f, 1.38f}, {10.755f, 11.134f}, {1.432f, 11.134f}}},
    {{{1.1f, 1.39f}, {11.02f, 1.39f}, {10.707f, 11.242f}, {1.48f, 11.242f}}},
};

// The turn sense mirrors the left and right cannons, so that one step number means the same aim
// for both: the highest step turns the shots of corners 0 and 1 towards the far side, to 67.4 and
// 112.6 degrees from the x axis.
struct Cannon {
    float startHeight;
    float peakHeight;
    float turnSense; ///< 1 where a positive step turns anticlockwise.
    // The bonus landing places at either end of its turn.
    int placeAtHighestStep;
    int placeAtLowestStep;
};

constexpr float nearStartHeight = 48;
constexpr float nearPeakHeight = 98;
constexpr float farStartHeight = 72;
constexpr float farPeakHeight = 112;

constexpr PerSide<Cannon> cannons{{
    {nearStartHeight, nearPeakHeight, 1, 3, 7},
    {nearStartHeight, nearPeakHeight, -1, 5, 7},
    {farStartHeight, farPeakHeight, -1, 1, 5},
    {farStartHeight, farPeakHeight, 1, 1, 3},
}};

// Launch speeds are m/s on each axis of a diagonal shot.
constexpr SpeedRange ballSpeeds{24, 28};
constexpr SpeedRange breakoutSpeeds{17, 19};
constexpr float speedDrawsPerUnit = 1000;
/// In breakout cubes balls leave at the lowest steps only, which keeps them clear of the cubes.
constexpr int breakoutStepCount = 3;

constexpr int centrePlace = 4;
constexpr float speedToCentre = 33;
constexpr float speedToSide = 26;
constexpr float speedToCorner = 16;
/// A bonus leaves from this step's muzzle, wherever it is aimed.
constexpr int bonusMuzzleStep = -1;

struct Shot {
    int step;
    float launchSpeed;
};

// The step must lie within maxStep either way, since it is shifted to a row number. With a maxStep
// of 7, step -1 reads row 6, which is (1.39, 1.22) for corner 0.
Vec2 getBallSpawnCoordinatesByCornerID(int corner, int step) {
    return muzzles[step + maxStep][corner];
}

int randomBallStep(bool breakoutMode) {
    // Drawn in both modes. Breakout discards it and draws again among the lowest three steps, so
    // it takes one random number more.
    const int step = randomBelow(stepCount) - maxStep;
    return breakoutMode ? randomBelow(breakoutStepCount) - maxStep : step;
}

float randomSpeed(SpeedRange range) {
    // The range 24 to 28 gives 4000 draws, hence speeds from 24 to 27.999 in steps of 0.001. The
    // maximum itself comes only from the setting that asks for it.
    const auto draws = static_cast<int>((range.max - range.min) * speedDrawsPerUnit);
    return range.min + static_cast<float>(randomBelow(draws)) / speedDrawsPerUnit;
}

// Any place that is neither end of the turn nor the centre is shot at as a corner, so cannon and
// place must suit each other. Corner 0 reaches place 3 with its highest step and place 7 with its
// lowest; place 5 would get a slow, nearly straight shot.
Shot aimAtPlace(const Cannon& cannon, int place) {
    if (place == cannon.placeAtHighestStep)
        return {maxStep, speedToSide};
    if (place == cannon.placeAtLowestStep)
        return {-maxStep, speedToSide};
    constexpr std::array straightSteps{-1, 0, 1};
    return {randomEntry(straightSteps), place == centrePlace ? speedToCentre : speedToCorner};
}

Shot getSpawnSpeedAndMaxHeight(const Cannon& cannon, int step, SpeedRange speeds, bool atMax,
                               const bonusParam& bonus) {
    const float drawnSpeed = randomSpeed(speeds); // every launch takes this draw, used or not
    if (bonus.type != bonusType::none)
        return aimAtPlace(cannon, bonus.locationId);
    return {step, atMax ? speeds.max : drawnSpeed};
}

} // namespace

ballSpawnOptions BallSpawn::getCornerSpawnOpt(int corner, const bonusParam& bonus) const {
    const bool breakoutMode =
        GameState::GetInstance()->getCurrentGameType() == gameType::breakoutCubes;
    const bool carriesBonus = bonus.type != bonusType::none;
    const SpeedRange speeds = breakoutMode ? breakoutSpeeds : ballSpeeds;
    const Cannon& cannon = cannons[corner];

    // This step only chooses the muzzle. For a bonus the shot's own step sets the direction, so
    // the two can differ; for a plain ball they are equal.
    const int muzzleStep = carriesBonus ? bonusMuzzleStep : randomBallStep(breakoutMode);
    const Shot shot = getSpawnSpeedAndMaxHeight(cannon, muzzleStep, speeds,
                                                m_settings.isSpawnAtMaxSpeed(), bonus);

    // The diagonal is 1 on each axis, so a speed of 24 is about 33.9 m/s overall. From corner 0 at
    // step 7, (24, 24) turns by 22.4 degrees to about (13.0, 31.3).
    const float degrees = static_cast<float>(shot.step) * degreesPerStep * cannon.turnSense;
    return {
        .cornerId = corner,
        .angleStep = shot.step,
        .position = getBallSpawnCoordinatesByCornerID(corner, muzzleStep),
        .velocity = turned(inwardDiagonal(corner) * shot.launchSpeed, degrees),
        .startHeight = cannon.startHeight,
        .peakHeight = cannon.peakHeight,
        .startSize = launchSize,
    };
}

} // namespace quib
