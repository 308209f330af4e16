/*
 * Loads the sprite sheets for tests of the menus, plays drags with one fixed finger and measures
 * what is painted in a picture.
 */
#include "UiStage.h"

#include <glm/common.hpp>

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

// Row 0 is the topmost, hence the flip. A single bright texel at (3, 4) gives origin (3, 4) and
// size (1, 1); an all-black image gives a negative size.
Rect paintedBox(const Image& image) {
    Vec2 low = image.size();
    Vec2 high(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Image::Texel texel = image.row(image.height() - 1 - y)[x];
            if (texel.r + texel.g + texel.b > 0) {
                low = glm::min(low, Vec2(x, y));
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
    }
    return {low, high - low};
}

} // namespace quib
