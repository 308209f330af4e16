/*
 * Turns keys, header buttons and the reports of panels and dialogs into screen changes, stored
 * choices and matches. Apart from the report of a changed player count, input is first tested
 * against the lock, and panel reports also against the screen on top, so a late or doubled touch
 * is dropped before it is heard, counted or stored. Choices are written to GameState before a
 * screen is pushed or a match started, because what opens next may read them.
 */
#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "menus/MainMenu.h"
#include "ui/ContextMenuAllContacts.h"
#include "ui/ContextMenuPaddles.h"
#include "ui/PaddleShop.h"
#include "ui/UIDialog.h"

#include <array>

namespace quib {
namespace {

/// Seconds for which one key press shuts out the next.
constexpr float keyLockTime = 0.15f;

/// By `contactOption`.
constexpr std::array contactInteractions{
    uiInteractionsEnum::mail,      uiInteractionsEnum::rate,   uiInteractionsEnum::about,
    uiInteractionsEnum::moreGames, uiInteractionsEnum::social, uiInteractionsEnum::secondSocial,
};

SoundManager& sounds() {
    return *SoundManager::GetInstance();
}

MyAnalyticsController& analytics() {
    return *MyAnalyticsController::GetInstance();
}

/// Either mode begins without a second human.
void beginMode(gameMode mode) {
    GameState& game = *GameState::GetInstance();
    game.setCurrentGameMode(mode);
    game.setSplitScreen(false);
    game.setPlayerControlsSide(playerTwo, noSide);
}

} // namespace

/// A panel's report arrives a frame after its touch, when that panel may be gone.
bool MainMenu::takesInputOn(mainMenuState screen) const {
    return !m_lock.isLocked() && currentScreen() == screen;
}

bool MainMenu::takeKey() {
    // The lock is tested first, so a press during a transition leaves the keys ready. Otherwise
    // the exchange uses up the readiness, which both keys share: a menu press at 0 s shuts out a
    // back press at 0.1 s, but not one at 0.2 s.
    if (m_lock.isLocked() || !std::exchange(m_keysReady, false))
        return false;
    runAfter(keyLockTime, [this] { setKeysAreReady(); });
    return true;
}

void MainMenu::keyBackClicked() {
    if (takeKey())
        back();
}

void MainMenu::keyMenuClicked() {
    // takeKey() comes first, so a menu press on another screen opens nothing but still starts the
    // pause.
    if (!takeKey() || currentScreen() != mainMenuState::chooseType)
        return;
    sounds().onClickSound();
    openDialog(dialogOptions::about);
}

void MainMenu::exitCallback() {
    if (!m_lock.isLocked())
        back();
}

void MainMenu::soundSelectCallback() {
    if (m_lock.isLocked())
        return;
    const bool on = m_header->toggleSound();
    analytics().setUiInteraction(on ? uiInteractionsEnum::soundOn : uiInteractionsEnum::soundOff);
}

void MainMenu::contactChosenCallback(contactOption option) {
    // There is one UIDialog for all cases, so contacts are refused while it is up; the info option
    // would open it a second time.
    if (m_lock.isLocked() || currentScreen() == mainMenuState::dialog)
        return;
    // The option's value is the index, so the table's order has to follow the enum.
    analytics().setUiInteraction(contactInteractions[static_cast<std::size_t>(option)]);
    if (option == contactOption::info) {
        sounds().onClickSound();
        openDialog(dialogOptions::about);
        return;
    }
    sounds().onClickShortSound();
    openContactLink(option);
    m_header->lower();
    playTransition(true);
}

void MainMenu::openPaddleSelectCallback(int player) {
    if (m_lock.isLocked())
        return;
    analytics().setUiInteraction(player == playerOne ? uiInteractionsEnum::paddleOne
                                                     : uiInteractionsEnum::paddleTwo);
    sounds().onClickSound();
    if (player == playerOne && !GameState::GetInstance()->isSplitScreen())
        GameState::GetInstance()->setPaddlesWasVisited();
    // The chooser is told its player before pushScreen() opens it.
    m_paddleChooser->forPlayerId(player);
    pushScreen(mainMenuState::paddles);
}

// An unlocked paddle is applied at once. A locked one only opens the priced offer; the chooser
// stays on the stack underneath, and unlockChosenPaddle() asks it for the paddle again.
void MainMenu::paddleChosenCallback(int player, int paddle) {
    if (!takesInputOn(mainMenuState::paddles))
        return;
    if (GameState::GetInstance()->isShipUnlocked(paddle)) {
        sounds().onClickSound();
        applyPaddle(player, paddle);
    } else {
        sounds().onClickShortSound();
        openDialog(unlockDialogFor(paddle), paddlePrice(paddle));
    }
}

void MainMenu::paddleChoseCancellCallback() {
    if (takesInputOn(mainMenuState::paddles))
        back();
}

void MainMenu::applyPaddle(int player, int paddle) {
    GameState::GetInstance()->setPlayerShip(player, paddle);
    m_header->updatePlayers();
    popScreen();
}

void MainMenu::unlockChosenPaddle() {
    const int paddle = m_paddleChooser->getCurrentPaddleId();
    // back() takes the offer off the stack and leaves the chooser on top. Only then can
    // applyPaddle() pop the chooser too: adventure, paddles, dialog becomes adventure, paddles and
    // then adventure. If buyPaddle() returns false, the player stays at the chooser.
    back();
    if (buyPaddle(paddle))
        applyPaddle(m_paddleChooser->getCurrentPlayerId(), paddle);
}

void MainMenu::dialogPositiveCallback() {
    if (!takesInputOn(mainMenuState::dialog))
        return;
    switch (m_dialog->getCurrentDialogCase()) {
    case dialogOptions::unlockPaddle:
        unlockChosenPaddle();
        break;
    case dialogOptions::levelLocked:
        sounds().onClickSound();
        back();
        break;
    case dialogOptions::exitApplication:
        sounds().onClickSound();
        quit();
        break;
    case dialogOptions::rateBeforeExit:
    case dialogOptions::rateAfterMatch:
        sounds().onClickSound();
        // This is popScreen() and not back(), which would quit the game from rateBeforeExit.
        popScreen(true);
        openContactLink(contactOption::rate);
        break;
    default: // the menu's other dialogs have no positive button
        break;
    }
}

void MainMenu::dialogNegativeCallback() {
    // Going through back() makes a refusal of rateBeforeExit end in quit().
    if (takesInputOn(mainMenuState::dialog))
        back();
}

void MainMenu::typeSelectAdventureCallback() {
    if (!takesInputOn(mainMenuState::chooseType))
        return;
    beginMode(gameMode::adventure);
    sounds().onClickSound();
    analytics().setUiInteraction(uiInteractionsEnum::chosePlayers);
    pushScreen(mainMenuState::adventure);
}

void MainMenu::typeSelectFreeGamesCallback() {
    if (!takesInputOn(mainMenuState::chooseType))
        return;
    beginMode(gameMode::freeGames);
    // MenuArenaSelect draws the current type as it enters, so the type is set before the push.
    // Each visit from the type screen begins with FREE FOR ALL.
    GameState::GetInstance()->setCurrentGameType(gameType::freeForAll);
    sounds().onClickSound();
    pushScreen(mainMenuState::freeGames);
}

void MainMenu::adventureStartCallback(int level) {
    if (!takesInputOn(mainMenuState::adventure))
        return;
    GameState::GetInstance()->setCurrentLevel(level);
    sounds().onClickStartSound();
    analytics().setCurrentScreen(gameScreensEnum::adventureGames);
    startMatch();
}

void MainMenu::adventureLockedCallback() {
    if (!takesInputOn(mainMenuState::adventure))
        return;
    sounds().onClickShortSound();
    openDialog(dialogOptions::levelLocked);
}

/// Unlike the other cards, this one answers during a transition.
void MainMenu::adventureAnnounceCallback() {
    // Only a hold counts here, as when a match is about to start or the game is quitting.
    if (m_lock.isHeld() || currentScreen() != mainMenuState::adventure)
        return;
    sounds().onClickShortSound();
    openDialog(dialogOptions::moreComingSoon);
}

void MainMenu::freeGamesStartCallback() {
    if (!takesInputOn(mainMenuState::freeGames))
        return;
    sounds().onClickStartSound();
    analytics().setCurrentScreen(gameScreensEnum::freeGames);
    analytics().setFreeGamesStarted();
    startMatch();
}

void MainMenu::numOfPlayersChangedCallback() {
    m_header->updatePlayers();
}

} // namespace quib
