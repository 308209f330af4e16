#pragma once

#include <optional>
#include <string_view>

namespace quib {

/// A call of a static method of the host's class, with a text, a number, or both in that order.
struct HostCall {
    std::string_view classPath; ///< In JNI form, with slashes.
    std::string_view method;
    std::optional<std::string_view> text = {};
    std::optional<int> number = {};
};

/// What the game can ask of the program that drives it.
class Host {
public:
    virtual ~Host() = default;

    /// Does nothing where the host has no such method.
    virtual void call(const HostCall& /*call*/) {}

    // For hosts that watch the game.
    virtual void onSoundPlayed(std::string_view /*fileName*/) {}
    virtual void onResourceMissing(std::string_view /*name*/) {}
};

} // namespace quib
