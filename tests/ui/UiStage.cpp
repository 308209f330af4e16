#include "UiStage.h"

#include <algorithm>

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

int countShown(Playtest& game, std::string_view name) {
    return static_cast<int>(std::ranges::count(game.scene(), name, &SceneItem::name));
}

std::vector<std::string> hostCalls(Playtest& game) {
    std::vector<std::string> calls;
    for (const RecordedCall& call : game.events().host)
        calls.push_back(call.describe());
    return calls;
}

} // namespace quib
