#include "UiStage.h"

namespace quib {

UiStage::UiStage(const EngineOptions& options) : Stage(options) {
    loadAllSpriteSheets();
}

void UiStage::dragAndHold(Vec2 from, Vec2 by) {
    down(draggingFinger, from);
    move(draggingFinger, from);
    move(draggingFinger, from + by);
    frames(1);
}

void UiStage::drag(Vec2 from, Vec2 by) {
    dragAndHold(from, by);
    up(draggingFinger, from + by);
    frames(1);
}

} // namespace quib
