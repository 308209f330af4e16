/*
 * Starts a playtest on an empty scene in place of the game's first one, so that a test can put its
 * own nodes on the scene and step the frames itself.
 */
#include "support/Stage.h"

#include "core/GameApplication.h"
#include "engine/SceneStack.h"
#include "engine/SpriteFrame.h"

namespace quib {

Stage::Stage(const EngineOptions& options, long seed)
    : Playtest(options, seed, std::make_unique<GameApplication>([] { return make<Scene>(); })) {}

Node& Stage::root() {
    // Looked up at each call, since pushing or popping a scene changes which one runs.
    return *Engine::get().scenes().running();
}

void loadAllSpriteSheets() {
    for (const char* sheet : {"menu.plist", "paddlesFeatures.plist", "arena_paddles_DM1.plist",
                              "arena_top_top.plist", "cannons_bottom.plist", "cannons_top.plist",
                              "countdwn.plist", "arena_DM1.plist", "boxes_DM1.plist"})
        loadSpriteSheet(sheet);
}

} // namespace quib
