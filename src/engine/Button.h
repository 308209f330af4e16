#pragma once

#include "engine/Sprite.h"

#include <array>

namespace quib {

/// An image button, anchored at its centre. It is pressed through the `Menu` that is its parent.
///
/// Its touch box is its content size, which starts as that of the normal picture. The pictures
/// are anchored at their lower-left corners; opacity and tint pass to them.
class Button : public Node {
public:
    /// `onClick` may be empty.
    Button(std::string_view normalFrame, std::string_view pressedFrame,
           std::function<void()> onClick = {});

    Sprite& normalPicture() const { return *m_normal; }
    Sprite& pressedPicture() const { return *m_pressed; }
    /// Both, for content that each of them must carry.
    std::array<Sprite*, 2> pictures() const { return {m_normal, m_pressed}; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void setOpacity(float opacity) override;
    void setColor(Color color) override;

private:
    friend class Menu;

    void setPressed(bool pressed);
    bool contains(Vec2 surfacePoint) const;

    Sprite* m_normal;
    Sprite* m_pressed;
    std::function<void()> m_onClick;
    bool m_enabled = true;
};

} // namespace quib
