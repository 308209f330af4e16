#pragma once

#include "core/Sides.h"
#include "ui/MenuPanel.h"
#include "ui/OwnerCallback.h"

namespace quib {

class Button;
class GameTypePreview;
class Menu;
class Sprite;
class TextLabel;

/// The setup of a free game: its type, and the side of a second human, if there is one.
///
/// Every change goes into `GameState` at once.
class MenuArenaSelect final : public MenuPanel {
public:
    /// Both call-backs arrive at `owner`'s next action step.
    MenuArenaSelect(Node& owner, std::function<void()> onStart,
                    std::function<void()> onPlayersChanged);

    /// Shows the setup that `GameState` holds.
    void onEnterAlt() override;
    /// Stays in sight, but takes no more input.
    void onExitAlt() override;

private:
    void addTypeButtons();
    void addSideButtons();
    void startCallback();
    void gameTypeCallback(int steps);
    void playerCallback(int side);
    void updateState();
    void updateCurrentGameType();
    void updatePlayerSideState();
    void setCurrentSideColors();
    void resetPlayerSideControlled();
    /// Seats the second human, or with `noSide` takes them away.
    void setSideControlledByPlayer(int secondSide);

    OwnerCallback<> m_onStart;
    OwnerCallback<> m_onPlayersChanged;
    Menu* m_buttons;
    GameTypePreview* m_preview;
    TextLabel* m_title = nullptr;
    PerSide<Sprite*> m_sidePictures{};
    PerSide<Button*> m_sideButtons{};
};

} // namespace quib
