#pragma once

#include "engine/Node.h"

namespace quib {

class BitmapLabel;

/// The logo that covers the menu while it loads, above the word "LOADING".
///
/// Each animation takes less than a second, and cuts short the one before.
class MenuLogo final : public Node {
public:
    MenuLogo();

    /// Types the word.
    void startLoadingSceneAnimation();
    /// Sends a wave of light through the letters.
    void loadingStep();
    /// The same, but the letters stay lit.
    void loadingFinalStep();

private:
    void runWave(const Ref<Action>& onEachLetter);

    BitmapLabel* m_label = nullptr;
};

} // namespace quib
