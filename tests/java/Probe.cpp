// The native half of JavaHostTest: what a Java program cannot do by itself.

#include "bridge/HostCalls.h"
#include "engine/Engine.h"
#include "engine/OffscreenContext.h"
#include "host/java/JavaHost.h"

#include <GLES2/gl2.h>
#include <array>
#include <cstdint>
#include <memory>

namespace quib {
namespace {

// The GL calls below name no context and work on the current one, so openContext has to come
// before painting and reading.
std::unique_ptr<OffscreenContext> context;

void makeEveryCall() {
    openURL_tonk_2("link");
    openMAIL_tonk_2("mail");
    initGooglePlayADS_Banner_tonk_2("banner");
    initGooglePlayADS_Long_Banner_tonk_2("long");
    initGooglePlayADS_Full_Screen_tonk_2("full");
    showADS_tonk_2();
    hideADS_tonk_2();
    hideAllADS_tonk_2();
    showFullScreenADS_tonk_2();
    showADSonPos_tonk_2(1);
    initGoogleAnalytics("id");
    sendAnalyticsCurrentScreen_tonk_2("screen");
    sendAnalyticsUiInteraction_tonk_2("button");
    sendAnalyticsFreeGamesStartConfig_tonk_2("set-up");
    sendAnalyticsGameResult_tonk_2("result", 3);
    sendAnalyticsPaddleChosen_tonk_2("paddle");
    // The largest int here and the negative amount below show whether numbers reach Java with
    // their full range and their sign.
    sendAnalyticsCurrentBalance_tonk_2(INT32_MAX);
    sendAnalyticsLevelCoinsEarn_tonk_2("level", -40);
    sendAnalyticsSkippedLevelNum_tonk_2("skipped");
}

// Each call fails at a later step of the lookup: the class, then the method, then the signature,
// which has an extra int.
void makeCallsThatFindNobody(Host& host) {
    host.call({"org/zarnu/NoSuchClass", "openURL", "link"});
    host.call({"org/zarnu/quibtosk/QuibTosk", "noSuchMethod", "link"});
    host.call({"org/zarnu/quibtosk/QuibTosk", "openURL", "another signature", 1});
}

} // namespace
} // namespace quib

using namespace quib;

extern "C" {

JNIEXPORT void JNICALL Java_Probe_openContext(JNIEnv*, jclass, jint width, jint height) {
    context = std::make_unique<OffscreenContext>(width, height);
}

JNIEXPORT void JNICALL Java_Probe_closeContext(JNIEnv*, jclass) {
    context.reset();
}

JNIEXPORT void JNICALL Java_Probe_paintMagenta(JNIEnv*, jclass) {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

JNIEXPORT jboolean JNICALL Java_Probe_isMagenta(JNIEnv*, jclass) {
    std::array<GLubyte, 4> pixel{};
    // One pixel in the corner is enough after a clear. A channel of 1.0 reads back as 255 and one
    // of 0 as 0, so the comparison can be exact.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel == std::array<GLubyte, 4>{255, 0, 255, 255};
}

// All rounds run inside one native method, where a reference that is not released stays.
JNIEXPORT void JNICALL Java_Probe_callHost(JNIEnv* env, jclass, jint rounds) {
    // makeEveryCall() is handed no host, so the engine that was given this one has to live until
    // the last round.
    const HeadlessDrivers drivers;
    JavaHost host(env);
    const Engine engine({}, host);
    for (int round = 0; round < rounds; ++round) {
        // The failing calls go first, because a Java exception that one of them left pending would
        // disturb the calls after it.
        makeCallsThatFindNobody(host);
        makeEveryCall();
    }
}
}
