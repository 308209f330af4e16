/*
 * Keeps a running coin total and shows it as bitmap digits on a panel near the top right corner. A
 * new total goes through `writeDigits`, which sets the text and puts it at its final place at
 * once. The panel and its pressed twin then either slide to the place for the new digit count, or
 * stay put while the twin flashes.
 */
#include "match/CoinCounter.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

// In design units. With one digit most of the panel is off the screen.
constexpr Vec2 panelFromTopRight{45, -38};
constexpr Vec2 panelAnchor{0.8f, 0.5f};
constexpr Vec2 digitsFromPanel{-85, -26};
constexpr float slidePerDigit = 23;
constexpr float digitScale = 0.35f;
constexpr float digitPitch = 26.25f;

constexpr float flashOpacity = 155;

// In seconds.
constexpr float slideTime = 0.45f;
constexpr float retypeDelay = 0.075f;
constexpr float digitInterval = 0.1f;

} // namespace

CoinCounter::CoinCounter() : m_ui(GameState::GetInstance()->uiMetrics()) {
    const Placement panel{.anchor = panelAnchor, .scale = Vec2(m_ui.scale.x)};
    m_panel = addAt<Sprite>(*this, panel, "coinsBack.png");
    m_flash = addAt<Sprite>(*this, panel, "coinsBackPressed.png");
    m_digits = addAt<BitmapLabel>(*this, {.scale = panel.scale * digitScale}, "", bitmapFont);
}

void CoinCounter::reset() {
    m_coins = 0;
    writeDigits();
    m_flash->setOpacity(0);
    for (Sprite* picture : {m_panel, m_flash}) {
        picture->stopAllActions();
        picture->setPosition(panelPosition());
    }
}

void CoinCounter::addScore(int coins) {
    const int digitsBefore = m_digits->letterCount();
    // Has to be read before `writeDigits` replaces the text. With 3 digits this looks at letter 1,
    // and with a single digit the index is held at 0.
    const bool stillTyping = m_digits->letter(std::max(digitsBefore - 2, 0)).hasRunningActions();
    m_coins += coins;
    writeDigits();

    if (m_digits->letterCount() != digitsBefore) {
        slidePanel();
        animateShowBMfontLable(*m_digits, slideTime, digitInterval);
        return;
    }
    // A flash stops every action of `m_flash`, so during a slide it would strand the pressed
    // picture short of the panel.
    if (!m_panel->hasRunningActions())
        flashPanel();
    // Typing anew for every coin of a burst would keep the digits hidden throughout.
    if (!stillTyping)
        animateShowBMfontLable(*m_digits, retypeDelay, digitInterval);
}

Vec2 CoinCounter::panelPosition() const {
    // Depends on the text already set: 7 coins give no slide, and 120 coins give 2 * 23 = 46 units
    // to the left.
    const float slide = slidePerDigit * static_cast<float>(m_digits->letterCount() - 1);
    return m_ui.scaled(m_ui.virtualSize + panelFromTopRight - Vec2(slide, 0));
}

void CoinCounter::writeDigits() {
    m_digits->setText(std::to_string(m_coins));
    locateBMfontLableLeft(*m_digits, digitPitch, digitScale);
    m_digits->setPosition(panelPosition() + m_ui.scaled(digitsFromPanel));
}

void CoinCounter::slidePanel() {
    m_flash->setOpacity(0);
    for (Sprite* picture : {m_panel, m_flash}) {
        picture->stopAllActions();
        picture->runAction(act::moveTo(slideTime, panelPosition()));
    }
}

void CoinCounter::flashPanel() {
    m_flash->stopAllActions();
    m_flash->setOpacity(0);
    m_flash->runAction({act::fadeTo(0.15f, flashOpacity), act::fadeOut(0.2f)});
}

} // namespace quib
