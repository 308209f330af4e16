#pragma once

#include "engine/Application.h"
#include "engine/Node.h"

#include <functional>

namespace quib {

/// Starts the game with its first scene, and stops and resumes it with the host.
class GameApplication final : public Application {
public:
    explicit GameApplication(std::function<Ref<Scene>()> makeFirstScene);

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::function<Ref<Scene>()> m_makeFirstScene;
};

} // namespace quib
