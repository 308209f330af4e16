#pragma once

#include "engine/Node.h"

namespace quib {

/// A panel's report to its owner.
///
/// It arrives at the owner's next action step, never inside the touch that caused it, so the owner
/// is free to take the panel apart. The owner must outlive it.
template <class... Arguments>
class OwnerCallback {
public:
    using Function = std::function<void(Arguments...)>;

    OwnerCallback(Node& owner, Function function)
        : m_owner(owner), m_function(std::move(function)) {}

    void operator()(Arguments... arguments) const {
        m_owner.runAction(
            act::call([function = m_function, arguments...] { function(arguments...); }));
    }

private:
    Node& m_owner;
    Function m_function;
};

} // namespace quib
