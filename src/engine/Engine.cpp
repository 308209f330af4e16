/*
 * Ties one run of the game together: it owns the subsystems and passes the host's frames, touches,
 * keys and life-cycle events on to them. An update runs the scheduler between two rounds of scene
 * changes. A list of the fingers that are down filters touches before the handlers see them.
 * Singletons live in a table, indexed by a number that a type gets once for the whole process.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneStack.h"
#include "engine/Scheduler.h"
#include "engine/Storage.h"

#include <algorithm>
#include <cassert>

namespace quib {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(const EngineOptions& options, Host& host)
    : m_surfaceSize(options.width, options.height), m_host(host),
      m_assets(std::make_unique<Assets>(options.assetFolder, host)),
      m_storage(std::make_unique<Storage>(options.storePath)),
      m_audio(std::make_unique<Audio>(*m_assets, host)),
      m_resources(std::make_unique<Resources>(*m_assets)),
      m_scheduler(std::make_unique<Scheduler>()), m_scenes(std::make_unique<SceneStack>()) {
    assert(!current);
    current = this;
}

Engine::~Engine() {
    // Scenes go first, then the application, then the singletons, while get() still works for
    // their destructors.
    m_scenes->end();
    m_scenes->applyChanges();
    m_application.reset();
    // Newest first: a singleton made inside another's constructor was stored earlier, and so
    // outlives it.
    while (!m_singletonOwners.empty())
        m_singletonOwners.pop_back();
    m_storage->flush(); // the last chance for a write that failed
    current = nullptr;
}

Engine& Engine::get() {
    assert(current);
    return *current;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    const bool launched = m_application->onLaunch();
    m_scenes->applyChanges();
    return launched;
}

void Engine::update(float dt) {
    if (!m_animating)
        return;
    // Takes in what was asked for since the last update, by a touch handler for example; the
    // second call settles what this one asked for, before it is drawn.
    m_scenes->applyChanges();
    m_scheduler->update(dt);
    m_scenes->applyChanges();
}

void Engine::draw(const Rect& viewport) {
    Renderer& painter = renderer();
    m_resources->uploadTextures();
    painter.draw(m_scenes->running(), viewport);
}

void Engine::touch(TouchPhase phase, std::span<const Touch> touches) {
    // Handlers can rely on a finger going down once, moving, and coming up once.
    std::vector<Touch> accepted;
    for (const Touch& each : touches) {
        const auto held = std::ranges::find(m_fingers, each.id, &Touch::id);
        const bool isHeld = held != m_fingers.end();
        // While the animation is stopped no finger can begin, but one that is down can still move
        // and come up, so none gets stuck.
        if (phase == TouchPhase::began ? isHeld || !m_animating : !isHeld)
            continue;
        if (isHeld)
            m_fingers.erase(held);
        if (phase == TouchPhase::began || phase == TouchPhase::moved)
            m_fingers.push_back(each);
        accepted.push_back(each);
    }
    m_input.touch(phase, accepted);
}

bool Engine::isFingerDown(int id) const {
    return std::ranges::count(m_fingers, id, &Touch::id) > 0;
}

void Engine::key(Key key) {
    if (m_animating)
        m_input.key(key);
}

// touch erases from m_fingers as it goes through the span, so it gets a copy.
void Engine::enterBackground() {
    // The host will not hear of these fingers again.
    touch(TouchPhase::cancelled, std::vector(m_fingers));
    if (m_application)
        m_application->onBackground();
}

void Engine::enterForeground() {
    if (m_application)
        m_application->onForeground();
}

bool Engine::hasEnded() const {
    return m_scenes->hasEnded();
}

Renderer& Engine::renderer() {
    if (!m_renderer)
        m_renderer = std::make_unique<Renderer>(m_surfaceSize);
    return *m_renderer;
}

std::size_t Engine::newSingletonSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void Engine::keepSingleton(std::size_t slot, std::shared_ptr<void> singleton) {
    // Slot numbers outlast a run, so a new Engine may meet a high one first: slot 3 in an empty
    // table makes four entries, the first three null.
    m_singletons.resize(std::max(m_singletons.size(), slot + 1));
    m_singletons[slot] = singleton.get();
    m_singletonOwners.push_back(std::move(singleton));
}

} // namespace quib
