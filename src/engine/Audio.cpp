/*
 * Plays effects and music through SDL_mixer, loading files by name on first use. What belongs to
 * the device lives in one Mixer; where that is null, the sound is skipped, but the play calls
 * still tell the host and the music state is still kept. Effects stay loaded as long as the Mixer,
 * while music has a single slot that the next piece takes over.
 */
#include "engine/Audio.h"

#include "engine/Assets.h"
#include "engine/Host.h"
#include "engine/Mp3.h"
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>
#include <utility>

namespace quib {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512; // 12 ms: a bounce is heard in the frame that shows it
constexpr int voices = 32;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; the cast drops any fraction.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// The stream reads the string's memory in place, so the string must neither change nor go before
// the stream is closed.
SDL_RWops* sourceOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

/// The open device and what is loaded for it. A sound that cannot be loaded is kept as null.
struct Audio::Mixer {
    Mixer() { Mix_AllocateChannels(voices); }

    ~Mixer() {
        // Music and chunks must be freed while the mixer is still open. musicBytes is a member, so
        // it outlives this body and the music that reads it.
        Mix_FreeMusic(music);
        for (const auto& [name, effect] : effects)
            Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, Mix_Chunk*, std::less<>> effects;
    std::string musicName;
    std::string musicBytes; // decoded while it plays
    Mix_Music* music = nullptr;
};

Audio::Audio(Assets& assets, Host& host) : m_assets(assets), m_host(host) {
    if (openDevice())
        m_mixer = std::make_unique<Mixer>();
    else
        report("playing without sound", SDL_GetError());
}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view fileName) {
    if (!m_mixer || m_mixer->effects.contains(fileName))
        return;
    // The null entry is made before loading, so a file that fails leaves it behind and is not read
    // again.
    Mix_Chunk*& effect = m_mixer->effects[std::string(fileName)];
    m_assets.load(fileName, [&](const std::string& bytes) {
        effect = Mix_LoadWAV_RW(sourceOf(bytes), 1);
        if (!effect)
            throw std::runtime_error("not a playable sound");
    });
}

void Audio::playEffect(std::string_view fileName) {
    m_host.onSoundPlayed(fileName);
    if (!m_mixer)
        return;
    preloadEffect(fileName);
    // With every voice busy the effect is dropped; nobody would pick it out.
    if (Mix_Chunk* effect = m_mixer->effects.find(fileName)->second)
        Mix_PlayChannel(-1, effect, 0);
}

void Audio::setEffectsVolume(float volume) {
    if (m_mixer)
        Mix_Volume(-1, mixerVolume(volume));
}

void Audio::preloadMusic(std::string_view fileName) {
    if (!m_mixer || m_mixer->musicName == fileName)
        return;
    // The old music still reads from musicBytes, so it must go before they are replaced.
    Mix_FreeMusic(std::exchange(m_mixer->music, nullptr));
    // Set before loading, so that a piece that fails is not tried again when the same name comes
    // next.
    m_mixer->musicName = fileName;
    m_assets.load(fileName, [this](std::string bytes) {
        if (isBrokenMp3(bytes))
            throw std::runtime_error("the music is damaged");
        m_mixer->musicBytes = std::move(bytes);
        // Made from the member, not from the parameter, which ends with this call.
        m_mixer->music = Mix_LoadMUS_RW(sourceOf(m_mixer->musicBytes), 1);
        if (!m_mixer->music)
            throw std::runtime_error("not playable music");
    });
}

void Audio::playMusic(std::string_view fileName) {
    m_host.onSoundPlayed(fileName);
    preloadMusic(fileName);
    // Set even where nothing can sound, so pausing and resuming change the state the same way
    // without a device.
    m_musicState = MusicState::playing;
    if (m_mixer && m_mixer->music)
        Mix_PlayMusic(m_mixer->music, -1);
}

void Audio::pauseMusic() {
    if (m_musicState != MusicState::playing)
        return;
    m_musicState = MusicState::paused;
    if (m_mixer)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_musicState != MusicState::paused)
        return;
    m_musicState = MusicState::playing;
    if (m_mixer)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return m_musicState == MusicState::playing;
}

void Audio::setMusicVolume(float volume) {
    if (m_mixer)
        Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::shutDown() {
    m_mixer.reset();
    m_musicState = MusicState::stopped;
}

} // namespace quib
