#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace quib {

/// A node that shows one frame. It is anchored at its centre unless told otherwise.
class Sprite : public Node {
public:
    explicit Sprite(const SpriteFrame& frame);
    explicit Sprite(std::string_view frameName) : Sprite(spriteFrame(frameName)) {}

    const SpriteFrame& frame() const { return *m_frame; }
    /// Changes the size and keeps the anchor.
    void setFrame(const SpriteFrame& frame);
    void setFrame(std::string_view frameName) { setFrame(spriteFrame(frameName)); }

    /// Mirrors the canvas within its own box; neither the anchor nor the children move.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    bool isFlipX() const { return m_flipX; }

    /// Cuts the sprite to a part of its canvas, in design pixels from the upper-left corner.
    void setTextureRect(const Rect& rect);
    /// The part of the canvas that is shown, from its lower-left corner.
    const Rect& shownCanvas() const { return m_shownCanvas; }

protected:
    void paint(Painter& painter, const Transform& toSurface) const override;

private:
    const SpriteFrame* m_frame = nullptr;
    Rect m_shownCanvas;
    bool m_flipX = false;
};

} // namespace quib
