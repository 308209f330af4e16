#pragma once

#include "engine/Node.h"

namespace quib {

/// A node whose subtree is drawn only inside a rectangle of the surface.
class ClipNode : public Node {
public:
    /// `clip` is in surface pixels; each of its four numbers is cut to a whole one.
    explicit ClipNode(const Rect& clip) : m_clip(clip) {}

    const Rect& clip() const { return m_clip; }
    void visit(Painter& painter, const Transform& parentToSurface) const override;

private:
    Rect m_clip;
};

} // namespace quib
