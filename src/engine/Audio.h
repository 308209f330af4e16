#pragma once

#include <memory>
#include <string_view>

namespace quib {

class Assets;
class Host;

/// Sound effects and one piece of music. Without a sound device it plays silently.
class Audio {
public:
    Audio(Assets& assets, Host& host);
    ~Audio();

    void preloadEffect(std::string_view fileName);
    void playEffect(std::string_view fileName);
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    void preloadMusic(std::string_view fileName);
    /// From its start, in a loop.
    void playMusic(std::string_view fileName);
    void pauseMusic();
    void resumeMusic();
    /// Started and not paused.
    bool isMusicPlaying() const;
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// Closes the device. Everything after it is silent.
    void shutDown();

private:
    enum class MusicState { stopped, playing, paused };
    struct Mixer;

    Assets& m_assets;
    Host& m_host;
    std::unique_ptr<Mixer> m_mixer; // null without a device
    MusicState m_musicState = MusicState::stopped;
};

} // namespace quib
