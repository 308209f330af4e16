/*
 * Draws a subtree with the painter's clip set, and clears it afterwards so that later nodes are
 * not cut.
 */
#include "engine/ClipNode.h"

#include "engine/Painter.h"

#include <glm/common.hpp>

namespace quib {

void ClipNode::visit(Painter& painter, const Transform& parentToSurface) const {
    if (!isVisible())
        return;
    painter.setClip(Rect{glm::trunc(m_clip.origin), glm::trunc(m_clip.size)});
    Node::visit(painter, parentToSurface);
    painter.setClip(std::nullopt);
}

} // namespace quib
