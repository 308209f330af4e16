#pragma once

#include "engine/Host.h"

#include <string>
#include <vector>

namespace quib {

struct RecordedCall {
    std::string method;
    std::optional<std::string> text = {};
    std::optional<int> number = {};

    /// The method and its arguments, with blanks between them.
    std::string describe() const;
};

/// What the game did beyond its picture, in order.
struct Events {
    std::vector<std::string> sounds;
    std::vector<RecordedCall> host;
    std::vector<std::string> missing;
};

/// A host that does nothing but remember what it was told.
class RecordingHost final : public Host {
public:
    void call(const HostCall& call) override;
    void onSoundPlayed(std::string_view fileName) override;
    void onResourceMissing(std::string_view name) override;

    /// What happened since the last time.
    Events take();

private:
    Events m_events;
};

} // namespace quib
