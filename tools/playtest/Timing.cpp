/*
 * Measures how long a game's frames take to update and draw, beside a fixed reference layer drawn
 * after each one. runFrame() feeds one sample to every series, and quantile() sums a series up.
 */
#include "playtest/Timing.h"

#include "arena/PhysicsWorld.h"
#include "engine/Renderer.h"
#include "playtest/Playtest.h"

#include <algorithm>

namespace quib {
namespace {

/// The time that the running match has spent inside Box2D's step.
double physicsMicroseconds() {
    const HelloWorld* match = HelloWorld::current();
    return match ? match->world().physicsSeconds() * std::micro::den : 0;
}

} // namespace

double Samples::quantile(double share) const {
    if (m_values.empty())
        return 0;
    // Sorting a copy keeps the samples in the order they were taken.
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    // The index is rounded down: with ten samples, a share of 0.5 gives 4.5 and so the fifth
    // smallest. The share must lie between 0 and 1.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

ReferenceLayer::ReferenceLayer(Vec2 surfaceSize) : m_texture(surfaceSize) {
    Image veil(static_cast<int>(surfaceSize.x), static_cast<int>(surfaceSize.y));
    std::fill(veil.row(0), veil.row(veil.height()), Image::Texel{32, 64, 96, 128});
    m_texture.upload(veil);
}

void ReferenceLayer::draw() {
    const Vec2 size = m_texture.size;
    const auto corner = [&](float x, float y) {
        return QuadBatch::Vertex{size * Vec2(x, y), size * Vec2(x, 1 - y), {255, 255, 255, 255}};
    };
    m_batch.begin({{}, size});
    m_batch.add(m_texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    m_batch.flush();
    Renderer::finish();
}

FrameTimer::FrameTimer(Playtest& game) : m_game(game) {
    game.draw(); // opens the context and uploads the textures
    // Optional because the layer needs the context that the draw above opens.
    m_reference.emplace(game.surfaceSize());
}

void FrameTimer::runFrame() {
    const double physicsBefore = physicsMicroseconds();
    const double updating = update.time([this] { m_game.frames(1); });
    // If a match ends at 900 and the next reading is 0, the sample is 0, not -900.
    physics.add(std::max(physicsMicroseconds() - physicsBefore, 0.0)); // the match may be gone
    whole.add(updating + draw.time([this] { m_game.draw(); }));
    drawCalls = std::max(drawCalls, Engine::get().renderer().drawCalls());
    layer.time([this] { m_reference->draw(); });
}

} // namespace quib
