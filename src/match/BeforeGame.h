#pragma once

#include "engine/Node.h"

#include <string_view>

namespace quib {

class BitmapLabel;
class ProgressTimer;
class Sprite;

/// The loading screen: a still of the arena, the level's instructions, and the start prompt.
///
/// It takes no input. The match keeps it, and shows it again for every restart.
class BeforeGame final : public Node {
public:
    static constexpr int sectionCount = 16;

    BeforeGame();

    /// Sets the text that `showLevelIntrustions` types.
    void updateLevelInstructionsText(std::string_view instructions);
    /// Types the instructions in every view, within `duration` seconds.
    void showLevelIntrustions(float duration);
    /// Moves the progress ring on by one of its sections.
    void nextLoadintSection();
    /// Shows the start prompt.
    void resourcesAreLoaded();
    /// Back to an empty ring, with no instructions and no prompt.
    void restartGame();

private:
    void addViews();
    void addProgressRing();

    std::vector<BitmapLabel*> m_instructions; // by view
    ProgressTimer* m_progress = nullptr;
    Sprite* m_prompt = nullptr;
    Sprite* m_promptPulse = nullptr;
    int m_loadedSections = 0;
};

} // namespace quib
