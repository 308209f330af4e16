#pragma once

#include "ui/MenuPanel.h"
#include "ui/OwnerCallback.h"

namespace quib {

class Button;
class Carousel;
class LevelCard;

/// The adventure's levels on a carousel, followed by a card that announces more.
class MenuAdventureSelect final : public MenuPanel {
public:
    /// The call-backs arrive at `owner`'s next action step.
    MenuAdventureSelect(Node& owner, std::function<void(int level)> onStart,
                        std::function<void()> onLocked, std::function<void()> onAnnouncement);

    /// Shows the stored progress, with the last opened level in the centre.
    void onEnterAlt() override;
    /// Stays in sight, but takes no more input.
    void onExitAlt() override;
    void setMenuEnabled(bool enabled) override;

private:
    void updateLevelsValues();
    void onAdventureStartItemCallback() const;
    void confirm(int index) const;

    OwnerCallback<int> m_onStart;
    OwnerCallback<> m_onLocked;
    OwnerCallback<> m_onAnnouncement;
    Button* m_startButton = nullptr;
    Carousel* m_carousel = nullptr;
    std::vector<LevelCard*> m_cards;
};

} // namespace quib
