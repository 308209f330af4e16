#include "ui/UiLayout.h"

#include "core/GameState.h"

#include <algorithm>

namespace quib {
namespace {

// In design pixels: the centre of the header's highest button, and how far it is drawn above that.
constexpr float headerY = 604;
constexpr float headerReach = 34;

ScreenMetrics loweredToFitHeader(ScreenMetrics metrics) {
    const float top = metrics.indent.y + headerY + headerReach;
    metrics.indent.y -= std::max(top - metrics.virtualSize.y, 0.0f);
    return metrics;
}

} // namespace

void Placement::applyTo(Node& node) const {
    node.setPosition(position);
    node.setAnchor(anchor);
    node.setScale(scale);
}

UiLayout::UiLayout() : UiLayout(loweredToFitHeader(GameState::GetInstance()->uiMetrics())) {}

UiLayout UiLayout::withoutHeader() {
    return UiLayout(GameState::GetInstance()->uiMetrics());
}

Placement UiLayout::uniform(const Placement& design) const {
    return {point(design.position), design.anchor, design.scale * uniformScale(), design.z};
}

Placement UiLayout::stretched(const Placement& design) const {
    return {point(design.position), design.anchor, design.scale * scale(), design.z};
}

} // namespace quib
