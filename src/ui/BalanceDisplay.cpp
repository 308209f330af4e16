/*
 * Shows the coin balance held by GameState on a button plate, with a pair of labels on each of the
 * button's pictures so that they agree. The current label carries the new number, the previous one
 * the number being erased. `m_shownBalance` remembers what was last shown, which is how an update
 * tells whether to animate.
 */
#include "ui/BalanceDisplay.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/BitmapLabel.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

constexpr Vec2 place{757, 502};
constexpr float digitsX = 169;
constexpr float digitStep = 0.065f; // seconds

struct DigitLayout {
    float scale;
    float width;
    float y;
};

/// By the number of digits, from one on. Longer numbers take the last.
constexpr std::array<DigitLayout, 9> digitLayouts{{
    {0.40f, 0, 25},
    {0.40f, 32, 25},
    {0.40f, 68, 25},
    {0.40f, 100, 25},
    {0.32f, 116, 31},
    {0.28f, 122, 34},
    {0.25f, 128, 38},
    {0.22f, 128, 40},
    {0.20f, 130, 42},
}};

void setBalanceLabel(BitmapLabel& label, int number) {
    label.setText(std::to_string(number));
    // Indexed by text length less one: 1250 has four characters and takes scale 0.40 and width
    // 100. The text of an int is never empty, so the index cannot fall below zero.
    const DigitLayout& digits =
        digitLayouts[std::min(label.text().size(), digitLayouts.size()) - 1];
    label.setPosition({digitsX, digits.y});
    label.setScale(digits.scale);
    locateBMfontLable(label, digits.width, digits.scale);
}

} // namespace

BalanceDisplay::BalanceDisplay() : Button("coinsBack.png", "coinsBackPressed.png") {
    UiLayout().uniform({place}).applyTo(*this);
    for (Sprite* picture : pictures()) {
        m_labels.push_back({picture->add<BitmapLabel>(0, "", bitmapFont),
                            picture->add<BitmapLabel>(0, "", bitmapFont)});
    }
    showBalanceAtOnce();
}

void BalanceDisplay::updateBalance(float retypeDelay) {
    // Saved first, since showBalanceAtOnce overwrites the field.
    const int oldBalance = m_shownBalance;
    showBalanceAtOnce();
    if (m_shownBalance == oldBalance)
        return;

    for (const Labels& labels : m_labels) {
        setBalanceLabel(*labels.previous, oldBalance);
        eraseLetters(*labels.previous, retypeDelay, digitStep);
        // Typing waits one step more than the new number has letters: with four letters and the
        // usual delay it starts at 0.25 + 5 * 0.065 = 0.575 seconds.
        const float pause = static_cast<float>(labels.current->letterCount() + 1) * digitStep;
        animateShowBMfontLable(*labels.current, retypeDelay + pause, digitStep);
    }
    SoundManager::GetInstance()->onTextRetyped();
}

void BalanceDisplay::showBalanceAtOnce() {
    m_shownBalance = GameState::GetInstance()->getBalance();
    for (const Labels& labels : m_labels) {
        setBalanceLabel(*labels.current, m_shownBalance);
        labels.previous->setText("");
    }
}

} // namespace quib
