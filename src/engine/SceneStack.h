#pragma once

#include "engine/Node.h"

namespace quib {

/// The scenes, of which the top one runs. Push, pop and end take effect between frames.
class SceneStack {
public:
    /// The scene beneath only leaves: its actions wait, and it gets no touches or keys.
    void push(const Ref<Scene>& scene) { m_wanted.push_back(scene); }
    /// Popping the last scene ends the game.
    void pop();
    void end();

    bool hasEnded() const { return m_ended; }
    /// Null before the first scene and after the end.
    Scene* running() const { return m_present.empty() ? nullptr : m_present.back().get(); }

    /// Carries out what was asked for since the last time.
    void applyChanges();

private:
    std::vector<Ref<Scene>> m_present;
    std::vector<Ref<Scene>> m_wanted;
    bool m_ending = false;
    bool m_ended = false;
};

} // namespace quib
