#pragma once

#include "core/GameTypes.h"
#include "engine/Layer.h"
#include "menus/MainMenuState.h"
#include "menus/MenuHeader.h"
#include "ui/InputLock.h"
#include "ui/MenuBackdrop.h"

#include <optional>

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
        panelZ = 13,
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
    void createHeader();
    void createDialog();
    void createPaddleChooser();
    void createTypeChooser();
    void createAdventure();
    void createFreeGames();
    void loadResourcesDone();

    // Screens, in MainMenu.cpp.
    void onEnter() override;
    mainMenuState currentScreen() const { return m_screens.back(); }
    MenuPanel* panelOf(mainMenuState screen) const;
    void pushScreen(mainMenuState screen);
    void popScreen(bool flash = false);
    void showCurrentScreen(mainMenuState left, bool flash);
    void playTransition(bool flash);
    void openDialog(dialogOptions dialogCase, int price = 0);
    void back();
    void startMatch();
    void quit();
    static void terminateApp();

    // Input, in MainMenuInput.cpp.
    bool takesInputOn(mainMenuState screen) const;
    bool takeKey();
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void exitCallback();
    void cancelCallback(mainMenuState screen);
    void soundSelectCallback();
    void contactChosenCallback(contactOption option);
    void openPaddleSelectCallback(int player);
    void paddleChosenCallback(int player, int paddle);
    void applyPaddle(int player, int paddle);
    void unlockChosenPaddle();
    void dialogPositiveCallback();
    void typeSelectCallback(gameMode mode);
    void adventureStartCallback(int level);
    void adventureLockedCallback();
    void adventureAnnounceCallback();
    void freeGamesStartCallback();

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
