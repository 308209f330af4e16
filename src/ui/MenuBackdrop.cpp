/*
 * Softens a screen change with a second copy of the background, which covers what lies below it
 * and then fades away while a glow, and on request a flash, plays as well. The constructor places
 * the pictures through the layout and hides the three moving ones; each transition then restarts
 * them from a known opacity. The cover is gone after 0.3 s, the flash after 0.2 s and the glow
 * after 0.6 s.
 */
#include "ui/MenuBackdrop.h"

#include "engine/Sprite.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

// One tinted pixel, stretched over whatever the background leaves bare on an unusual screen.
constexpr Rect fillArea{{-139, -122}, {2272, 1518}};
constexpr Color fillColor{29, 31, 37};
constexpr Vec2 backgroundCorner{-89, -97};
constexpr Vec2 flashCentre{480, 330};

// Seconds.
constexpr float coverHold = 0.15f;
constexpr float coverFade = 0.15f;
constexpr float glowOnset = 0.15f;
constexpr float glowRise = 0.2f;
constexpr float glowFade = 0.25f;
constexpr float flashHold = 0.1f;
constexpr float flashFade = 0.1f;

constexpr float glowOnsetOpacity = 155;

} // namespace

MenuBackdrop::MenuBackdrop(Node& owner, const ZOrders& zOrders) {
    const UiLayout layout;
    const auto addPicture = [&](std::string_view file, int z) {
        return addAt<Sprite>(
            owner,
            layout.stretched({.position = backgroundCorner, .anchor = anchor::lowerLeft, .z = z}),
            pictureFile(file));
    };

    const Placement fill{fillArea.origin, anchor::lowerLeft, fillArea.size, zOrders.background};
    addAt<Sprite>(owner, layout.stretched(fill), "marker.png")->setColor(fillColor);
    addPicture("menuBack.png", zOrders.background);
    m_cover = addPicture("menuBack.png", zOrders.cover);
    m_glow = addPicture("menuBackGlow.png", zOrders.glow);
    m_flash = addAt<Sprite>(owner, layout.stretched({.position = flashCentre, .z = zOrders.flash}),
                            "staticLoading.png");
    for (Sprite* picture : {m_cover, m_glow, m_flash})
        picture->setVisible(false);
}

void MenuBackdrop::transitionGlow(bool flash) {
    // A fade from the last transition would go on pulling at the opacity, and its closing hide
    // would take this cover away too soon.
    m_cover->stopAllActions();
    m_cover->setOpacity(opaque);
    m_cover->setVisible(true);
    m_cover->runAction({act::delay(coverHold), act::fadeOut(coverFade), act::hide()});

    transitionToGameGlow();

    m_flash->stopAllActions();
    if (flash) {
        m_flash->setOpacity(opaque);
        m_flash->runAction(
            {act::show(), act::delay(flashHold), act::fadeOut(flashFade), act::hide()});
    } else {
        // Stopping the actions also dropped the hide at their end, so a flash caught halfway would
        // stay on the screen.
        m_flash->setVisible(false);
    }
}

void MenuBackdrop::transitionToGameGlow() {
    // A glow outlasts the input lock, so the last one may still be about to hide the picture.
    m_glow->stopAllActions();
    // Show comes first in the sequence, so the picture must be transparent before it starts.
    m_glow->setOpacity(0);
    m_glow->runAction({act::show(), act::fadeTo(glowOnset, glowOnsetOpacity), act::fadeIn(glowRise),
                       act::fadeOut(glowFade), act::hide()});
}

} // namespace quib
