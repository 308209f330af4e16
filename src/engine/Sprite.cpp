/*
 * Sets the content size to the part of the canvas shown; setFrame() shows the whole canvas again.
 */
#include "engine/Sprite.h"

#include "engine/Painter.h"

namespace quib {

Sprite::Sprite(const SpriteFrame& frame) {
    setAnchor(anchor::centre);
    setFrame(frame);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    m_frame = &frame;
    m_shownCanvas = {{}, frame.size};
    setContentSize(frame.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    // On a canvas 100 high, 30 rows from 10 down start 60 up.
    m_shownCanvas = {{rect.origin.x, m_frame->size.y - rect.end().y}, rect.size};
    setContentSize(rect.size);
}

void Sprite::paint(Painter& painter, const Transform& toSurface) const {
    painter.paint(*this, toSurface);
}

} // namespace quib
