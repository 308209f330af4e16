#pragma once

#include "arena/ArenaGeometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace quib {

enum class gameEntityTypes {
    arenaView,
    ball,
    ballSensor,
    player,
    sideProtection,
    playerLocationSensor,
    arenaEdge,
    arenaOutterEdge,
    arenaCorner,
    arenaCornerBonusSensor,
    box,
    boxSensor,
    bonus,
    bonusSensor,
};

/// What a fixture is made of and what it touches: a row of the collision table.
struct FixtureKind {
    float density = 0;
    float friction = 0;
    float restitution = 0;
    uint16 category = 0;
    uint16 mask = 0;
    bool startsAsSensor = false;
};

/// A paddle's second fixture, the block that is solid while the paddle is frozen.
extern const FixtureKind paddleIceBlock;

/// The base of every physical object: what the user data of each body and fixture points to.
///
/// It is no node. A class names its kind in a public `static constexpr entityType`, for `entityAs`.
class GameEntity {
public:
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    gameEntityTypes getEntityType() const { return m_type; }

    static ArenaCoordinate getArenaCoordintae(float x, float y, int side) {
        return ArenaCoordinatesConvertion::getArenaCoordintae(x, y, side);
    }

protected:
    explicit GameEntity(gameEntityTypes type) : m_type(type) {}
    ~GameEntity() = default;

    /// A body of this entity, with the type, damping and bullet flag of its kind.
    b2Body* createBody(b2World& world, Vec2 position);
    /// A fixture of this entity, from its kind's row of the collision table.
    b2Fixture* createFixture(b2Body& body, const b2Shape& shape);
    b2Fixture* createFixture(b2Body& body, const b2Shape& shape, const FixtureKind& kind);
    /// Destroys a body and nulls the pointer. Harmless for null. Not from inside the physics step.
    static void destroy(b2Body*& body);

private:
    gameEntityTypes m_type;
};

/// The entity of a body or a fixture, or null.
template <class BodyOrFixture>
GameEntity* entityOf(BodyOrFixture& owner) {
    return reinterpret_cast<GameEntity*>(owner.GetUserData().pointer);
}

/// Null unless the entity is a `T`.
template <class T>
T* entityAs(GameEntity* entity) {
    return entity && entity->getEntityType() == T::entityType ? static_cast<T*>(entity) : nullptr;
}

inline b2Vec2 toBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace quib
