#pragma once

#include "arena/GameEntity.h"
#include "arena/Shapes.h"

namespace quib {

/// A wide circle on another entity's body. It stops nothing: where it meets a ball's circle, that
/// ball's drawing order is worked out anew.
template <gameEntityTypes type>
class ProximityCircle : public GameEntity {
public:
    static constexpr auto entityType = type;

    ProximityCircle(b2Body& owner, float radius) : GameEntity(type) {
        createFixture(owner, circleShape(radius));
    }
};

using BoxSensor = ProximityCircle<gameEntityTypes::boxSensor>;
using BonusSensor = ProximityCircle<gameEntityTypes::bonusSensor>;

/// A ball's proximity circle, which remembers that something came near.
class BallSensor final : public ProximityCircle<gameEntityTypes::ballSensor> {
public:
    using ProximityCircle::ProximityCircle;

    void updateZorder() { zOrderDirty = true; }

    bool zOrderDirty = false;
};

} // namespace quib
