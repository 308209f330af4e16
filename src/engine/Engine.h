#pragma once

#include "engine/Geometry.h"
#include "engine/Input.h"

#include <memory>
#include <string>
#include <vector>

namespace quib {

class Application;
class Assets;
class Audio;
class Host;
class Renderer;
class Resources;
class SceneStack;
class Scheduler;
class Storage;

/// The length of a frame, in seconds.
inline constexpr float frameInterval = 1.0f / 60.0f;

struct EngineOptions {
    int width = 960; ///< Of the surface, in pixels. It keeps its size for the whole run.
    int height = 640;
    std::string assetFolder = {}; ///< Empty for "assets" beside the program.
    std::string storePath = {};   ///< Empty for a store in memory.
};

/// One run of the game. A host makes it and drives it; the game reaches it through `get`.
///
/// There is one at a time, all on one thread, and no node may outlive it.
class Engine {
public:
    Engine(const EngineOptions& options, Host& host);
    ~Engine();

    static Engine& get();

    // For the game.
    Vec2 surfaceSize() const { return m_surfaceSize; }
    SceneStack& scenes() { return *m_scenes; }
    Storage& storage() { return *m_storage; }
    Audio& audio() { return *m_audio; }
    Host& host() { return m_host; }
    /// No frame runs, and no input is taken, until the animation is started again.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// The one `T` of this run: made on first use, and destroyed after the last scene.
    template <class T>
    T& singleton() {
        static const std::size_t slot = newSingletonSlot();
        if (slot >= m_singletons.size() || !m_singletons[slot])
            keepSingleton(slot, std::shared_ptr<T>(new T()));
        return *static_cast<T*>(m_singletons[slot]);
    }

    // For the host.
    bool launch(std::unique_ptr<Application> application);
    /// One frame of `dt` seconds: actions, then scheduled calls, then scene changes.
    void update(float dt);
    /// Draws the running scene into `viewport` of the current OpenGL ES framebuffer.
    void draw(const Rect& viewport);
    void draw() { draw({{}, m_surfaceSize}); }
    /// A finger that is already down cannot begin, and one that is not cannot move or end.
    void touch(TouchPhase phase, std::span<const Touch> touches);
    bool isFingerDown(int id) const;
    void key(Key key);
    void enterBackground();
    void enterForeground();
    bool hasEnded() const;

    // For the engine's own classes, and for tools that measure them.
    Assets& assets() { return *m_assets; }
    Resources& resources() { return *m_resources; }
    Scheduler& scheduler() { return *m_scheduler; }
    InputDispatcher& input() { return m_input; }
    /// Made on first use, which needs a current OpenGL ES context.
    Renderer& renderer();

private:
    static std::size_t newSingletonSlot();
    void keepSingleton(std::size_t slot, std::shared_ptr<void> singleton);

    Vec2 m_surfaceSize;
    Host& m_host;
    bool m_animating = true;
    InputDispatcher m_input;
    std::vector<Touch> m_fingers; // those that are down
    std::unique_ptr<Assets> m_assets;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<SceneStack> m_scenes;
    std::unique_ptr<Application> m_application;
    std::vector<void*> m_singletons;                      // by slot
    std::vector<std::shared_ptr<void>> m_singletonOwners; // in order of creation
};

} // namespace quib
