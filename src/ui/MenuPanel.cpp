/*
 * Attaches a panel before it starts, and on closing takes its input away before detaching it.
 */
#include "ui/MenuPanel.h"

namespace quib {

void MenuPanel::open(Node& owner, int zOrder) {
    if (!parent())
        owner.addChild(this, zOrder);
    onEnterAlt();
    setMenuEnabled(true);
}

void MenuPanel::close() {
    setMenuEnabled(false);
    removeFromParent();
    onExitAlt();
}

} // namespace quib
