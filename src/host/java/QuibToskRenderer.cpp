// The native methods of org.zarnu.quibtosk.QuibToskRenderer, which documents them.

#include "core/GameState.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "host/Game.h"
#include "host/java/JavaHost.h"

#include <mutex>
#include <org_zarnu_quibtosk_QuibToskRenderer.h>
#include <set>
#include <stdexcept>
#include <utility>

namespace quib {
namespace {

constexpr double nanosecondsPerSecond = 1e9;

/// The game from its launch to its end.
struct Run {
    Run(JNIEnv* env, const EngineOptions& options) : host(env), engine(options, host) {}

    // Must stay above the engine, which is constructed with a reference to it: members are built
    // in this order and destroyed in reverse.
    JavaHost host;
    Engine engine;
    FrameClock clock;
};

/// Hands world numbers from any thread to the frame thread.
class WorldQueue {
public:
    void post(int world) {
        const std::lock_guard lock(m_mutex);
        // A world posted twice before the next frame is held once, and the frame gets the numbers
        // in ascending order.
        m_worlds.insert(world);
    }
    std::set<int> take() {
        const std::lock_guard lock(m_mutex);
        // Leaves an empty set behind, so a number is handed out once. The lock covers just the
        // swap, and posting threads need not wait while worlds are opened.
        return std::exchange(m_worlds, {});
    }

private:
    std::mutex m_mutex;
    std::set<int> m_worlds;
};

struct Library {
    // Null while no game is running. It has no lock, unlike the queue, so the calls that use it
    // belong on one thread.
    std::unique_ptr<Run> run;
    WorldQueue worldsToOpen;
};

// Never destroyed: a JVM exits on a thread that has no GL context, while others may still call.
Library& library() {
    static auto* const instance = new Library;
    return *instance;
}

std::string textOf(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::string bytes(env->GetStringUTFLength(text), '\0');
    // The region is counted in UTF-16 units but the buffer in bytes of modified UTF-8: "é" is one
    // unit and two bytes. Swapping the two lengths would break texts beyond ASCII.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

/// No C++ exception may unwind into the JVM, so one goes on as a Java exception.
template <class Work>
void guarded(JNIEnv* env, Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        // Where the class is not found, FindClass has already left a Java exception of its own
        // pending.
        if (const jclass type = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(type, failure.what());
    }
}

template <class Work>
void ifRunning(JNIEnv* env, Work work) {
    if (Run* run = library().run.get())
        guarded(env, [&] { work(*run); });
}

void launch(JNIEnv* env, const EngineOptions& options) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("the surface is empty");
    auto run = std::make_unique<Run>(env, options);
    // The run is stored only after a successful launch. Otherwise it is destroyed on return, and
    // nativeDrawFrame reports that no game is running.
    if (run->engine.launch(makeGame()))
        library().run = std::move(run);
}

// Ending the game destroys the object that `run` refers to, so nothing may use it after the reset.
void drawFrame(Run& run, double now) {
    // Done before the animation check, so posted worlds are opened even while the engine stands
    // still.
    for (const int world : library().worldsToOpen.take())
        GameState::GetInstance()->openWorld(world);
    if (!run.engine.isAnimating())
        return;
    if (const auto dt = run.clock.advance(now))
        run.engine.update(*dt);
    // A host swaps its buffers whether or not a frame was due.
    if (run.engine.hasEnded())
        library().run.reset();
    else
        run.engine.draw();
}

void touch(JNIEnv* env, TouchPhase phase, int id, Vec2 fromTopLeft) {
    ifRunning(env, [&](Run& run) {
        // Java counts y down from the top and the engine up from the bottom: on a surface 800
        // high, a touch at 100 becomes 700.
        const Touch finger{id, {fromTopLeft.x, run.engine.surfaceSize().y - fromTopLeft.y}};
        run.engine.touch(phase, {&finger, 1});
    });
}

} // namespace
} // namespace quib

using namespace quib;

// The JVM finds a native method by this name, so a renamed Java package, class or method must be
// renamed here too.
#define RENDERER(method) JNICALL Java_org_zarnu_quibtosk_QuibToskRenderer_##method

void RENDERER(nativeInit)(JNIEnv* env, jobject, jint width, jint height, jstring assetFolder,
                          jstring storePath) {
    // A second call leaves the running game as it is, with the size and paths of its launch.
    if (library().run)
        return;
    guarded(env, [&] {
        launch(env, {width, height, textOf(env, assetFolder), textOf(env, storePath)});
    });
}

jboolean RENDERER(nativeDrawFrame)(JNIEnv* env, jobject, jlong nanoTime) {
    ifRunning(env, [&](Run& run) {
        drawFrame(run, static_cast<double>(nanoTime) / nanosecondsPerSecond);
    });
    // False as soon as the frame that ends the game, and also where no launch has succeeded.
    return library().run != nullptr;
}

void RENDERER(nativeTouchBegan)(JNIEnv* env, jobject, jint id, jfloat x, jfloat y) {
    touch(env, TouchPhase::began, id, {x, y});
}

void RENDERER(nativeTouchMoved)(JNIEnv* env, jobject, jint id, jfloat x, jfloat y) {
    touch(env, TouchPhase::moved, id, {x, y});
}

void RENDERER(nativeTouchEnded)(JNIEnv* env, jobject, jint id, jfloat x, jfloat y) {
    touch(env, TouchPhase::ended, id, {x, y});
}

void RENDERER(nativeTouchCancelled)(JNIEnv* env, jobject, jint id, jfloat x, jfloat y) {
    touch(env, TouchPhase::cancelled, id, {x, y});
}

void RENDERER(nativeBackKey)(JNIEnv* env, jobject) {
    ifRunning(env, [](Run& run) { run.engine.key(Key::back); });
}

void RENDERER(nativeMenuKey)(JNIEnv* env, jobject) {
    ifRunning(env, [](Run& run) { run.engine.key(Key::menu); });
}

void RENDERER(nativeEnterBackground)(JNIEnv* env, jobject) {
    ifRunning(env, [](Run& run) { run.engine.enterBackground(); });
}

void RENDERER(nativeEnterForeground)(JNIEnv* env, jobject) {
    ifRunning(env, [](Run& run) {
        run.clock.reset();
        run.engine.enterForeground();
    });
}

void RENDERER(nativeDestroy)(JNIEnv*, jobject) {
    library().run.reset();
}

jint RENDERER(nativeCallback)(JNIEnv* env, jobject, jint world) {
    // Goes past ifRunning, since the caller may be on another thread. A world posted while no game
    // is running waits for the first frame of the next one.
    guarded(env, [&] { library().worldsToOpen.post(world); });
    return 1;
}
