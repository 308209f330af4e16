/*
 * Weighs a paddle's price against the coin balance, both to choose the dialog and to carry out the
 * purchase.
 */
#include "ui/PaddleShop.h"

#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/PaddlesSettings.h"
#include "core/SoundManager.h"

namespace quib {

int paddlePrice(int paddle) {
    return PaddlesSettings::getShipParameters(paddle).price;
}

dialogOptions unlockDialogFor(int paddle) {
    const bool affordable = GameState::GetInstance()->getBalance() >= paddlePrice(paddle);
    return affordable ? dialogOptions::unlockPaddle : dialogOptions::tooFewCoinsForPaddle;
}

bool buyPaddle(int paddle) {
    // Paying is also the check, so it goes first: if it fails, there is no sound, unlock or
    // analytics report.
    if (!GameState::GetInstance()->spendBalance(paddlePrice(paddle)))
        return false;
    SoundManager::GetInstance()->onPurchaseSound();
    GameState::GetInstance()->unlockShip(paddle);
    MyAnalyticsController::GetInstance()->setPaddleChosen(paddle);
    return true;
}

} // namespace quib
