#pragma once

#include "core/GameState.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace quib {

/// A running engine whose store is a real file, and which can be started anew on that file.
class CoreTest : public testing::Test {
protected:
    static constexpr const char* store = "store";

    CoreTest() { restart(); }

    static GameState& state() { return *GameState::GetInstance(); }

    void restart(const std::string& assetFolder = {}) {
        stage.emplace(EngineOptions{.assetFolder = assetFolder, .storePath = folder.path(store)});
    }

    void restartWithStore(std::string_view contents) {
        stage.reset();
        folder.write(store, contents);
        restart();
    }

    TemporaryFolder folder;
    std::optional<Stage> stage;
};

} // namespace quib
