#pragma once

#include "engine/Node.h"

namespace quib {

class CaptionButton;
class ContextMenuAbout;
class RateStars;
class TextLabel;

enum class dialogOptions {
    unlockPaddle = 0,
    tooFewCoinsForPaddle = 1,
    tooFewCoinsToSkip = 2,
    about = 3,
    skipLevel = 4,
    levelLocked = 5,
    moreComingSoon = 6,
    exitApplication = 7,
    exitMatch = 8,
    restartMatch = 10,
    rateBeforeExit = 12,
    rateAfterMatch = 13,
    allLevelsDone = 14,
};

/// The one dialog of a menu, shown by case. It only reports its buttons, and never closes itself.
///
/// It has no background, and it is for the owner to keep its other controls quiet.
class UIDialog final : public Node {
public:
    /// Both call-backs arrive at `owner`'s next action step.
    UIDialog(Node& owner, std::function<void()> onPositive, std::function<void()> onNegative);
    ~UIDialog() override;

    /// Joins the owner and shows a case, unless one is open already. `price` is in coins.
    void open(int zOrder, dialogOptions dialogCase, int price = 0);
    /// Leaves the owner. Harmless for a dialog that is closed.
    void close();

    /// The case that was last shown, also after it has been closed.
    dialogOptions getCurrentDialogCase() const { return m_case; }

private:
    void showDialogForCase(int price);

    Node& m_owner;
    dialogOptions m_case = dialogOptions::unlockPaddle;
    TextLabel* m_title;
    TextLabel* m_body;
    CaptionButton* m_positive;
    CaptionButton* m_negative;
    RateStars* m_stars;
    Ref<ContextMenuAbout> m_about;
};

} // namespace quib
