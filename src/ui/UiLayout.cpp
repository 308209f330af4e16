#include "ui/UiLayout.h"

#include "core/GameState.h"

namespace quib {

void Placement::applyTo(Node& node) const {
    node.setPosition(position);
    node.setAnchor(anchor);
    node.setScale(scale);
}

UiLayout::UiLayout() : m_metrics(GameState::GetInstance()->uiMetrics()) {}

Placement UiLayout::uniform(const Placement& design) const {
    return {point(design.position), design.anchor, design.scale * scale().x, design.z};
}

Placement UiLayout::stretched(const Placement& design) const {
    return {point(design.position), design.anchor, design.scale * scale(), design.z};
}

} // namespace quib
