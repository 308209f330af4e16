/*
 * Registers a layer for touches and keys only while each is switched on and the layer runs,
 * working both out afresh at every change.
 */
#include "engine/Layer.h"

namespace quib {

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    m_keypadEnabled = enabled;
    updateRegistration();
}

void Layer::updateRegistration() {
    setMultiTouchEnabled(m_touchEnabled && isRunning());
    setKeysEnabled(m_keypadEnabled && isRunning());
}

} // namespace quib
