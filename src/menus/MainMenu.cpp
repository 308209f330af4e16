/*
 * Moves the main menu between its screens and in and out of matches. pushScreen() and popScreen()
 * change the stack and hand the old and new tops to setCurrentMenuState(), which closes one panel,
 * opens the other and plays the glow. The loading entry stays at the bottom, because back() asks
 * about leaving on the type screen instead of popping it. startMatch() and quit() hold the input
 * lock; onEnter() releases it after a match, while quitting leaves it held.
 */
#include "menus/MainMenu.h"

#include "bridge/MyAdsController.h"
#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/SceneStack.h"
#include "match/HelloWorld.h"
#include "ui/ContextMenuPaddles.h"
#include "ui/UIDialog.h"

namespace quib {
namespace {

// Seconds.
constexpr float matchStartDelay = 0.4f;
constexpr float quitAdTime = 0.5f;

e_AdsPositions bannerPositionOn(mainMenuState screen) {
    const bool needsRoom = screen == mainMenuState::paddles || screen == mainMenuState::dialog;
    return needsRoom ? e_AdsPositions::aside : e_AdsPositions::ordinary;
}

} // namespace

/// Every entry after the first is the return from a match, to the screen that started it.
void MainMenu::onEnter() {
    Layer::onEnter();
    if (currentScreen() == mainMenuState::loading)
        return;

    // startMatch() left the lock held, the panel's controls off and the music switch disabled, so
    // all three are undone here. The panel is opened again although its screen never left the
    // stack.
    m_lock.release();
    onEnterAfterGamesTransitionGlow();
    MyAdsController::GetInstance()->showAds();
    MyAnalyticsController::GetInstance()->setCurrentScreen(gameScreensEnum::mainScreen);
    openPanelOf(currentScreen());
    m_header->setMusicSwitchEnabled(true);
    m_header->refresh();
    MyAdsController::GetInstance()->showAdsOnPosition(e_AdsPositions::ordinary);
    if (currentScreen() == mainMenuState::adventure &&
        GameState::GetInstance()->needToShowRatePrompt())
        openDialog(dialogOptions::rateAfterMatch);
}

// The dialog is no MenuPanel, so the result is null for it as well as for loading, and callers
// must test for that.
MainMenu::ScreenPanel MainMenu::screenPanelOf(mainMenuState screen) const {
    switch (screen) {
    case mainMenuState::chooseType:
        return {m_typeChooser.get(), typeChooserZ};
    case mainMenuState::paddles:
        return {m_paddleChooser.get(), chooserZ};
    case mainMenuState::adventure:
        return {m_adventure.get(), adventureZ};
    case mainMenuState::freeGames:
        return {m_freeGames.get(), freeGamesZ};
    case mainMenuState::loading:
    case mainMenuState::dialog:
        break;
    }
    return {nullptr, 0};
}

void MainMenu::openPanelOf(mainMenuState screen) {
    if (const auto [panel, z] = screenPanelOf(screen); panel)
        panel->open(*this, z);
}

void MainMenu::pushScreen(mainMenuState screen) {
    const mainMenuState left = currentScreen();
    m_screens.push_back(screen);
    setCurrentMenuState(screen, left, false);
}

void MainMenu::popScreen(bool flash) {
    const mainMenuState left = currentScreen();
    m_screens.pop_back();
    setCurrentMenuState(currentScreen(), left, flash);
}

void MainMenu::setCurrentMenuState(mainMenuState screen, mainMenuState left, bool flash) {
    m_header->showFor(screen);
    MyAdsController::GetInstance()->showAdsOnPosition(bannerPositionOn(screen));
    if (MenuPanel* panel = panelOf(left))
        panel->close();
    // openDialog() opens the dialog with its case and price before the push, so only the closing
    // belongs here.
    if (left == mainMenuState::dialog)
        m_dialog->close();
    openPanelOf(screen);
    playTransition(flash);
}

void MainMenu::playTransition(bool flash) {
    m_backdrop->transitionGlow(flash);
    m_lock.disableTouchForTransitionTime();
}

void MainMenu::onEnterAfterGamesTransitionGlow() {
    m_header->lower();
    playTransition(false);
}

void MainMenu::openDialog(dialogOptions dialogCase, int price) {
    m_dialog->open(dialogZ, dialogCase, price);
    pushScreen(mainMenuState::dialog);
}

// Serves the back key, the header and a dialog's refusal alike. Under rateBeforeExit the player
// had already asked to leave, so backing out quits; under exitApplication it returns to the type
// screen.
void MainMenu::back() {
    SoundManager::GetInstance()->onClickSound();
    if (currentScreen() == mainMenuState::chooseType) {
        const bool asksForRating = GameState::GetInstance()->needToShowRatePrompt();
        openDialog(asksForRating ? dialogOptions::rateBeforeExit : dialogOptions::exitApplication);
    } else if (currentScreen() == mainMenuState::dialog &&
               m_dialog->getCurrentDialogCase() == dialogOptions::rateBeforeExit) {
        quit();
    } else {
        popScreen();
    }
}

void MainMenu::startMatch() {
    GameState::GetInstance()->setCurrentWorld(adventureWorld);
    // The lock covers the 0.4 seconds until the match scene is pushed and stays held beneath it,
    // so a second start is refused.
    m_lock.hold();
    // These have controls that do not ask the lock.
    panelOf(currentScreen())->onExitAlt();
    m_header->setMusicSwitchEnabled(false);

    m_backdrop->transitionToGameGlow();
    runAfter(matchStartDelay, startGameCallback);
}

void MainMenu::startGameCallback() {
    Engine::get().scenes().push(HelloWorld::scene());
}

void MainMenu::quit() {
    m_lock.hold();
    if (!GameState::GetInstance()->isNeedToShowFullScreenAdsAfterQuibToskExit()) {
        terminateApp();
        return;
    }
    MyAdsController::GetInstance()->hideAds();
    MyAdsController::GetInstance()->showFullScreenAds();
    // The advertisement gets half a second before the scenes end, and the held lock keeps other
    // input out meanwhile.
    runAfter(quitAdTime, terminateApp);
}

void MainMenu::terminateApp() {
    SoundManager::GetInstance()->stopSoundManager();
    Engine::get().scenes().end();
}

} // namespace quib
