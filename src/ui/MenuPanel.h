#pragma once

#include "engine/Node.h"

namespace quib {

/// A screen of a menu. Its owner keeps it for good, and has it as a child only while it is open.
class MenuPanel : public Node {
public:
    /// Joins `owner` unless it is there already, then starts and takes input.
    void open(Node& owner, int zOrder);
    /// Harmless for a panel that is closed.
    void close();

    virtual void onEnterAlt() = 0;
    virtual void onExitAlt() {}
    virtual void setMenuEnabled(bool /*enabled*/) {}
};

} // namespace quib
