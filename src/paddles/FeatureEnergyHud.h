#pragma once

#include "arena/MatchViews.h"

namespace quib {

/// The feature button and the energy gauge, along the lower edge of a human's own view.
///
/// Energies are per cent.
class FeatureEnergyHud {
public:
    explicit FeatureEnergyHud(const MatchView& view);

    /// An empty gauge and a dark halo, with no animation left.
    void reset();
    /// Either way the button is no longer ready.
    void setFeatureEnergyDisplayed(bool shown);

    void showEnergy(float energy);
    /// Fills the gauge from empty.
    void startEnergyAnimation(float energy);
    /// Lights the stretch of the gauge that is about to be won or lost.
    void flashChange(float energyBefore, float change);

    bool isButtonReady() const { return m_buttonReady; }
    void setButtonReady(bool ready);
    void flashHalo();
    void lightHalo() { m_halo->setOpacity(opaque); }
    void dimHalo() { m_halo->setOpacity(0); }

private:
    /// The position of a point, in design pixels from the lower-left corner of the screen.
    Vec2 place(Vec2 point) const { return (point - m_indent) * m_scale; }
    Vec2 barScale(float energy) const;
    Vec2 endPosition(float energy) const;

    Vec2 m_scale;
    Vec2 m_indent;
    Sprite* m_halo;
    Sprite* m_buttonOn;
    Sprite* m_buttonOff;
    Sprite* m_back;
    Sprite* m_bar;
    Sprite* m_end;
    Sprite* m_frame;
    Sprite* m_flash;
    bool m_shown = false;
    bool m_buttonReady = false;
};

} // namespace quib
