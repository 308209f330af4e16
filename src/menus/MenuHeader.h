#pragma once

#include "core/Sides.h"
#include "menus/MainMenuState.h"

#include <functional>

namespace quib {

class BalanceDisplay;
class ContextMenuMusic;
class Node;
class PaddleButton;
class SoundButton;
enum class contactOption;

/// The controls around the main menu's screens: back, sound, music, contacts, paddles and coins.
///
/// What two screens share stays in sight while one changes to the other; the rest fades in.
class MenuHeader {
public:
    /// Below and above the cover of a transition.
    struct ZOrders {
        int lowered;
        int raised;
    };

    struct Events {
        std::function<void()> back;
        std::function<void()> sound;
        std::function<void(int player)> paddle;
        std::function<void(contactOption)> contact;
    };

    /// The controls become children of `owner`, which must own the header. They start hidden.
    MenuHeader(Node& owner, const ZOrders& zOrders, const Events& events);

    /// Shows the controls that belong to a screen, and retypes the balance if it has changed.
    void showFor(mainMenuState screen);
    /// Puts everything below the cover, for a transition that keeps the screen.
    void lower();
    /// Shows at once whatever a match may have changed, and starts or stops the music to suit.
    void refresh();
    /// Shows each player's paddle, and the second player and the names only in split screen.
    void updatePlayers();
    /// Returns the new setting.
    bool toggleSound();
    /// It is the one control that acts without asking the owner.
    void setMusicSwitchEnabled(bool enabled);

private:
    void setSelectEnable(Node& group, bool shown) const;

    ZOrders m_zOrders;
    // The groups that come and go together.
    Node* m_controls;
    Node* m_paddles;
    Node* m_coins;

    SoundButton* m_sound = nullptr;
    ContextMenuMusic* m_music = nullptr;
    BalanceDisplay* m_balance = nullptr;
    std::array<PaddleButton*, playerCount> m_paddleButtons{};
};

} // namespace quib
