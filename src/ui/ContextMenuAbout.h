#pragma once

#include "ui/MenuPanel.h"
#include "ui/UiLayout.h"

namespace quib {

class Carousel;
class Sprite;

/// The help and credits: five pages on a vertical carousel that turns by itself.
class ContextMenuAbout final : public MenuPanel {
public:
    ContextMenuAbout();

    void onEnterAlt() override;
    void onExitAlt() override;
    void setMenuEnabled(bool enabled) override;

private:
    void addPages();
    void tick(float dt);
    void placeScrollGauge();

    UiLayout m_layout;
    Carousel* m_carousel;
    Sprite* m_gauge;
    Sprite* m_gaugeCopy; // covers the wrap from one end of the window to the other
    float m_openingOffset = 0;
    float m_secondsOnPage = 0;
};

} // namespace quib
