#pragma once

#include "engine/Node.h"
#include "ui/InputLock.h"
#include "ui/MenuBackdrop.h"

namespace quib {

class BalanceDisplay;
class BitmapLabel;
class CaptionButton;
class ContextMenuMusic;
class ContextMenuPaddles;
class LevelSettings;
class PaddleButton;
class PhysicsWorld;
class SegmentGauge;
class SoundButton;
class UIDialog;
enum class contactOption;
enum class dialogOptions;

enum class contextMenuState { hidden = 0, pause = 1, paddles = 2, dialog = 4, afterGame = 5 };

/// What the continue button does. The match is only ever told the first two.
enum class continueMode { resume, nextLevel, skipLevel, allDone, none };

/// The overlay of a match: its pause menu and its after-game menu, with their panels.
///
/// The match keeps one for good, and has it as a child only while it is open. Once the overlay has
/// handed a decision to the match, it takes no input until it is opened again.
class ContextMenu final : public Node {
public:
    /// Each runs as an action of the owner, never inside a call to the overlay.
    struct Decisions {
        std::function<void()> restart;
        std::function<void(continueMode)> proceed;
        std::function<void()> exit;
    };

    /// `world`, `level` and `owner` must outlive every use of the overlay.
    ContextMenu(PhysicsWorld& world, LevelSettings& level, Node& owner, Decisions decisions);
    ~ContextMenu() override;

    /// Opens the pause menu or the after-game menu. Add the overlay to its owner first.
    void onEnterAlt(contextMenuState state, bool won);
    /// Call it just before removing the overlay.
    void onExitAlt();
    /// The device's back key: one step back, also during a transition.
    void back();
    /// What the next after-game menu shows of the result.
    void setPlayersLifesLeft(int lives, bool won);
    /// Takes note of the game mode and type of a match that was set up anew.
    void restartGame();

private:
    /// Drawing order.
    enum Z {
        backgroundZ = 1,
        menuZ = 2,
        chooserZ = 6,
        dialogZ = 8,
        coverZ = 9,
        glowZ = 12,
        flashZ = 13,
    };

    // States, in ContextMenu.cpp.
    contextMenuState enteredState() const { return m_stack.front(); }
    contextMenuState currentState() const { return m_stack.back(); }
    void pushState(contextMenuState state);
    void popState();
    void setCurrentMenuState();
    void openDialog(dialogOptions dialogCase, int price = 0);
    bool takesInputIn(contextMenuState state) const;
    void handOver(float delay, std::function<void()> decision);
    void flashAndHandOver(std::function<void()> decision);
    std::function<void()> proceeding(continueMode mode) const;

    // Input, in ContextMenuInput.cpp.
    std::function<void()> menuAction(std::function<void()> action);
    void restartSelectCallback();
    void continusCallback();
    void exitCallback();
    void openPaddleSelectCallback(int player);
    void paddleChosenCallback(int player, int paddle);
    void paddleChoseCancellCallback();
    void contactChosenCallback(contactOption option);
    void dialogPositiveCallback();
    void dialogNegativeCallback();
    void applyPaddle(int player, int paddle);
    void unlockChosenPaddle();
    void skipLevel();

    // Looks, in ContextMenuLayout.cpp.
    void initLocalInfoElements();
    void initLocaMenulItems();
    void initAdventureGauge();
    void updateButtonsCaptions(bool won);
    void showGameStateLabelOnEnter();
    void showResult();
    void checkPaddleUpgradeState();
    void updateBalance();

    PhysicsWorld& m_world;
    LevelSettings& m_level;
    Node& m_owner;
    Decisions m_decisions;
    bool m_splitScreen;
    bool m_adventure = false;
    bool m_teamsMatch = false;

    std::vector<contextMenuState> m_stack{contextMenuState::hidden}; // never empty
    continueMode m_continueMode = continueMode::none;
    bool m_playerOneWon = false;
    InputLock m_lock{*this};

    MenuBackdrop m_backdrop;
    Node* m_page = nullptr; // all that the two menus show, but for the balance
    Sprite* m_statePicture = nullptr;
    Sprite* m_statePulse = nullptr;
    BitmapLabel* m_caption = nullptr;
    SegmentGauge* m_gauge = nullptr;
    ContextMenuMusic* m_music = nullptr;
    BalanceDisplay* m_balance = nullptr;
    CaptionButton* m_restartButton = nullptr;
    CaptionButton* m_continueButton = nullptr;
    SoundButton* m_soundButton = nullptr;
    std::vector<PaddleButton*> m_paddleButtons; // by player
    Ref<ContextMenuPaddles> m_chooser;
    Ref<UIDialog> m_dialog;
};

} // namespace quib
