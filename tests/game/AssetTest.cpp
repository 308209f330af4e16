#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "engine/Resources.h"
#include "support/Stage.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>

namespace quib {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t mebibyte = std::size_t{1} << 20;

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
