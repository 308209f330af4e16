#pragma once

#include "core/Sides.h"
#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace quib {

// Paddle ids are plain numbers: they are stored, reported and counted through.
inline constexpr int basicPaddle = 0;
inline constexpr int impulsePaddle = 1;
inline constexpr int invisiblePaddle = 2;
inline constexpr int magnetPaddle = 3;
inline constexpr int shieldPaddle = 4;
inline constexpr int cubesDestroyerPaddle = 5;
inline constexpr int paddleKindCount = 6;

enum class paddleFeatureType { none, impulse, magnet, sideShields, cubeImpulse };

/// The pictures that a paddle is put together from.
enum class PaddleFrameSet {
    bodyFront,
    bodyBack,
    highlightFront,
    highlightBack,
    iceFront,
    iceBack,
    shadow,
};

/// How a paddle is seen: as the viewer's own, at the left or right, or across the arena.
enum class PaddleViewKind { own, side, opposite };

/// One kind of paddle. Lengths are metres, speeds m/s and energies per cent of the gauge.
struct shipParameters {
    int id = 0;
    std::string_view title;
    std::string_view description; ///< Five lines.
    int price = 0;                ///< Coins.

    int highlightStyle = 0;       ///< Which highlight pictures it wears.
    PerSide<Vec2> frameAnchors{}; ///< By `relativeSide` of the paddle in the view.
    bool invisible = false;       ///< Almost transparent for the other players.

    paddleFeatureType featureType = paddleFeatureType::none;
    float featureStartEnergy = 0;
    float featureRadius = 0;
    float featurePower = 0;
    float featureCost = 0;      ///< Of one use.
    float featureDrain = 0;     ///< A second, while a lasting feature is on.
    float featureRegen = 0;     ///< A second, while it is idle.
    float featureThreshold = 0; ///< The least energy for a use.
    float featureReload = 0;    ///< Seconds between uses.

    float paddleRadius = 0;
    float restitution = 0;
    float minSpeed = 0; ///< A human's slower wishes stop the paddle.
    float maxSpeed = 0;
    float minSpeedAI = 0;       ///< While the autopilot follows a ball.
    float maxSpeedAI = 0;       ///< While it defends against danger.
    float aiVision = 0;         ///< How deep it sees, in per cent.
    float aiDangerDistance = 0; ///< A ball nearer than this to the goal line is a danger.

    std::string frameName(PaddleFrameSet set, PaddleViewKind view) const;
};

/// The catalogue of paddles.
struct PaddlesSettings {
    /// An unknown id gives an empty record.
    static shipParameters getShipParameters(int id);
};

} // namespace quib
