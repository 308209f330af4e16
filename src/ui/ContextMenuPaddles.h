#pragma once

#include "ui/MenuPanel.h"
#include "ui/OwnerCallback.h"

namespace quib {

class BitmapLabel;
class Carousel;
class Menu;
class Sprite;

/// The panel on which a player picks a paddle. It only reports: locked paddles like any other.
class ContextMenuPaddles final : public MenuPanel {
public:
    /// Both call-backs arrive at `owner`'s next action step.
    ContextMenuPaddles(Node& owner, std::function<void(int player, int paddle)> onChosen,
                       std::function<void()> onCancel);

    /// Makes the next opening slide to that player's paddle. Any other stays where it was.
    void forPlayerId(int player);

    void onEnterAlt() override;
    void onExitAlt() override;
    void setMenuEnabled(bool enabled) override;

    int getCurrentPlayerId() const { return m_player; }
    /// The paddle that was last reported.
    int getCurrentPaddleId() const { return m_confirmedPaddle; }

private:
    struct Card {
        std::vector<Node*> priceTag; ///< What shows that the paddle is locked.
        std::vector<Sprite*> highlights;
    };

    void addHeading();
    void addCard(int paddle);
    void updatePaddleStatesOnEnter();
    void glowPaddleItemIndex(int paddle);
    void putOutHighlights();
    void onPaddleConfirmedCallback(int paddle);

    OwnerCallback<int, int> m_onChosen;
    Menu* m_buttons;
    Carousel* m_carousel = nullptr;
    BitmapLabel* m_title = nullptr;
    BitmapLabel* m_playerName = nullptr;
    std::vector<Card> m_cards;
    int m_player = 0;
    int m_confirmedPaddle = 0;
    bool m_slidesIn = false;
};

} // namespace quib
