/*
 * Holds the fixed catalogue of paddles and builds the picture names for them. A lookup merges the
 * few values that differ between kinds with those that all kinds share, and returns a fresh record
 * that the caller may tune without touching the catalogue. The picture names are then worked out
 * from that record's highlight style, the wanted picture set and the angle of view.
 */
#include "core/PaddlesSettings.h"

namespace quib {
namespace {

/// What sets one paddle apart from the others.
struct Kind {
    // Views of string literals, which live as long as the program, so copies of a record can be
    // kept freely.
    std::string_view title;
    std::string_view description;
    int price = 0;
    int highlightStyle = 0;
    paddleFeatureType featureType = paddleFeatureType::none;
    // A catalogue entry that leaves out a field gets the default given here. The basic, impulse
    // and cube destroying paddles rely on that for all their energy values.
    float startEnergy = 50;
    float radius = 6;
    float power = 500;
    float cost = 13;
    float drain = 0;
    // May lie above the cost, so that a lasting feature does not start on its last drop. At the
    // magnet's threshold of 15, the cost of 10 leaves 5, which is one second of its drain.
    float threshold = 13;
};

// The position in this list is the paddle id, so the order must match the id constants in the
// header.
constexpr std::array<Kind, paddleKindCount> kinds{{
    {.title = "BASIC PADDLE",
     .description = "medium speed\nsoft ball bounce\nno extra feature\n"
                    "your first paddle\nto start adventure"},
    {.title = "IMPULSE PADDLE",
     .description = "impulse wave will\nthrow balls away\nhas long range,\n"
                    "average recovery\nand great force",
     .price = 20000,
     .highlightStyle = 1,
     .featureType = paddleFeatureType::impulse},
    {.title = "INVISIBLE PADDLE",
     .description = "this paddle is\nalmost invisible\nfor other players\n"
                    "has high speed,\nno extra feature",
     .price = 10000,
     .highlightStyle = 2,
     .cost = 10,
     .drain = 5,
     .threshold = 15},
    {.title = "MAGNET PADDLE",
     .description = "magneting feature\ncan hold up to 5\nballs and throw\n"
                    "them all away\nto the enemies",
     .price = 50000,
     .highlightStyle = 3,
     .featureType = paddleFeatureType::magnet,
     .cost = 10,
     .drain = 5,
     .threshold = 15},
    {.title = "SHIELD PADDLE",
     .description = "extra protection\nshields can be\nopened to bounce\n"
                    "more balls back,\nultimate defense",
     .price = 80000,
     .highlightStyle = 4,
     .featureType = paddleFeatureType::sideShields,
     .startEnergy = 70,
     .radius = 1,
     .power = 0,
     .cost = 5,
     .drain = 5,
     .threshold = 7},
    {.title = "CUBES DESTROYER",
     .description = "impulse waves\nwill throw balls\naway, damage\n"
                    "cubes on arena.\nshort range here",
     .price = 40000,
     .highlightStyle = 1,
     .featureType = paddleFeatureType::cubeImpulse},
}};

// The entries for right and left mirror each other: their x values add up to 1. Changing one side
// means changing the other with it.
constexpr PerSide<Vec2> frameAnchors{
    {{0.5115384f, 0.3727273f}, {0.529661f, 0.4f}, {0.5f, 0.2615385f}, {0.470339f, 0.4f}}};

// By `PaddleViewKind`. A paddle has an outer half (O) and an inner one (I), and only the viewer's
// own turns the outer one to the front.
using Suffixes = std::array<std::string_view, 3>;
// The three lists are indexed by the numeric value of the view kind, so their order must follow
// own, side, opposite.
constexpr Suffixes frontSuffixes{"_O_U_0.png", "_I_L_1.png", "_I_L_2.png"};
constexpr Suffixes backSuffixes{"_I_U_0.png", "_O_L_1.png", "_O_L_2.png"};
constexpr Suffixes shadowSuffixes{"_view0.png", "_view1.png", "_view2.png"};

} // namespace

// Joins a prefix for the set with a suffix for the view. With highlight style 3, the front
// highlight seen from the side is "g3_I_L_1.png". Only the highlight sets depend on the paddle;
// the body, ice and shadow pictures are common to all kinds.
std::string shipParameters::frameName(PaddleFrameSet set, PaddleViewKind view) const {
    const auto named = [view](std::string prefix, const Suffixes& suffixes) {
        return prefix.append(suffixes[static_cast<std::size_t>(view)]);
    };
    switch (set) {
    case PaddleFrameSet::bodyFront:
        return named("p0", frontSuffixes);
    case PaddleFrameSet::bodyBack:
        return named("p0", backSuffixes);
    case PaddleFrameSet::highlightFront:
        return named("g" + std::to_string(highlightStyle), frontSuffixes);
    case PaddleFrameSet::highlightBack:
        return named("g" + std::to_string(highlightStyle), backSuffixes);
    case PaddleFrameSet::iceFront:
        return named("i0", frontSuffixes);
    case PaddleFrameSet::iceBack:
        return named("i0", backSuffixes);
    case PaddleFrameSet::shadow:
        return named("shadow0", shadowSuffixes);
    }
    return {};
}

shipParameters PaddlesSettings::getShipParameters(int id) {
    // The array index below is unchecked, so this test has to come first. The empty record has id
    // 0, just like the basic paddle; its empty title is what tells them apart.
    if (id < 0 || id >= paddleKindCount)
        return {};
    const Kind& kind = kinds[id];
    // The initialisers must keep the order in which the header declares the fields. For opponents,
    // the four AI values at the end are replaced in LevelSettings.
    return {.id = id,
            .title = kind.title,
            .description = kind.description,
            .price = kind.price,
            .highlightStyle = kind.highlightStyle,
            .frameAnchors = frameAnchors,
            .invisible = id == invisiblePaddle,
            .featureType = kind.featureType,
            .featureStartEnergy = kind.startEnergy,
            .featureRadius = kind.radius,
            .featurePower = kind.power,
            .featureCost = kind.cost,
            .featureDrain = kind.drain,
            .featureRegen = 1,
            .featureThreshold = kind.threshold,
            .featureReload = 0.25f,
            .paddleRadius = 1,
            .restitution = 1,
            .minSpeed = 1,
            .maxSpeed = 85,
            .minSpeedAI = 6,
            .maxSpeedAI = 7,
            .aiVision = 50,
            .aiDangerDistance = 2};
}

} // namespace quib
