/*
 * Lays a text out as rows of letter sprites, and keeps their opacity and tint in step with its
 * own.
 */
#include "engine/BitmapLabel.h"

#include "engine/BitmapFont.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace quib {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : m_font(Engine::get().resources().bitmapFont(fontFile)) {
    setAnchor(anchor::centre);
    setText(text);
}

void BitmapLabel::setText(std::string_view text) {
    m_text = text;
    removeAllChildren();

    // y points up, so the pen starts at the top: two lines of height 20 put it at 40.
    Vec2 size(0, m_font.lineHeight * static_cast<float>(1 + std::ranges::count(m_text, '\n')));
    Vec2 pen(0, size.y);
    for (const char character : m_text) {
        const BitmapFont::Glyph& glyph = m_font.glyph(character);
        const auto sprite = make<Sprite>(glyph.frame);
        // Font offsets point down, hence the flip by (1, -1), and half the size leads to the
        // sprite's centre. Pen (10, 40), offset (1, 2) and size (8, 12) give (15, 32).
        sprite->setPosition(pen + (glyph.offset + glyph.frame.size / 2.0f) * Vec2(1, -1));
        sprite->setOpacity(static_cast<float>(opacity()));
        sprite->setColor(color());
        // The count before adding is the character's index.
        addChild(sprite, 0, letterCount());

        pen = character == '\n' ? Vec2(0, pen.y - m_font.lineHeight) : pen + Vec2(glyph.advance, 0);
        size.x = std::max(size.x, pen.x);
    }
    setContentSize(size);
}

void BitmapLabel::setOpacity(float opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : children())
        child->setOpacity(opacity);
}

void BitmapLabel::setColor(Color color) {
    Node::setColor(color);
    for (const Ref<Node>& child : children())
        child->setColor(color);
}

} // namespace quib
