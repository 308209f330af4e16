#pragma once

#include "engine/Button.h"

namespace quib {

class BitmapLabel;

/// The plate with the coin balance, which is retyped when it changes. Pressing it does nothing.
class BalanceDisplay final : public Button {
public:
    static constexpr float usualRetypeDelay = 0.25f; ///< Seconds.

    BalanceDisplay();

    /// Shows the balance. If it has changed since the last update, the old digits are erased after
    /// `retypeDelay` and the new ones typed in their place.
    void updateBalance(float retypeDelay = usualRetypeDelay);
    /// Shows the balance at once and silently, whether or not it has changed.
    void showBalanceAtOnce();

private:
    struct Labels {
        BitmapLabel* current;
        BitmapLabel* previous;
    };

    std::vector<Labels> m_labels; // one pair on each picture
    int m_shownBalance = 0;
};

} // namespace quib
