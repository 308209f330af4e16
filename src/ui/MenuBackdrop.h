#pragma once

namespace quib {

class Node;
class Sprite;

/// The background of a menu, and the pictures that play over it when its screen changes.
class MenuBackdrop {
public:
    struct ZOrders {
        int background;
        int cover; ///< What lies below it fades in with a transition; what lies above stays.
        int glow;
        int flash;
    };

    /// The pictures become children of `owner`, which must own the backdrop.
    MenuBackdrop(Node& owner, const ZOrders& zOrders);

    /// The whole transition. Without `flash`, a flash that is still running is hidden.
    void transitionGlow(bool flash);
    /// The glow alone, which leaves the screen in sight.
    void transitionToGameGlow();

private:
    Sprite* m_cover;
    Sprite* m_glow;
    Sprite* m_flash;
};

} // namespace quib
