/*
 * Turns a HostCall into a call of a static void Java method. The optional text and number decide
 * the JNI signature, and the arguments are laid out in that same order. The environment is fetched
 * anew for each call, and on a thread that is not attached to the JVM the call is dropped.
 */
#include "host/java/JavaHost.h"

#include <array>
#include <string>

namespace quib {
namespace {

constexpr jint referencesOfACall = 2; // the class and the text

std::string signatureOf(const HostCall& call) {
    return std::string("(") + (call.text ? "Ljava/lang/String;" : "") + (call.number ? "I" : "") +
           ")V";
}

/// Stops at the first step that fails, which leaves an exception pending.
void invoke(JNIEnv* env, const HostCall& call) {
    const jclass hostClass = env->FindClass(std::string(call.classPath).c_str());
    if (!hostClass)
        return;
    const jmethodID method = env->GetStaticMethodID(hostClass, std::string(call.method).c_str(),
                                                    signatureOf(call).c_str());
    if (!method)
        return;

    std::array<jvalue, 2> arguments{};
    if (call.text) {
        arguments[0].l = env->NewStringUTF(std::string(*call.text).c_str());
        if (!arguments[0].l)
            return;
    }
    // Without a text the number moves to slot 0, since the slots must follow the signature.
    if (call.number)
        arguments[call.text ? 1 : 0].i = *call.number;
    env->CallStaticVoidMethodA(hostClass, method, arguments.data());
}

} // namespace

JavaHost::JavaHost(JNIEnv* env) {
    env->GetJavaVM(&m_vm);
}

void JavaHost::call(const HostCall& call) {
    JNIEnv* env = nullptr;
    if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;
    // The frame releases the local references on each way out of invoke; they would otherwise pile
    // up until control returns to Java.
    if (env->PushLocalFrame(referencesOfACall) == JNI_OK) {
        invoke(env, call);
        env->PopLocalFrame(nullptr);
    }
    env->ExceptionClear();
}

} // namespace quib
