/*
 * Sets a 12 m by 2 m box behind one side's goal line and keeps that side's tally of lost balls,
 * which a bonus life lowers by one but never below zero.
 */
#include "arena/ArenaOutterEdge.h"

#include "arena/Shapes.h"

namespace quib {

namespace {

struct Box {
    Vec2 centre;
    Vec2 halfExtents;
};

/// By side. Each begins 0.3 m behind its goal line.
constexpr Box catcherBoxes[] = {
    {{6, -1.3f}, {6, 1}},
    {{13.3f, 6}, {1, 6}},
    {{6, 13.3f}, {6, 1}},
    {{-1.3f, 6}, {1, 6}},
};

} // namespace

ArenaOutterEdge::ArenaOutterEdge(b2World& world, int side) : GameEntity(entityType), m_side(side) {
    const Box& box = catcherBoxes[side];
    createFixture(*createBody(world, box.centre), boxShape(box.halfExtents));
}

void ArenaOutterEdge::plusOneLifeBonus() {
    if (m_lostBalls > 0)
        --m_lostBalls;
}

} // namespace quib
