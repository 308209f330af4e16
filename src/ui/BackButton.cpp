/*
 * Builds a two-picture button that passes on the given callback and places itself once, in its
 * constructor.
 */
#include "ui/BackButton.h"

#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr Vec2 place{913, 101};

} // namespace

BackButton::BackButton(std::function<void()> onClick)
    : Button("backButton.png", "backButtonPressed.png", std::move(onClick)) {
    UiLayout().uniform({place}).applyTo(*this);
}

} // namespace quib
