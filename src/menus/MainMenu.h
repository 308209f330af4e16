#pragma once

#include "engine/Layer.h"
#include "menus/MainMenuState.h"
#include "menus/MenuHeader.h"
#include "ui/InputLock.h"
#include "ui/MenuBackdrop.h"

#include <optional>
#include <vector>

namespace quib {

class ContextMenuPaddles;
class MenuLogo;
class MenuPanel;
class UIDialog;
enum class dialogOptions;

/// The first scene: it loads the game behind the logo, shows one screen at a time from a stack of
/// them, and starts the matches, under which it waits.
class MainMenu final : public Layer {
public:
    static Ref<Scene> scene();

    MainMenu();
    ~MainMenu() override;

private:
    /// Drawing order.
    enum Z {
        backgroundZ = 10,
        typeChooserZ = 13,
        adventureZ = 14,
        freeGamesZ = 15,
        headerZ = 16,
        chooserZ = 18,
        dialogZ = 20,
        coverZ = 21,
        raisedHeaderZ = 22,
        glowZ = 24,
        flashZ = 25,
        logoZ = 99,
    };

    // Start-up, in MainMenuLoading.cpp.
    void loadResourcesStep(std::size_t index);
    void initLocalInfoElements();
    void initLocaMenulItems();
    void createDialog();
    void createPaddleChooser();
    void createTypeChooser();
    void createAdventure();
    void createFreeGames();
    void loadResourcesDone();

    // Screens, in MainMenu.cpp.
    void onEnter() override;
    mainMenuState currentScreen() const { return m_screens.back(); }
    /// A screen's panel, if it has one, and the z-order that it is drawn at.
    struct ScreenPanel {
        MenuPanel* panel;
        int z;
    };
    ScreenPanel screenPanelOf(mainMenuState screen) const;
    MenuPanel* panelOf(mainMenuState screen) const { return screenPanelOf(screen).panel; }
    void openPanelOf(mainMenuState screen);
    void pushScreen(mainMenuState screen);
    void popScreen(bool flash = false);
    void setCurrentMenuState(mainMenuState screen, mainMenuState left, bool flash);
    void playTransition(bool flash);
    void onEnterAfterGamesTransitionGlow();
    void openDialog(dialogOptions dialogCase, int price = 0);
    void back();
    void startMatch();
    static void startGameCallback();
    void quit();
    static void terminateApp();

    // Input, in MainMenuInput.cpp.
    bool takesInputOn(mainMenuState screen) const;
    bool takeKey();
    void setKeysAreReady() { m_keysReady = true; }
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void exitCallback();
    void soundSelectCallback();
    void contactChosenCallback(contactOption option);
    void openPaddleSelectCallback(int player);
    void paddleChosenCallback(int player, int paddle);
    void paddleChoseCancellCallback();
    void applyPaddle(int player, int paddle);
    void unlockChosenPaddle();
    void dialogPositiveCallback();
    void dialogNegativeCallback();
    void typeSelectAdventureCallback();
    void typeSelectFreeGamesCallback();
    void adventureStartCallback(int level);
    void adventureLockedCallback();
    void adventureAnnounceCallback();
    void freeGamesStartCallback();
    void numOfPlayersChangedCallback();

    std::vector<mainMenuState> m_screens{mainMenuState::loading}; // never empty
    InputLock m_lock{*this};
    bool m_keysReady = true;

    MenuLogo* m_logo; // null once the loading is done
    // The loading steps make these.
    std::optional<MenuBackdrop> m_backdrop;
    std::optional<MenuHeader> m_header;
    Ref<UIDialog> m_dialog;
    Ref<ContextMenuPaddles> m_paddleChooser;
    Ref<MenuPanel> m_typeChooser;
    Ref<MenuPanel> m_adventure;
    Ref<MenuPanel> m_freeGames;
};

} // namespace quib
