#pragma once

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/OffscreenContext.h"
#include "host/Game.h"
#include "playtest/MatchReport.h"
#include "playtest/RecordingHost.h"
#include "playtest/SceneItems.h"

namespace quib {

/// Runs the real game with no display and no sound card, as fast as it can. It reaches the game
/// only as a player does, by touches and keys; everything else it only reads.
///
/// Points are surface pixels from the lower-left corner.
class Playtest {
public:
    static constexpr long defaultSeed = 1;

    struct Stats {
        int nodes = 0;
        int actions = 0;
        int bodies = 0;
        int fixtures = 0;
        int joints = 0;
        std::size_t textureBytes = 0;

        bool operator==(const Stats&) const = default;
    };

    explicit Playtest(const EngineOptions& options = {}, long seed = defaultSeed,
                      std::unique_ptr<Application> application = makeGame());

    // Playing.
    void frames(int count, float dt = frameInterval);
    /// As many frames as make up the time.
    void wait(float seconds);
    void down(int finger, Vec2 point) { touch(TouchPhase::began, finger, point); }
    void move(int finger, Vec2 point) { touch(TouchPhase::moved, finger, point); }
    void up(int finger, Vec2 point) { touch(TouchPhase::ended, finger, point); }
    void touch(TouchPhase phase, int finger, Vec2 point);
    /// A finger of its own goes down for a frame and up, and another frame runs.
    void tap(Vec2 point);
    /// Taps the middle of what `find` gives. Throws `std::runtime_error` if that is nothing.
    void tap(std::string_view nameOrText);
    void key(Key key) { m_engine.key(key); }
    void background() { m_engine.enterBackground(); }
    void foreground() { m_engine.enterForeground(); }

    // Watching.
    bool hasEnded() const { return m_engine.hasEnded(); }
    Vec2 surfaceSize() const { return m_engine.surfaceSize(); }
    std::vector<SceneItem> scene();
    /// The frontmost item of the scene with that name or text.
    std::optional<SceneItem> find(std::string_view nameOrText);
    bool shows(std::string_view nameOrText) { return find(nameOrText).has_value(); }
    /// What happened since it was last asked.
    Events events() { return m_host.take(); }
    /// Empty while no match has finished loading.
    std::optional<MatchReport> match();
    Stats stats();

    // Drawing. These throw `std::runtime_error` without OpenGL ES, or if the file cannot be
    // written.
    void draw();
    Image picture();
    void shot(const std::string& pngPath) { picture().savePng(pngPath); }

private:
    HeadlessDrivers m_drivers;
    std::optional<OffscreenContext> m_context; // opened by the first drawing
    RecordingHost m_host;
    Engine m_engine;
};

} // namespace quib
