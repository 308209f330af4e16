#include "UiStage.h"

#include "engine/SpriteFrame.h"

#include <algorithm>

namespace quib {

UiStage::UiStage(const EngineOptions& options) : Stage(options) {
    for (const char* sheet : {"menu.plist", "paddlesFeatures.plist", "arena_paddles_DM1.plist",
                              "arena_top_top.plist", "cannons_bottom.plist", "cannons_top.plist",
                              "countdwn.plist", "arena_DM1.plist", "boxes_DM1.plist"})
        loadSpriteSheet(sheet);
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

int UiStage::count(std::string_view name) {
    return static_cast<int>(std::ranges::count(scene(), name, &SceneItem::name));
}

std::vector<std::string> UiStage::hostCalls() {
    std::vector<std::string> calls;
    for (const RecordedCall& call : events().host)
        calls.push_back(call.describe());
    return calls;
}

} // namespace quib
