#include "core/LevelMaps.h"

#include "core/BoxSettings.h"
#include "core/CoreTest.h"
#include "core/LevelSettingsParams.h"
#include "engine/TileMap.h"

#include <set>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int errorCubes = 55;

class LevelMapsTest : public CoreTest {
protected:
    /// Makes both files hold these objects as map 1, and an empty map 2. In a file y counts down,
    /// here from 0.
    void useMaps(const std::string& objects) {
        for (const char* fileName : {"maps.tmx", "maps_bonus.tmx"})
            folder.write(fileName, "<map height='0' tileheight='50'><objectgroup name='map_1'>" +
                                       objects + "</objectgroup><objectgroup name='map_2'/></map>");
        restart(folder.path());
    }

    static std::string object(const std::string& x, const std::string& y, int tile = 2) {
        return "<object x='" + x + "' y='-" + y + "' gid='" + std::to_string(tile) + "'/>";
    }
};

TEST_F(LevelMapsTest, EveryMapThatCanBeAskedForIsThereAndLosesNoObject) {
    std::set<int> cubeMaps;
    std::set<int> bonusMaps;
    const auto note = [&](const LevelSettingsParams& params) {
        cubeMaps.insert(params.boxMap.id);
        bonusMaps.insert(params.bonusMap);
    };
    for (int attempt = 0; attempt < 2000; ++attempt) {
        LevelSettingsParams params;
        params.setAdventureParameters(1 + attempt % levelCount);
        note(params);
        params.setFreeGamesParameters(static_cast<gameType>(attempt % gameTypeCount));
        note(params);
    }
    cubeMaps.erase(noMap);
    bonusMaps.erase(noMap);
    EXPECT_THAT(cubeMaps, SizeIs(14));
    EXPECT_THAT(bonusMaps, SizeIs(14));

    const auto objectsOf = [](const char* fileName, int id) {
        return readTileMapObjects(fileName, "map_" + std::to_string(id)).size();
    };
    for (const int id : cubeMaps) {
        const auto cubes = prepareBoxMap({id, 1});
        EXPECT_EQ(cubes.size(), objectsOf("maps.tmx", id)) << id;
        EXPECT_EQ(cubes.front().damageMultiplier, 1) << id;
    }
    for (const int id : bonusMaps) {
        const auto bonuses = prepareBonusMap(id);
        EXPECT_EQ(bonuses.size(), objectsOf("maps_bonus.tmx", id)) << id;
        EXPECT_NE(bonuses.front().bonus.type, bonusType::extraLife) << id;
    }
}

TEST_F(LevelMapsTest, CubesKeepToTheLatticeAndTheOctagonAndOneToACell) {
    useMaps(object("150", "50") + object("200", "50", 4) + object("200", "50", 5) +
            object("800", "400") + object("750", "400") + object("325", "400") +
            object("300.5", "400"));
    const Color white;
    EXPECT_THAT(prepareBoxMap({1, 75}),
                ElementsAre(FieldsAre(3.0f, 0.75f, 75, BoxSettings::getBoxColorByTileId(4)),
                            FieldsAre(11.25f, 6.0f, 75, white),
                            FieldsAre(4.5075f, 6.0f, 75, white)));
}

TEST_F(LevelMapsTest, BonusesHaveALatticeOfTheirOwnAndTakeTheirKindFromTheTile) {
    useMaps(object("450", "50") + object("400", "50", 68) + object("0", "250") +
            object("50", "250", 70) + object("600", "300"));
    const auto ofKind = [](bonusType kind) { return testing::Field(&bonusParam::type, kind); };
    EXPECT_THAT(prepareBonusMap(1), ElementsAre(FieldsAre(8.0f, 1.0f, ofKind(bonusType::ringSplit)),
                                                FieldsAre(1.0f, 5.0f, ofKind(bonusType::coins))));
}

TEST_F(LevelMapsTest, UnusableEmptyAndMissingMapsGiveTheBuiltInOnes) {
    useMaps(object("nan", "400") + object("400", "inf") + object("1e30", "400") +
            object("-400", "400") + object("", "400"));
    for (const int id : {1, 2, 3}) {
        EXPECT_THAT(prepareBoxMap({id, 75}), SizeIs(errorCubes));
        EXPECT_THAT(prepareBonusMap(id), ElementsAre(FieldsAre(6.0f, 6.0f, testing::_)));
    }
    EXPECT_THAT(prepareBoxMap({}), IsEmpty());
    EXPECT_THAT(prepareBonusMap(noMap), IsEmpty());
}

} // namespace
} // namespace quib
