#pragma once

#include "core/ScreenMetrics.h"
#include "engine/Node.h"

namespace quib {

class BitmapLabel;
class Sprite;

/// The coins of an adventure match, on a panel that slides in from the right as digits are added.
class CoinCounter final : public Node {
public:
    CoinCounter();

    /// Back to 0, with no animation.
    void reset();
    void addScore(int coins);
    /// Back to 0, with the animation of any other change.
    void resetScorePanel() { addScore(-m_coins); }

private:
    /// In pixels, for the digits now shown.
    Vec2 panelPosition() const;
    void writeDigits();
    void slidePanel();
    void flashPanel();

    ScreenMetrics m_ui;
    Sprite* m_panel = nullptr;
    Sprite* m_flash = nullptr;
    BitmapLabel* m_digits = nullptr;
    int m_coins = 0;
};

} // namespace quib
