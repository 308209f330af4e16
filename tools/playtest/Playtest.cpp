/*
 * Runs the game's engine without a player: time, touches and keys come from the caller, and the
 * state can be read back as a scene list, a match report, counts or a picture. Time passes only
 * when frames are asked for, and none run after the game has ended. Drawing is separate from
 * updating, and its context is made on first use.
 */
#include "playtest/Playtest.h"

#include "arena/PhysicsWorld.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneStack.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace quib {
namespace {

// Adds to the fixtures it is given, so they must come in as zero. stats() sees to that by leaving
// them out of its initializer.
void countPhysics(const b2World& world, Playtest::Stats& stats) {
    stats.bodies = world.GetBodyCount();
    stats.joints = world.GetJointCount();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* part = body->GetFixtureList(); part; part = part->GetNext())
            ++stats.fixtures;
}

} // namespace

Playtest::Playtest(const EngineOptions& options, long seed,
                   std::unique_ptr<Application> application)
    : m_engine(options, m_host) {
    m_engine.launch(std::move(application));
    // Seeded after the launch, so that random numbers drawn during it do not shift the sequence
    // that follows.
    srand48(seed);
}

void Playtest::frames(int count, float dt) {
    for (int frame = 0; frame < count && !hasEnded(); ++frame)
        m_engine.update(dt);
}

void Playtest::wait(float seconds) {
    // Rounds to the nearest frame, as a quotient that comes out just under a whole number would
    // otherwise lose one.
    frames(static_cast<int>(std::lround(seconds / frameInterval)));
}

void Playtest::touch(TouchPhase phase, int finger, Vec2 point) {
    const Touch one{finger, point};
    m_engine.touch(phase, {&one, 1});
}

// A frame follows each half of the tap, so the game runs once with the finger down and once after
// it is up.
void Playtest::tap(Vec2 point) {
    constexpr int tappingFinger = 99;
    down(tappingFinger, point);
    frames(1);
    up(tappingFinger, point);
    frames(1);
}

void Playtest::tap(std::string_view nameOrText) {
    const std::optional<SceneItem> item = find(nameOrText);
    if (!item)
        throw std::runtime_error("nothing on the screen is called " + std::string(nameOrText));
    tap(item->centre());
}

std::vector<SceneItem> Playtest::scene() {
    const Scene* running = m_engine.scenes().running();
    return running ? listSceneItems(*running, surfaceSize()) : std::vector<SceneItem>();
}

std::optional<SceneItem> Playtest::find(std::string_view nameOrText) {
    const std::vector<SceneItem> items = scene();
    // Searches from the end, where the items drawn last are, so among equal names the topmost one
    // is found and tapped.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const SceneItem& item) {
        return item.name == nameOrText || item.text == nameOrText;
    });
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

std::optional<MatchReport> Playtest::match() {
    const HelloWorld* running = HelloWorld::current();
    return running ? std::optional(MatchReport(*running)) : std::nullopt;
}

Playtest::Stats Playtest::stats() {
    Stats now{.nodes = Node::aliveCount(),
              .actions = Action::aliveCount(),
              .textureBytes = m_engine.resources().textureBytes()};
    // Outside a match the counts of the physics world stay zero.
    if (const HelloWorld* running = HelloWorld::current())
        countPhysics(running->world().dynamicsWorld(), now);
    return now;
}

void Playtest::draw() {
    // The context has to exist before the engine draws. It takes the surface size of the first
    // drawing and is kept from then on.
    if (!m_context)
        m_context.emplace(static_cast<int>(surfaceSize().x), static_cast<int>(surfaceSize().y));
    m_engine.draw();
    Renderer::finish();
}

Image Playtest::picture() {
    draw();
    return Renderer::capture({{}, surfaceSize()});
}

} // namespace quib
