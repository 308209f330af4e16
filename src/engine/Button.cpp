/*
 * Shows one of two pictures depending on whether the button is pressed, and tests whether a
 * surface point hits it. Both pictures are children from the start, so a press merely swaps their
 * visibility.
 */
#include "engine/Button.h"

#include "engine/ClipNode.h"

namespace quib {

Button::Button(std::string_view normalFrame, std::string_view pressedFrame,
               std::function<void()> onClick)
    : m_normal(add<Sprite>(0, normalFrame)), m_pressed(add<Sprite>(0, pressedFrame)),
      m_onClick(std::move(onClick)) {
    m_normal->setAnchor(anchor::lowerLeft);
    m_pressed->setAnchor(anchor::lowerLeft);
    setAnchor(anchor::centre);
    setContentSize(m_normal->contentSize());
    // Hides the pressed picture, so that a single one shows from the start.
    setPressed(false);
}

void Button::setOpacity(float opacity) {
    Node::setOpacity(opacity);
    m_normal->setOpacity(opacity);
    m_pressed->setOpacity(opacity);
}

void Button::setColor(Color color) {
    Node::setColor(color);
    m_normal->setColor(color);
    m_pressed->setColor(color);
}

void Button::setPressed(bool pressed) {
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
}

bool Button::contains(Vec2 surfacePoint) const {
    // What is clipped away cannot be pressed.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* clipper = dynamic_cast<const ClipNode*>(ancestor);
        if (clipper && !clipper->clip().contains(surfacePoint))
            return false;
    }
    // The point is taken back through the button's transform, so the box test also holds for a
    // moved or scaled button.
    return Rect{{}, contentSize()}.contains(toSurface().undo(surfacePoint));
}

} // namespace quib
