#pragma once

#include "core/ScreenMetrics.h"
#include "engine/Node.h"

namespace quib {

/// Where a node goes in its parent.
struct Placement {
    Vec2 position{0.0f};
    Vec2 anchor = anchor::centre;
    Vec2 scale{1.0f};
    int z = 0;

    /// Applies all but the z-order, which is for whoever adds the node.
    void applyTo(Node& node) const;
};

/// Makes a child of `parent` and puts it in its place.
template <class T, class... Arguments>
T* addAt(Node& parent, const Placement& placement, Arguments&&... arguments) {
    T* child = parent.add<T>(placement.z, std::forward<Arguments>(arguments)...);
    placement.applyTo(*child);
    return child;
}

/// Maps the 960 x 640 design area of the interface onto the surface.
class UiLayout {
public:
    /// The menus' layout. A screen too low for the header row has all of it lowered to fit.
    UiLayout();
    /// The same without the lowering, for a screen that has no header row.
    static UiLayout withoutHeader();

    /// Surface pixels to a design pixel. The two differ only on very wide screens.
    Vec2 scale() const { return m_metrics.scale; }
    /// A screen is only ever stretched sideways, so what grew with its width would overlap.
    float uniformScale() const { return m_metrics.scale.y; }
    Vec2 point(Vec2 design) const { return m_metrics.place(design); }
    Rect rect(const Rect& design) const { return {point(design.origin), design.size * scale()}; }

    /// For what must keep its shape, such as a button: one scale serves both axes.
    Placement uniform(const Placement& design) const;
    /// For what must line up with the background: each axis has its own scale.
    Placement stretched(const Placement& design) const;

private:
    explicit UiLayout(const ScreenMetrics& metrics) : m_metrics(metrics) {}

    ScreenMetrics m_metrics;
};

} // namespace quib
