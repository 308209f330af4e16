/*
 * Lists what a scene would draw by visiting it with a painter that records boxes instead of
 * drawing. The visit calls paint() for the pieces and setClip() for the area that later pieces may
 * show in. Pieces outside that area are dropped, and consecutive pieces of one owner grow into a
 * single item.
 */
#include "playtest/SceneItems.h"

#include "engine/BitmapLabel.h"
#include "engine/Painter.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/TextLabel.h"

#include <algorithm>

namespace quib {
namespace {

class Lister final : public Painter {
public:
    explicit Lister(Vec2 surfaceSize) : m_surface{{}, surfaceSize}, m_visible(m_surface) {}

    void paint(const Sprite& sprite, const Transform& toSurface) override {
        // A stand-in for a frame or picture that could not be loaded draws nothing.
        if (!sprite.frame().texture)
            return;
        const Rect box = toSurface.bounds({{}, sprite.contentSize()});
        if (const auto* label = dynamic_cast<const BitmapLabel*>(sprite.parent()))
            list(*label, {"", label->text(), box, sprite.opacity()});
        else
            list(sprite, {sprite.frame().name, "", box, sprite.opacity()});
    }

    void paint(const ProgressTimer& timer, const Transform& toSurface) override {
        // The box is that of the full sprite, however little of the timer is filled.
        if (timer.percentage() > 0)
            paint(static_cast<const Sprite&>(timer), toSurface);
    }

    void paint(const TextLabel& label, const Transform& toSurface) override {
        list(label,
             {"", label.text(), toSurface.bounds({{}, label.contentSize()}), label.opacity()});
    }

    void paint(const ParticleSystem& system, const Transform& toSurface) override {
        for (const ParticleSystem::Particle& particle : system.particles()) {
            // The position is the middle of the particle: at (10, 10) with size 4 it covers 8 to
            // 12 both ways.
            const Rect box{particle.position - particle.size / 2, Vec2(particle.size)};
            list(system, {system.picture().name, "", toSurface.bounds(box), system.opacity()});
        }
    }

    void setClip(const std::optional<Rect>& clip) override {
        // A new clip replaces the last one rather than narrowing it, and none brings back the
        // whole surface.
        m_visible = m_surface.intersection(clip.value_or(m_surface));
    }

    std::vector<SceneItem> items;

private:
    /// The letters of a label, and the particles of a system, make one item.
    void list(const Node& owner, SceneItem item) {
        // This comes before the owner is remembered, so an unseen piece neither starts an item nor
        // splits one.
        if (item.box.intersection(m_visible).isEmpty())
            return;
        // A remembered owner has already pushed its item, so items.back() below exists and is its
        // own.
        if (std::exchange(m_lastOwner, &owner) != &owner) {
            items.push_back(std::move(item));
            return;
        }
        items.back().box = items.back().box.including(item.box);
        items.back().opacity = std::max(items.back().opacity, item.opacity);
    }

    Rect m_surface;
    Rect m_visible;
    const Node* m_lastOwner = nullptr;
};

} // namespace

std::vector<SceneItem> listSceneItems(const Node& scene, Vec2 surfaceSize) {
    Lister lister(surfaceSize);
    scene.visit(lister, {});
    return std::move(lister.items);
}

} // namespace quib
