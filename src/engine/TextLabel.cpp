/*
 * Breaks a label's text into lines and gives each its place and width, for the painter to read
 * back. A new text or box lays everything out again. The font measures in fractions of its size,
 * so widths are multiplied by the size, and the box is divided by it for wrapping.
 */
#include "engine/TextLabel.h"

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TrueTypeFont.h"

#include <algorithm>

namespace quib {
namespace {

/// Breaks at blanks. `limit` is in font sizes, or 0 for none.
std::vector<std::string> wrap(std::string_view text, const TrueTypeFont& font, float limit) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n')) {
        const std::vector<std::string_view> words = split(paragraph, ' ');
        lines.emplace_back(words.front());
        for (std::string_view word : std::span(words).subspan(1)) {
            std::string longer = lines.back() + ' ' + std::string(word);
            // A word is not cut: one that is wider than the limit by itself still gets a whole
            // line.
            if (limit > 0 && font.width(longer) > limit)
                lines.emplace_back(word);
            else
                lines.back() = std::move(longer);
        }
    }
    return lines;
}

} // namespace

TextLabel::TextLabel(std::string_view text, std::string_view fontFile, float size,
                     TextAlignment alignment)
    : m_font(Engine::get().resources().trueTypeFont(fontFile)), m_size(size),
      m_alignment(alignment) {
    setAnchor(anchor::centre);
    setText(text);
}

void TextLabel::setText(std::string_view text) {
    m_text = text;
    layOut();
}

void TextLabel::setBox(Vec2 box) {
    m_box = box;
    layOut();
}

void TextLabel::layOut() {
    m_lines.clear();
    Vec2 size(0.0f);
    for (const std::string& line : wrap(m_text, m_font, m_box.x / m_size)) {
        m_lines.push_back({line, {0, -size.y}, m_font.width(line) * m_size});
        size = {std::max(size.x, m_lines.back().width), size.y + m_font.lineHeight() * m_size};
    }
    size = {m_box.x > 0 ? m_box.x : size.x, m_box.y > 0 ? m_box.y : size.y};
    for (Line& line : m_lines)
        line.topLeft += Vec2((size.x - line.width) * shareOnTheLeft(m_alignment), size.y);
    setContentSize(size);
}

void TextLabel::paint(Painter& painter, const Transform& toSurface) const {
    if (!m_text.empty())
        painter.paint(*this, toSurface);
}

} // namespace quib
