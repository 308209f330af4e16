#pragma once

#include "engine/Button.h"

namespace quib {

/// The button in the upper right corner that shows whether sound effects are on.
class SoundButton final : public Button {
public:
    /// `onClick` calls `toggle` if the owner takes input just then.
    explicit SoundButton(std::function<void()> onClick);

    /// Flips and stores the switch, and clicks if that can be heard. Returns the new setting.
    bool toggle();
    /// Shows the stored switch, which another menu may have changed.
    void updateSoundState();
};

} // namespace quib
