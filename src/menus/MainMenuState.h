#pragma once

namespace quib {

/// The screens of the main menu.
enum class mainMenuState {
    loading = 0,
    chooseType = 1,
    paddles = 2,
    adventure = 3,
    freeGames = 4,
    dialog = 6,
};

} // namespace quib
