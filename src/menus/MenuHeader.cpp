/*
 * Creates the main menu's shared controls in three groups, which are shown, hidden and restacked
 * as wholes. showFor picks the groups for a screen, and setSelectEnable puts each one above or
 * below the transition's cover. Whatever depends on the players is read anew by updatePlayers,
 * which both showFor and refresh call.
 */
#include "menus/MenuHeader.h"

#include "core/GameState.h"
#include "ui/BackButton.h"
#include "ui/BalanceDisplay.h"
#include "ui/ContextMenuAllContacts.h"
#include "ui/ContextMenuMusic.h"
#include "ui/PaddleButton.h"
#include "ui/SoundButton.h"

namespace quib {

MenuHeader::MenuHeader(Node& owner, const ZOrders& zOrders, const Events& events)
    : m_zOrders(zOrders), m_controls(owner.add<Node>(zOrders.lowered)),
      m_paddles(owner.add<Menu>(zOrders.lowered)), m_coins(owner.add<Menu>(zOrders.lowered)) {
    Menu* buttons = m_controls->add<Menu>(0);
    buttons->add<BackButton>(0, events.back);
    m_sound = buttons->add<SoundButton>(0, events.sound);
    m_music = m_controls->add<ContextMenuMusic>(0);
    m_controls->add<ContextMenuAllContacts>(0, owner, events.contact);

    // Each lambda holds its own copy of events.paddle and of the player number, so a later click
    // does not reach back into the constructor's arguments.
    for (const int player : {playerOne, playerTwo}) {
        m_paddleButtons[player] =
            m_paddles->add<PaddleButton>(0, player, PaddleButton::PressedPlate::lit,
                                         [onClick = events.paddle, player] { onClick(player); });
    }
    m_balance = m_coins->add<BalanceDisplay>(0);

    for (Node* group : {m_controls, m_paddles, m_coins})
        group->setVisible(false);
}

void MenuHeader::showFor(mainMenuState screen) {
    using enum mainMenuState;
    // chooseType shows controls and coins, adventure and freeGames add the paddles, paddles keeps
    // only the coins, and other screens show no group.
    const bool startsMatches = screen == adventure || screen == freeGames;
    const bool hasControls = startsMatches || screen == chooseType;
    setSelectEnable(*m_controls, hasControls);
    setSelectEnable(*m_paddles, startsMatches);
    setSelectEnable(*m_coins, hasControls || screen == paddles);
    m_balance->updateBalance();
    updatePlayers();
}

void MenuHeader::setSelectEnable(Node& group, bool shown) const {
    // Must be read before setVisible overwrites it. From chooseType to adventure, controls and
    // coins were already visible and are raised, while the paddles are new and stay lowered.
    const bool stays = shown && group.isVisible();
    group.setZOrder(stays ? m_zOrders.raised : m_zOrders.lowered);
    group.setVisible(shown);
}

void MenuHeader::lower() {
    for (Node* group : {m_controls, m_paddles, m_coins})
        group->setZOrder(m_zOrders.lowered);
}

void MenuHeader::refresh() {
    m_balance->showBalanceAtOnce();
    updatePlayers();
    m_music->onEnterAlt();
    m_sound->updateSoundState();
}

void MenuHeader::updatePlayers() {
    const bool split = GameState::GetInstance()->isSplitScreen();
    for (PaddleButton* button : m_paddleButtons) {
        button->updadePaddleForPlayer();
        button->setNameVisible(split);
    }
    // This is the button's own flag, apart from that of its group: it needs m_paddles to be
    // visible as well.
    m_paddleButtons[playerTwo]->setVisible(split);
}

bool MenuHeader::toggleSound() {
    return m_sound->toggle();
}

void MenuHeader::setMusicSwitchEnabled(bool enabled) {
    m_music->setEnabled(enabled);
}

} // namespace quib
