#pragma once

#include "engine/Node.h"

namespace quib {

inline void stopAndHide(Node& node) {
    node.stopAllActions();
    node.setVisible(false);
}

/// Blinks faster and faster for 0.56 s, and hides.
inline Ref<Action> blinkOut() {
    return act::sequence({act::fadeOut(0.1f), act::fadeIn(0.1f), act::fadeOut(0.08f),
                          act::fadeIn(0.08f), act::fadeOut(0.07f), act::fadeIn(0.07f),
                          act::fadeOut(0.06f), act::hide()});
}

} // namespace quib
