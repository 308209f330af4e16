#pragma once

#include "core/BonusSettings.h"
#include "engine/Geometry.h"

namespace quib {

class LevelSettings;

/// Everything that one launch of a ball needs.
struct ballSpawnOptions {
    int cornerId = 0;
    int angleStep = 0; ///< How far the cannon is turned, from -7 to 7.
    Vec2 position{0.0f};
    Vec2 velocity{0.0f};
    float startHeight = 0;
    float peakHeight = 0; ///< Of the first arc.
    float startSize = 0;  ///< A factor. The ball grows from it.
};

/// Decides from where, how fast and in which direction a cannon fires.
///
/// It keeps no state of a match, so it needs no restart.
class BallSpawn {
public:
    static constexpr int maxAngleStep = 7;

    explicit BallSpawn(const LevelSettings& settings) : m_settings(settings) {}

    /// A random launch for a bonus of type `none`, else one aimed at the bonus's landing place.
    ballSpawnOptions getCornerSpawnOpt(int corner, const bonusParam& bonus) const;

private:
    const LevelSettings& m_settings;
};

} // namespace quib
