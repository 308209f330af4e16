#include "support/Stage.h"

#include "core/GameApplication.h"
#include "engine/SceneStack.h"

namespace quib {

Stage::Stage(const EngineOptions& options, long seed)
    : Playtest(options, seed, std::make_unique<GameApplication>([] { return make<Scene>(); })) {}

Node& Stage::root() {
    return *Engine::get().scenes().running();
}

} // namespace quib
