#pragma once

#include "ui/MenuPanel.h"

#include <vector>

namespace quib {

class Menu;
class ProgressTimer;
class SegmentGauge;
class TextLabel;

/// The first screen: adventure or free games, and how far the adventure has come.
class MenuChoseType final : public MenuPanel {
public:
    /// The call-backs arrive at `owner`'s next action step.
    MenuChoseType(Node& owner, std::function<void()> onAdventure,
                  std::function<void()> onFreeGames);

    void onEnterAlt() override;
    void setMenuEnabled(bool enabled) override;

private:
    struct Card;

    struct Description {
        ProgressTimer* picture;
        float delay; ///< Seconds from the opening until it starts to unroll.
    };

    void addCard(const Card& card, std::function<void()> onClick);
    void updateAdventureValues();

    Menu* m_buttons;
    std::vector<Description> m_descriptions;
    TextLabel* m_progress = nullptr;
    TextLabel* m_medal = nullptr;
    SegmentGauge* m_gauge = nullptr;
};

} // namespace quib
