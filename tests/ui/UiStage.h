#pragma once

#include "engine/Image.h"
#include "support/Stage.h"
#include "support/Watching.h"

namespace quib {

/// A stage with the game's sprite sheets loaded, and the gestures that the menus know.
class UiStage : public Stage {
public:
    static constexpr int draggingFinger = 1;

    explicit UiStage(const EngineOptions& options = {});

    /// Leaves the finger down. It moves once on the spot, as a carousel drops the first move.
    void dragAndHold(Vec2 from, Vec2 by);
    void drag(Vec2 from, Vec2 by);
};

/// The box around all that is not black, in pixels from the lower-left corner.
Rect paintedBox(const Image& image);

} // namespace quib
