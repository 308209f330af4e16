/*
 * Makes the game application from MainMenu::scene; the caller owns it.
 */
#include "host/Game.h"

#include "core/GameApplication.h"
#include "menus/MainMenu.h"

namespace quib {

std::unique_ptr<Application> makeGame() {
    return std::make_unique<GameApplication>(MainMenu::scene);
}

} // namespace quib
