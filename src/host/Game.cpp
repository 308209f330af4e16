#include "host/Game.h"

#include "core/GameApplication.h"

namespace quib {

std::unique_ptr<Application> makeGame() {
    return std::make_unique<GameApplication>([] { return make<Scene>(); });
}

} // namespace quib
