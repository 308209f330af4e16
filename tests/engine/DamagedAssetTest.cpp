/*
 * Replaces one asset at a time with damaged contents, uses it and checks that the game carries on
 * with a single line on standard error. Each Asset pairs a file with the function that uses it;
 * playWith writes the contents into a folder of linked assets, starts a fresh Stage on that folder
 * and collects the lines. A separate test covers groups that a sound map file lacks.
 */
#include "engine/Audio.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TileMap.h"
#include "support/ErrorLines.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <random>

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

void useSheet() {
    loadSpriteSheet("countdwn.plist");
    for (const char* frame : {"countd_1.png", "countd_2.png"})
        Stage::root().add<Sprite>(0, frame);
}
void usePicture() {
    Stage::root().add<Sprite>(0, pictureFile("logo.jpg"));
}
void useBitmapFont() {
    // Asking for a single letter makes sure that the label can still hand one out when its font is
    // damaged.
    Stage::root().add<BitmapLabel>(0, "A 1;", "kmd.fnt")->letter(3);
}
void useTrueType() {
    Stage::root().add<TextLabel>(0, "Text", "stratumno1-regular.ttf", 30.0f);
}
void useMap() {
    readTileMapObjects("maps.tmx", "map_7");
}
void useEffect() {
    Engine::get().audio().playEffect("sfx_button_1.ogg");
}
void useMusic() {
    Engine::get().audio().playMusic("sfx_vunk.mp3");
}

struct Asset {
    const char* file;
    void (*use)();
};

class DamagedAssetTest : public testing::TestWithParam<Asset> {
protected:
    DamagedAssetTest() { folder.linkAssets(); }

    /// Uses the asset twice and draws. Gives the lines on standard error.
    std::vector<std::string> playWith(const std::string& contents) {
        folder.write(GetParam().file, contents);
        Stage stage({.assetFolder = folder.path()});
        stage.draw();
        // Listening starts after the stage's first draw, so that only lines caused by the asset
        // are counted. The second use below must not repeat the line.
        ErrorLines errors;
        GetParam().use();
        GetParam().use();
        stage.draw();
        missing = stage.events().missing;
        return errors.take();
    }

    TemporaryFolder folder;
    std::vector<std::string> missing;
};

TEST_P(DamagedAssetTest, GetsOneLineAndAHarmlessStandIn) {
    // Read before playWith overwrites the file, since every damaged variant is cut from this copy.
    const std::string whole = folder.read(GetParam().file);
    EXPECT_THAT(playWith(whole), ElementsAre());

    std::string noise(3000, '\0');
    // The generator has its default seed, so each run tests the same noise.
    std::ranges::generate(noise, std::minstd_rand());
    for (const std::string& damaged : {std::string(), whole.substr(0, 100), noise}) {
        EXPECT_THAT(playWith(damaged), ElementsAre(HasSubstr(GetParam().file))) << damaged.size();
        EXPECT_THAT(missing, Contains(GetParam().file));
    }

    // Damage in the middle cannot always be told, but it must do no harm.
    std::string garbled = whole;
    // Overwrites every 97th byte from the middle on and spares the last 20, so the start of the
    // file still looks right.
    for (std::size_t i = whole.size() / 2; i < whole.size() - 20; i += 97)
        garbled[i] = '9';
    EXPECT_LE(playWith(garbled).size(), 1u);
    EXPECT_LE(playWith(whole.substr(0, whole.size() / 2)).size(), 1u);
}

TEST(TileMapTest, EachMissingGroupGetsItsOwnLine) {
    Stage stage;
    ErrorLines errors;
    // The repeated map_1000 must not add a third line: a missing group is reported once by name,
    // not once per file.
    for (const char* group : {"map_1000", "map_1001", "map_1000"})
        EXPECT_THAT(readTileMapObjects("maps.tmx", group), ElementsAre());
    EXPECT_THAT(readTileMapObjects("maps.tmx", "map_7"), testing::Not(ElementsAre()));
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("maps.tmx map_1000"), HasSubstr("map_1001")));
    EXPECT_THAT(stage.events().missing, ElementsAre("maps.tmx map_1000", "maps.tmx map_1001"));
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedAssetTest,
    testing::Values(Asset{"countdwn.plist", useSheet}, Asset{"countdwn.png", useSheet},
                    Asset{"logo.jpg", usePicture}, Asset{"kmd.fnt", useBitmapFont},
                    Asset{"kmd.png", useBitmapFont}, Asset{"stratumno1-regular.ttf", useTrueType},
                    Asset{"maps.tmx", useMap}, Asset{"sfx_button_1.ogg", useEffect},
                    Asset{"sfx_vunk.mp3", useMusic}),
    [](const auto& test) {
        std::string name = test.param.file;
        // Test names may not contain dots or dashes, so "kmd.fnt" becomes "kmd_fnt".
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(c) == 0; }, '_');
        return name;
    });

} // namespace
} // namespace quib
