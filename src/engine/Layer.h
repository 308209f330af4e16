#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

namespace quib {

/// A node that can take touches and keys, for as long as it is in the running scene.
///
/// A class that overrides `onEnter` or `onExit` calls the layer's as well.
class Layer : public Node, public MultiTouchHandler, public KeyHandler {
public:
    void setTouchEnabled(bool enabled);
    void setKeypadEnabled(bool enabled);

protected:
    void onEnter() override { updateRegistration(); }
    void onExit() override { updateRegistration(); }

private:
    void updateRegistration();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
};

} // namespace quib
