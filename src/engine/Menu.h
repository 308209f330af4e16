#pragma once

#include "engine/Button.h"
#include "engine/Input.h"

namespace quib {

/// Presses the buttons among its children, with one finger at a time. It starts at the origin.
///
/// It takes touches ahead of every other handler, swallows those it claims, and is deaf while it
/// is disabled, or it or an ancestor is hidden.
class Menu : public Node, private TargetedTouchHandler {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

    Button* buttonAt(Vec2 surfacePoint) const;
    void press(Button* button);
    void letGo();

    Ref<Button> m_pressed;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace quib
