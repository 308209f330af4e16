#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "engine/Resources.h"
#include "support/Stage.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>

namespace quib {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t mebibyte = std::size_t{1} << 20;
constexpr int soundRate = 44100; // frames a second, as the game opens its device

std::vector<fs::path> assetFiles(std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::directory_iterator(Assets::defaultFolder())) {
        if (std::ranges::count(extensions, file.path().extension().string()))
            files.push_back(file.path());
    }
    EXPECT_THAT(files, testing::Not(IsEmpty()));
    return files;
}

bool isBlank(const Image& image, const Rect& texels) {
    const auto left = static_cast<int>(texels.origin.x);
    const auto right = static_cast<int>(texels.end().x);
    for (auto y = static_cast<int>(texels.origin.y); y < static_cast<int>(texels.end().y); ++y) {
        if (std::any_of(image.row(y) + left, image.row(y) + right,
                        [](Image::Texel texel) { return texel.a != 0; }))
            return false;
    }
    return true;
}

/// A sound as the game's mixer decodes it for a stereo device, interleaved, with full scale at 1.
/// Empty when it does not decode.
std::vector<float> decodedSound(const std::string& fileBytes) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(soundRate, AUDIO_S16SYS, 2, 512) != 0) {
        ADD_FAILURE() << "no mixer: " << SDL_GetError();
        return {};
    }
    std::vector<float> sound;
    SDL_RWops* source = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1)) {
        std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
        for (const std::int16_t sample : samples)
            sound.push_back(static_cast<float>(sample) / 32768);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return sound;
}

/// Of both channels, over the frames from `first` up to `end`.
float peak(const std::vector<float>& stereo, std::size_t first, std::size_t end) {
    float loudest = 0;
    for (std::size_t i = 2 * first; i < 2 * end && i < stereo.size(); ++i)
        loudest = std::max(loudest, std::abs(stereo[i]));
    return loudest;
}

TEST(AssetTest, TheMusicLoopsFromSilenceToSilenceWithoutAGap) {
    const std::vector<float> music =
        decodedSound(readFile(Assets::defaultFolder() + "/sfx_vunk.mp3"));
    const std::size_t frames = music.size() / 2;
    // Four beats at 126 a minute. Encoder padding left in would be a gap at every loop, and would
    // make both ends look silent whatever the music does there.
    constexpr std::size_t bar = soundRate * 60 * 4 / 126;
    ASSERT_GT(frames, bar);
    EXPECT_EQ(frames % bar, 0U) << frames << " frames";

    // The last beat fades and rests before the loop starts again. The first kick fades in over
    // 4 ms, so only its first quarter of a millisecond is sure to be quiet.
    constexpr std::size_t tenMilliseconds = soundRate / 100;
    EXPECT_LT(peak(music, frames - tenMilliseconds, frames), 0.01F);
    EXPECT_LT(peak(music, 0, tenMilliseconds / 40), 0.01F);
}

TEST(AssetTest, PicturesStayWithinTheirBudgets) {
    const Stage stage;
    for (const fs::path& file : assetFiles({".png", ".jpg"}))
        pictureFile(file.filename().string());
    std::uintmax_t diskBytes = 0;
    for (const fs::path& file : assetFiles({".png", ".jpg", ".plist"}))
        diskBytes += fs::file_size(file);

    EXPECT_LE(Engine::get().resources().textureBytes(), 192 * mebibyte);
    EXPECT_LE(diskBytes, 40 * mebibyte);
}

TEST(AssetTest, EveryFrameLiesOnOneSheetAndShowsSomething) {
    const Stage stage;
    std::set<std::string> seen;
    std::vector<std::string> blank;
    for (const fs::path& file : assetFiles({".plist"})) {
        if (file.filename() == "pictures.plist") // densities, not a sheet
            continue;
        loadSpriteSheet(file.filename().string());
        const PropertyList sheet = PropertyList::parse(readFile(file));
        const Image image = Image::decode(readFile(file.parent_path() / sheet["texture"].text));
        for (const auto& [name, entry] : sheet["frames"].entries) {
            EXPECT_TRUE(seen.insert(name).second) << name << " is on " << file << " as well";
            if (isBlank(image, spriteFrame(name).texels))
                blank.push_back(name);
        }
    }
    EXPECT_THAT(blank, ElementsAre("arena_frame_color_empty.png"));
}

TEST(AssetTest, EverySoundDecodes) {
    Stage stage;
    Audio& audio = Engine::get().audio();
    for (const fs::path& file : assetFiles({".ogg"}))
        audio.preloadEffect(file.filename().string());
    for (const fs::path& file : assetFiles({".mp3"}))
        audio.preloadMusic(file.filename().string());
    EXPECT_THAT(stage.events().missing, IsEmpty());

    // Without a device nothing would have been decoded, and nothing refused.
    audio.preloadEffect("kmd.fnt");
    EXPECT_THAT(stage.events().missing, ElementsAre("kmd.fnt"));
}

} // namespace
} // namespace quib
