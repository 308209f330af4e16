/*
 * Seeds the random numbers and pushes the first scene at launch, then stops animation and music in
 * the background and resumes them on return.
 */
#include "core/GameApplication.h"

#include "core/GameState.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/SceneStack.h"

#include <cstdlib>
#include <ctime>

namespace quib {

GameApplication::GameApplication(std::function<Ref<Scene>()> makeFirstScene)
    : m_makeFirstScene(std::move(makeFirstScene)) {}

bool GameApplication::onLaunch() {
    // Seeded before the factory runs, so a scene that draws from this generator while being built
    // already gets the new sequence.
    srand48(std::time(nullptr));
    Engine::get().scenes().push(m_makeFirstScene());
    return true;
}

// There is nothing to save: every stored value was written when it changed.
void GameApplication::onBackground() {
    Engine::get().stopAnimation();
    Engine::get().audio().pauseMusic();
}

void GameApplication::onForeground() {
    GameState* state = GameState::GetInstance();
    state->appGoesOnBackground();
    Engine::get().startAnimation();
    if (state->isMusicOn())
        Engine::get().audio().resumeMusic();
}

} // namespace quib
