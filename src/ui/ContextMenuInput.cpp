/*
 * Answers presses on the menu's own buttons, the contact row, the paddle chooser and the dialogs.
 * Input passes a takesInputIn check, made by menuAction for the menu's buttons and inside the
 * callback for the rest. What follows is a dialog, a step into or out of the chooser, or a
 * hand-over to the decision that leaves the menu. Paddle and level purchases are confirmed in a
 * dialog first and change the game state only after that.
 */
#include "arena/PhysicsWorld.h"
#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/SoundManager.h"
#include "ui/ContextMenu.h"
#include "ui/ContextMenuAllContacts.h"
#include "ui/ContextMenuPaddles.h"
#include "ui/PaddleButton.h"
#include "ui/PaddleShop.h"
#include "ui/UIDialog.h"

namespace quib {
namespace {

constexpr float paidSkipDelay = 0.5f; // seconds

SoundManager& sounds() {
    return *SoundManager::GetInstance();
}

} // namespace

/// Wraps the action of one of the menu's own buttons.
std::function<void()> ContextMenu::menuAction(std::function<void()> action) {
    // The state is looked up at each press, not when the button is built, so one button serves
    // both the pause and the end of a match. The wrapper holds `this` and must not outlive the
    // menu.
    return [this, action = std::move(action)] {
        if (takesInputIn(enteredState()))
            action();
    };
}

// During a pause a match would be lost, so the player is asked first; after a match the restart
// goes ahead at once.
void ContextMenu::restartSelectCallback() {
    sounds().onClickSound();
    if (enteredState() == contextMenuState::pause)
        openDialog(dialogOptions::restartMatch);
    else
        flashAndHandOver(m_decisions.restart);
}

// Acts on the mode that updateButtonsCaptions stored along with the caption, so the press does
// what the button says.
void ContextMenu::continusCallback() {
    switch (m_continueMode) {
    case continueMode::resume:
        sounds().onClickSound();
        handOver(0, proceeding(continueMode::resume));
        break;
    case continueMode::nextLevel:
        sounds().onClickStartSound();
        flashAndHandOver(proceeding(continueMode::nextLevel));
        break;
    case continueMode::skipLevel: {
        sounds().onClickShortSound();
        const int price = m_level.getLevelSkipPrice();
        // A balance equal to the price is enough. Nothing is paid here: the dialog's positive
        // answer leads to skipLevel(), which charges.
        const bool affordable = GameState::GetInstance()->getBalance() >= price;
        openDialog(affordable ? dialogOptions::skipLevel : dialogOptions::tooFewCoinsToSkip, price);
        break;
    }
    case continueMode::allDone:
        sounds().onClickShortSound();
        openDialog(dialogOptions::allLevelsDone);
        break;
    // The button is hidden in this mode, so there is nothing to do.
    case continueMode::none:
        break;
    }
}

void ContextMenu::exitCallback() {
    sounds().onClickSound();
    if (enteredState() == contextMenuState::pause)
        openDialog(dialogOptions::exitMatch);
    else
        handOver(0, m_decisions.exit);
}

void ContextMenu::openPaddleSelectCallback(int player) {
    sounds().onClickSound();
    // The visit counts only in a one-player game, the same condition under which
    // checkPaddleUpgradeState() shows the hint.
    if (!m_splitScreen)
        GameState::GetInstance()->setPaddlesWasVisited();
    m_paddleButtons[player]->hideUpgradeMark();
    // The player must be set before the chooser enters, because its entry reads the player and the
    // slide-in flag set by this call.
    m_chooser->forPlayerId(player);
    pushState(contextMenuState::paddles);
}

void ContextMenu::paddleChosenCallback(int player, int paddle) {
    if (!takesInputIn(contextMenuState::paddles))
        return;
    sounds().onClickSound();
    // A locked paddle is not applied: the dialog gets its price, and a positive answer comes back
    // through unlockChosenPaddle().
    if (GameState::GetInstance()->isShipUnlocked(paddle))
        applyPaddle(player, paddle);
    else
        openDialog(unlockDialogFor(paddle), paddlePrice(paddle));
}

void ContextMenu::paddleChoseCancellCallback() {
    if (takesInputIn(contextMenuState::paddles))
        back();
}

void ContextMenu::contactChosenCallback(contactOption option) {
    if (!takesInputIn(enteredState()))
        return;
    // `info` has no link to open; it leads to the about dialog and skips the glow and the touch
    // lock below.
    if (option == contactOption::info) {
        sounds().onClickSound();
        openDialog(dialogOptions::about);
        return;
    }
    sounds().onClickShortSound();
    openContactLink(option);
    m_backdrop.transitionGlow(true);
    m_lock.disableTouchForTransitionTime();
}

void ContextMenu::dialogPositiveCallback() {
    if (!takesInputIn(contextMenuState::dialog))
        return;
    switch (m_dialog->getCurrentDialogCase()) {
    case dialogOptions::unlockPaddle:
        unlockChosenPaddle();
        break;
    case dialogOptions::skipLevel:
        skipLevel();
        break;
    case dialogOptions::exitMatch:
        sounds().onClickSound();
        handOver(0, m_decisions.exit);
        break;
    case dialogOptions::restartMatch:
        sounds().onClickStartSound();
        m_dialog->close();
        flashAndHandOver(m_decisions.restart);
        break;
    default: // the overlay's other dialogs have no positive button
        break;
    }
}

void ContextMenu::dialogNegativeCallback() {
    if (takesInputIn(contextMenuState::dialog))
        back();
}

void ContextMenu::applyPaddle(int player, int paddle) {
    GameState& game = *GameState::GetInstance();
    // In this order: each reads what the one before has stored.
    game.setPlayerShip(player, paddle);
    m_level.updatePaddleForPlayerIndex(player);
    // The world goes by side, not by player, so the player's side is looked up first.
    m_world.setPlayerSidePaddle(game.getPlayerControlledSide(player), paddle);
    m_paddleButtons[player]->updadePaddleForPlayer();
    popState();
}

void ContextMenu::unlockChosenPaddle() {
    const int paddle = m_chooser->getCurrentPaddleId();
    // Two steps lead back to the menu: this one leaves the dialog, and applyPaddle() leaves the
    // chooser. If the purchase fails, the second is not taken and the chooser stays.
    back();
    if (buyPaddle(paddle))
        applyPaddle(m_chooser->getCurrentPlayerId(), paddle);
}

void ContextMenu::skipLevel() {
    GameState& game = *GameState::GetInstance();
    // Spending is both the test and the payment, so a refusal returns before anything is recorded
    // or opened.
    if (!game.spendBalance(m_level.getLevelSkipPrice()))
        return;
    sounds().onPurchaseSound();
    const int level = m_level.getCurrentLevel();
    MyAnalyticsController::GetInstance()->setLevelSkipped(level);
    // Skipping level 12 opens 13 and marks 12 as skipped.
    game.setLevelOpen(adventureWorld, level + 1);
    game.setLevelSkip(adventureWorld, level);
    m_dialog->close();
    handOver(paidSkipDelay, proceeding(continueMode::nextLevel));
}

} // namespace quib
