#pragma once

#include "engine/Host.h"

#include <jni.h>

namespace quib {

/// Carries the game's calls to the static methods of a Java class.
///
/// A class or a method that is not there, and whatever a method throws, is ignored.
class JavaHost final : public Host {
public:
    explicit JavaHost(JNIEnv* env);

    void call(const HostCall& call) override;

private:
    JavaVM* m_vm = nullptr; // not the JNIEnv: a host may move the game to another thread
};

} // namespace quib
