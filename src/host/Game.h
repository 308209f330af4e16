#pragma once

#include "engine/Application.h"

#include <memory>

namespace quib {

/// The application that every host launches: the game, from its logo.
std::unique_ptr<Application> makeGame();

} // namespace quib
