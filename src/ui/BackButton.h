#pragma once

#include "engine/Button.h"

namespace quib {

/// The button in the lower right corner that leaves a menu.
class BackButton final : public Button {
public:
    explicit BackButton(std::function<void()> onClick);
};

} // namespace quib
