/*
 * Runs the match overlay as a stack of states: opening it sets a single entry, panels are pushed
 * on top, and going back pops them. Each of these changes ends in setCurrentMenuState, which makes
 * the page, the paddle chooser, the dialog and the ads fit the top entry. A decision for the match
 * leaves through handOver, which holds the input lock until onEnterAlt releases it, and runs as a
 * delayed action of the owner.
 */
#include "ui/ContextMenu.h"

#include "bridge/MyAdsController.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "ui/ContextMenuMusic.h"
#include "ui/ContextMenuPaddles.h"
#include "ui/SegmentGauge.h"
#include "ui/UIDialog.h"

namespace quib {
namespace {

/// Lets the flash be drawn before the match sets about its restart. Seconds.
constexpr float flashLead = 0.025f;
constexpr int teamSize = 2;

} // namespace

ContextMenu::ContextMenu(PhysicsWorld& world, LevelSettings& level, Node& owner,
                         Decisions decisions)
    : m_world(world), m_level(level), m_owner(owner), m_decisions(std::move(decisions)),
      m_splitScreen(GameState::GetInstance()->isSplitScreen()),
      m_backdrop(*this, {backgroundZ, coverZ, glowZ, flashZ}),
      m_chooser(make<ContextMenuPaddles>(
          *this, [this](int player, int paddle) { paddleChosenCallback(player, paddle); },
          [this] { paddleChoseCancellCallback(); })),
      m_dialog(make<UIDialog>(
          *this, [this] { dialogPositiveCallback(); }, [this] { dialogNegativeCallback(); })) {
    restartGame();
    initLocalInfoElements();
    initLocaMenulItems();
    initAdventureGauge();
}

ContextMenu::~ContextMenu() = default;

void ContextMenu::onEnterAlt(contextMenuState state, bool won) {
    m_stack = {state};
    updateButtonsCaptions(won);
    setCurrentMenuState();
    showGameStateLabelOnEnter();
    showResult();
    checkPaddleUpgradeState();
    m_music->onEnterAlt();
    m_music->setEnabled(true);
    m_lock.release();
}

void ContextMenu::onExitAlt() {
    // The lock is not released here, so a hold taken by handOver outlasts the closing.
    m_stack = {contextMenuState::hidden};
    setCurrentMenuState();
}

void ContextMenu::back() {
    // Asks for a hold rather than for any lock, so that the key still works during the touch pause
    // that follows a change of state.
    if (m_lock.isHeld())
        return;
    SoundManager::GetInstance()->onClickSound();
    switch (currentState()) {
    case contextMenuState::pause:
        handOver(0, proceeding(continueMode::resume));
        break;
    case contextMenuState::afterGame:
        handOver(0, m_decisions.exit);
        break;
    case contextMenuState::paddles:
    case contextMenuState::dialog:
        popState();
        break;
    case contextMenuState::hidden:
        break;
    }
}

void ContextMenu::setPlayersLifesLeft(int lives, bool won) {
    // A team's lives are halved by integer division, so 5 shows as 2.
    m_gauge->setGaugeValue(m_teamsMatch ? lives / teamSize : lives);
    m_playerOneWon = won;
}

// Split screen is not read again here: it keeps the value it had at construction.
void ContextMenu::restartGame() {
    const GameState& game = *GameState::GetInstance();
    m_adventure = game.getCurrentGameMode() == gameMode::adventure;
    m_teamsMatch = game.getCurrentGameType() == gameType::teamsMatch;
}

void ContextMenu::pushState(contextMenuState state) {
    m_stack.push_back(state);
    setCurrentMenuState();
}

void ContextMenu::popState() {
    m_stack.pop_back();
    setCurrentMenuState();
}

void ContextMenu::setCurrentMenuState() {
    const contextMenuState state = currentState();
    const bool showsMenu = state == contextMenuState::pause || state == contextMenuState::afterGame;
    updateBalance();
    m_page->setVisible(showsMenu);
    // A dialog pushed over the chooser closes the chooser, and popping the dialog opens it again.
    if (state == contextMenuState::paddles)
        m_chooser->open(*this, chooserZ);
    else
        m_chooser->close();
    // The dialog is closed here but not opened, because opening needs a case and a price.
    // openDialog supplies those before it pushes the state.
    if (state != contextMenuState::dialog)
        m_dialog->close();

    if (state != contextMenuState::hidden) {
        MyAdsController::GetInstance()->showAdsOnPosition(showsMenu ? e_AdsPositions::ordinary
                                                                    : e_AdsPositions::aside);
    }
    // Turns off what flashAndHandOver turned on, at the next change of state.
    m_backdrop.transitionGlow(false);
    m_lock.disableTouchForTransitionTime();
}

void ContextMenu::openDialog(dialogOptions dialogCase, int price) {
    m_dialog->open(dialogZ, dialogCase, price);
    pushState(contextMenuState::dialog);
}

/// A panel's report arrives a frame after its touch, when that panel may be gone.
bool ContextMenu::takesInputIn(contextMenuState state) const {
    return !m_lock.isLocked() && currentState() == state;
}

void ContextMenu::handOver(float delay, std::function<void()> decision) {
    m_lock.hold();
    m_music->setEnabled(false); // the one control that does not ask the lock
    m_owner.runAfter(delay, std::move(decision));
}

void ContextMenu::flashAndHandOver(std::function<void()> decision) {
    m_backdrop.transitionGlow(true);
    handOver(flashLead, std::move(decision));
}

std::function<void()> ContextMenu::proceeding(continueMode mode) const {
    // Copies the callback, so the returned function does not refer to the overlay.
    return [proceed = m_decisions.proceed, mode] { proceed(mode); };
}

} // namespace quib
