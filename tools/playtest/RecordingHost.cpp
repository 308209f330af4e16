/*
 * Keeps the game's host calls, sounds and missing resources in three separate lists, each in order
 * of arrival, until take() hands them over.
 */
#include "playtest/RecordingHost.h"

#include <utility>

namespace quib {

std::string RecordedCall::describe() const {
    return method + (text ? ' ' + *text : "") + (number ? ' ' + std::to_string(*number) : "");
}

void RecordingHost::call(const HostCall& call) {
    m_events.host.push_back(
        {std::string(call.method), std::optional<std::string>(call.text), call.number});
}

void RecordingHost::onSoundPlayed(std::string_view fileName) {
    m_events.sounds.emplace_back(fileName);
}

void RecordingHost::onResourceMissing(std::string_view name) {
    m_events.missing.emplace_back(name);
}

Events RecordingHost::take() {
    // Leaves empty lists behind, so an event is handed out just once.
    return std::exchange(m_events, {});
}

} // namespace quib
