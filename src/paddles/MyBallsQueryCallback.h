#pragma once

#include "arena/GameEntity.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <utility>

namespace quib {

/// Where a feature acts: within `radius` of `centre`, on what touches the box around it.
struct FeatureReach {
    Vec2 centre;
    Vec2 halfExtents;
    float radius;
};

/// Hands the balls or the cubes within a reach to a function, as Box2D comes upon them.
template <class Entity, class Visit>
class MyBallsQueryCallback final : public b2QueryCallback {
public:
    MyBallsQueryCallback(const FeatureReach& reach, Visit visit)
        : m_reach(reach), m_visit(std::move(visit)) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Entity* entity = entityAs<Entity>(entityOf(*fixture));
        const b2Vec2 centre = fixture->GetBody()->GetWorldCenter();
        if (entity && b2Distance(centre, toBox2d(m_reach.centre)) < m_reach.radius)
            m_visit(*entity);
        return true;
    }

private:
    FeatureReach m_reach;
    Visit m_visit;
};

/// `visit` runs inside Box2D's query: it must not add, move or remove a fixture.
template <class Entity, class Visit>
void forEachWithin(const b2World& world, const FeatureReach& reach, Visit visit) {
    MyBallsQueryCallback<Entity, Visit> callback(reach, std::move(visit));
    world.QueryAABB(&callback, {toBox2d(reach.centre - reach.halfExtents),
                                toBox2d(reach.centre + reach.halfExtents)});
}

} // namespace quib
