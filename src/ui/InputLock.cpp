/*
 * Raises the transition flag and has a timer on the owner lower it again, while `release` clears
 * both flags at once.
 */
#include "ui/InputLock.h"

#include "engine/Node.h"

namespace quib {
namespace {

constexpr float transitionTime = 0.4f; // seconds

} // namespace

void InputLock::disableTouchForTransitionTime() {
    m_inTransition = true;
    m_owner.runAfter(transitionTime, [this] { enableTouchAfterTransitionDone(); });
}

void InputLock::release() {
    m_inTransition = false;
    m_held = false;
}

} // namespace quib
