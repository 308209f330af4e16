/*
 * Follows one finger across the menu's buttons, keeps the one beneath it pressed, and runs its
 * click when the finger lifts there.
 */
#include "engine/Menu.h"

#include <limits>

namespace quib {

void Menu::onEnter() {
    startTargetedTouches(std::numeric_limits<int>::min(), true);
}

void Menu::onExit() {
    stopTargetedTouches();
    letGo();
}

bool Menu::ccTouchBegan(const Touch& touch) {
    if (m_tracking)
        return false;
    press(buttonAt(touch.location));
    // A touch that misses the buttons is left to other handlers.
    m_tracking = m_pressed != nullptr;
    return m_tracking;
}

void Menu::ccTouchMoved(const Touch& touch) {
    // Sliding off releases the button but keeps the finger, so sliding back or onto another button
    // presses again.
    press(buttonAt(touch.location));
}

void Menu::ccTouchEnded(const Touch& touch) {
    // The click may destroy the menu. And the button may have been hidden under the finger.
    const Ref<Button> clicked = m_pressed == buttonAt(touch.location) ? m_pressed : nullptr;
    // Comes before the click, after which no member may be touched.
    letGo();
    if (clicked && clicked->m_onClick)
        clicked->m_onClick();
}

void Menu::ccTouchCancelled(const Touch& /*touch*/) {
    letGo();
}

Button* Menu::buttonAt(Vec2 surfacePoint) const {
    if (!m_enabled || !isShown())
        return nullptr;
    for (const Ref<Node>& child : children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isVisible() && button->isEnabled() && button->contains(surfacePoint))
            return button;
    }
    return nullptr;
}

void Menu::press(Button* button) {
    // The old button is released first, so that pressing the same one again leaves it pressed.
    if (m_pressed)
        m_pressed->setPressed(false);
    m_pressed = button;
    if (m_pressed)
        m_pressed->setPressed(true);
}

void Menu::letGo() {
    press(nullptr);
    m_tracking = false;
}

} // namespace quib
