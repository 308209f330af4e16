/*
 * Turns an entity's type into Box2D bodies and fixtures. The type picks a row of `entityKinds`,
 * which holds the material, the collision filter and the body settings, and the create methods
 * copy that row into Box2D's definitions. They also store the entity's address as user data, which
 * is how `entityOf` finds the entity again when a contact is reported.
 */
#include "arena/GameEntity.h"

#include <box2d/b2_world.h>

namespace quib {

namespace {

// Collision categories. Two fixtures touch when each one's category is in the other's mask.
constexpr uint16 square = 0x0001;
constexpr uint16 piece = 0x0002; // balls, cubes and bonuses
constexpr uint16 paddle = 0x0004;
constexpr uint16 vision = 0x0010;
constexpr uint16 goalLine = 0x0020;
constexpr uint16 catcher = 0x0040;
constexpr uint16 bumper = 0x0080;
constexpr uint16 paddleStop = 0x0100;
constexpr uint16 nearBall = 0x0200;
constexpr uint16 nearBonus = 0x2000;
constexpr uint16 nearCube = 0x4000;
// No fixture has these, but the masks of the square and the balls keep them.
constexpr uint16 unusedLow = 0x0008;
constexpr uint16 unusedHigh = 0x0400;

// A pair needs both masks. A ball touches a paddle because this has `paddle` and `paddleMask` has
// `piece`.
constexpr uint16 ballMask =
    square | piece | paddle | unusedLow | vision | goalLine | catcher | bumper | unusedHigh;
// Without `paddle` in it, paddles pass through each other and through side protections.
constexpr uint16 paddleMask = piece | paddleStop | nearBall;

struct BodyKind {
    b2BodyType type = b2_staticBody;
    float linearDamping = 0;
    float angularDamping = 0;
    bool bullet = false;
};

struct EntityKind {
    FixtureKind fixture;
    BodyKind body = {};
};

// In the order of `gameEntityTypes`: density, friction, restitution, category, mask, sensor.
constexpr EntityKind entityKinds[] = {
    /* arenaView */ {{0, 0, 0, square, piece | unusedHigh, true}},
    /* ball */ {{1, 0, 1, piece, ballMask, true}, {b2_dynamicBody, 0, 0, true}},
    /* ballSensor */ {{1, 0, 1, nearBall, paddle | nearBall | nearBonus | nearCube}},
    /* player */ {{100, 1, 1, paddle, paddleMask}, {b2_dynamicBody, 1}},
    /* sideProtection */ {{10, 0, 1, paddle, piece | paddleStop, true}},
    /* playerLocationSensor */ {{10, 0, 1, vision, piece, true}},
    /* arenaEdge */ {{0, 0.2f, 0, goalLine, piece, true}},
    /* arenaOutterEdge */ {{1, 1, 1, catcher, piece}},
    /* arenaCorner */ {{10, 0, 1, bumper, piece}},
    /* arenaCornerBonusSensor */ {{10, 0, 1, paddleStop, paddle}},
    /* box */ {{1000, 10, 1, piece, square | piece}, {b2_dynamicBody, 100, 100}},
    /* boxSensor */ {{1, 0, 1, nearCube, nearBall}},
    /* bonus */ {{1000, 10, 1, piece, square | piece}, {b2_dynamicBody, 10}},
    /* bonusSensor */ {{1, 0, 1, nearBonus, nearBall}},
};

// The enum value is the row number, so a type that is added or moved must be added or moved in the
// table too.
const EntityKind& kindOf(gameEntityTypes type) {
    return entityKinds[static_cast<int>(type)];
}

} // namespace

// It shares the paddle's category and mask but starts as a sensor, so it reports touches without
// stopping anything until it is made solid.
const FixtureKind paddleIceBlock{10, 0, 1, paddle, paddleMask, true};

b2Body* GameEntity::createBody(b2World& world, Vec2 position) {
    const BodyKind& kind = kindOf(m_type).body;
    b2BodyDef definition;
    definition.type = kind.type;
    definition.position = toBox2d(position);
    definition.linearDamping = kind.linearDamping;
    definition.angularDamping = kind.angularDamping;
    definition.bullet = kind.bullet;
    // This is stored as a `GameEntity*`, the type that `entityOf` casts back to. A pointer to a
    // derived class could have another address.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return world.CreateBody(&definition);
}

b2Fixture* GameEntity::createFixture(b2Body& body, const b2Shape& shape) {
    return createFixture(body, shape, kindOf(m_type).fixture);
}

// Takes the row from the caller, for a fixture that differs from its entity's kind, such as
// `paddleIceBlock`. Box2D clones the shape, so `shape` may be a local of the caller.
b2Fixture* GameEntity::createFixture(b2Body& body, const b2Shape& shape, const FixtureKind& kind) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = kind.density;
    definition.friction = kind.friction;
    definition.restitution = kind.restitution;
    definition.filter.categoryBits = kind.category;
    definition.filter.maskBits = kind.mask;
    definition.isSensor = kind.startsAsSensor;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return body.CreateFixture(&definition);
}

// Box2D destroys the body's fixtures along with it, so fixture pointers kept elsewhere dangle
// after this call.
void GameEntity::destroy(b2Body*& body) {
    if (body)
        body->GetWorld()->DestroyBody(body);
    body = nullptr;
}

} // namespace quib
