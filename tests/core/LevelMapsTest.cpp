/*
 * Checks the cube and bonus maps read from the tile map files. Some tests take the shipped maps
 * that the game can ask for and look at their objects, their room and their gaps to the arena's
 * parts. Others write small files into a temporary folder, restart the engine on it and check
 * which objects survive. A map without usable objects is replaced by a built-in one, while asking
 * for no map gives nothing.
 */
#include "core/LevelMaps.h"

#include "arena/GameEntity.h"
#include "core/BoxSettings.h"
#include "core/CoreTest.h"
#include "core/LevelSettingsParams.h"
#include "engine/TileMap.h"
#include "support/ArenaStage.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/b2_world.h>
#include <set>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The number of cubes in the built-in map, by which the tests recognise it.
constexpr int errorCubes = 55;

/// The ids of the cube and of the bonus maps that the levels and the free games' pickers ask for.
std::pair<std::set<int>, std::set<int>> mapsAskedFor() {
    std::set<int> cubeMaps;
    std::set<int> bonusMaps;
    const auto note = [&](const LevelSettingsParams& params) {
        cubeMaps.insert(params.boxMap.id);
        bonusMaps.insert(params.bonusMap);
    };
    // Free games draw their maps at random, so they are asked many times over. The remainders walk
    // through all levels and all game types in turn.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        LevelSettingsParams params;
        params.setAdventureParameters(1 + attempt % levelCount);
        note(params);
        params.setFreeGamesParameters(static_cast<gameType>(attempt % gameTypeCount));
        note(params);
    }
    // `noMap` means an empty field and has no entry in the files, so looking it up would fail the
    // tests.
    cubeMaps.erase(noMap);
    bonusMaps.erase(noMap);
    return {cubeMaps, bonusMaps};
}

/// Metres between the surfaces of two fixtures.
float gapBetween(const b2Fixture& one, const b2Fixture& other) {
    b2DistanceInput input;
    input.proxyA.Set(one.GetShape(), 0);
    input.proxyB.Set(other.GetShape(), 0);
    input.transformA = one.GetBody()->GetTransform();
    input.transformB = other.GetBody()->GetTransform();
    // With the radii the distance runs between the surfaces. Without them a circle would be
    // measured from its centre.
    input.useRadii = true;
    // Box2D starts from the simplex in the cache, so a first call needs it zeroed.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

std::vector<const b2Fixture*> fixturesOf(const b2World& world, gameEntityTypes type) {
    std::vector<const b2Fixture*> found;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            // Box2D hands out user data to a caller that may change it only.
            const GameEntity* entity = entityOf(const_cast<b2Fixture&>(*fixture));
            // Fixtures without an entity are passed over.
            if (entity && entity->getEntityType() == type)
                found.push_back(fixture);
        }
    }
    return found;
}

// Adds a way to run the map reader on hand-written files in place of the shipped ones.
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

    // Coordinates are text, so that a test can also pass what is no number. The minus belongs to
    // the file's y: with a height of 0, -50 in the file is 50 above the bottom.
    static std::string object(const std::string& x, const std::string& y, int tile = 2) {
        return "<object x='" + x + "' y='-" + y + "' gid='" + std::to_string(tile) + "'/>";
    }
};

TEST_F(LevelMapsTest, EveryMapThatCanBeAskedForIsThereAndLosesNoObject) {
    const auto [cubeMaps, bonusMaps] = mapsAskedFor();
    // The counts are fixed so that a map that stops being asked for is noticed, not just left
    // unchecked.
    EXPECT_THAT(cubeMaps, SizeIs(14));
    EXPECT_THAT(bonusMaps, SizeIs(14));

    const auto objectsOf = [](const char* fileName, int id) {
        return readTileMapObjects(fileName, "map_" + std::to_string(id)).size();
    };
    for (const int id : cubeMaps) {
        const auto cubes = prepareBoxMap({id, 1});
        // A dropped object shows as a smaller count, and a map replaced by the built-in one as
        // that map's count.
        EXPECT_EQ(cubes.size(), objectsOf("maps.tmx", id)) << id;
        EXPECT_EQ(cubes.front().damageMultiplier, 1) << id;
    }
    for (const int id : bonusMaps) {
        const auto bonuses = prepareBonusMap(id);
        EXPECT_EQ(bonuses.size(), objectsOf("maps_bonus.tmx", id)) << id;
        EXPECT_NE(bonuses.front().bonus.type, bonusType::extraLife) << id;
    }
}

// The player needs time to answer a ball that comes off what lies in front of side 0.
TEST_F(LevelMapsTest, EveryMapLeavesRoomBeforeSideZero) {
    constexpr float room = 3; // metres from the goal line, to the middle of a cube or bonus
    const auto [cubeMaps, bonusMaps] = mapsAskedFor();
    for (const int id : cubeMaps) {
        for (const boxSpawnTicket& cube : prepareBoxMap({id, 1}))
            EXPECT_GE(cube.y, room) << id;
    }
    for (const int id : bonusMaps) {
        for (const bonusStawnTicket& bonus : prepareBonusMap(id))
            EXPECT_GE(bonus.y, room) << id;
    }
}

// A cube in a paddle's lane would block the paddle; one near a bumper would trap balls behind it.
TEST(LevelMapsArenaTest, NoCubeTouchesAPaddlesLaneOrComesWithinABallOfABumper) {
    constexpr float ballWidth = 0.6f; // metres, at its largest
    ArenaStage stage;
    const b2World& world = stage.world().dynamicsWorld();
    // These pointers are used for all maps, so they rely on `restartGame` leaving the arena's own
    // bodies in place.
    const auto goalLines = fixturesOf(world, gameEntityTypes::arenaEdge);
    const auto bumpers = fixturesOf(world, gameEntityTypes::arenaCorner);
    const auto paddles = fixturesOf(world, gameEntityTypes::player);
    // A paddle has several fixtures; the radius of its round one is taken as the width of the lane
    // that cubes must keep out of.
    const auto body = std::ranges::find(paddles, b2Shape::e_circle, &b2Fixture::GetType);
    ASSERT_NE(body, paddles.end());
    const float lane = (*body)->GetShape()->m_radius;
    ASSERT_THAT(goalLines, SizeIs(sideCount));
    ASSERT_THAT(bumpers, SizeIs(sideCount));

    for (const int id : mapsAskedFor().first) {
        stage.world().spawnBoxes(prepareBoxMap({id, 1}));
        // Overlapping shapes have a distance of 0, so a cube inside the lane or a bumper fails as
        // well.
        for (const b2Fixture* cube : fixturesOf(world, gameEntityTypes::box)) {
            const b2Vec2 centre = cube->GetBody()->GetPosition();
            SCOPED_TRACE(testing::Message()
                         << "map " << id << " at " << centre.x << ", " << centre.y);
            for (const b2Fixture* goalLine : goalLines)
                EXPECT_GE(gapBetween(*cube, *goalLine), lane);
            for (const b2Fixture* bumper : bumpers)
                EXPECT_GE(gapBetween(*cube, *bumper), ballWidth);
        }
        // Cubes left standing would be measured again under the next map's id.
        stage.world().restartGame();
    }
}

TEST_F(LevelMapsTest, CubesKeepToTheLatticeAndTheOctagonAndOneToACell) {
    // One unit is 0.015 m, so 200, 50 becomes 3, 0.75. The objects at 150 and 800 fall outside the
    // octagon, the second one at 200, 50 finds its cell taken, and 325 lies between two cells.
    // 300.5 is near enough to its cell and keeps its exact place, 4.5075.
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
    // Here one unit is 0.02 m, so 400, 50 becomes 8, 1. The objects at 450, 50, at 0, 250 and at
    // 600, 300 are dropped, and tile 70, which has no kind of its own, gives coins.
    useMaps(object("450", "50") + object("400", "50", 68) + object("0", "250") +
            object("50", "250", 70) + object("600", "300"));
    const auto ofKind = [](bonusType kind) { return testing::Field(&bonusParam::type, kind); };
    EXPECT_THAT(prepareBonusMap(1), ElementsAre(FieldsAre(8.0f, 1.0f, ofKind(bonusType::ringSplit)),
                                                FieldsAre(1.0f, 5.0f, ofKind(bonusType::coins))));
}

TEST_F(LevelMapsTest, UnusableEmptyAndMissingMapsGiveTheBuiltInOnes) {
    // Each object fails in its own way: not a number, infinite, finite but far too large, left of
    // the arena, and empty. Map 1 therefore has nothing usable, map 2 is empty and map 3 does not
    // exist.
    useMaps(object("nan", "400") + object("400", "inf") + object("1e30", "400") +
            object("-400", "400") + object("", "400"));
    for (const int id : {1, 2, 3}) {
        EXPECT_THAT(prepareBoxMap({id, 75}), SizeIs(errorCubes));
        EXPECT_THAT(prepareBonusMap(id), ElementsAre(FieldsAre(6.0f, 6.0f, testing::_)));
    }
    // No map is a valid choice and must stay empty, not bring in the built-in cubes.
    EXPECT_THAT(prepareBoxMap({}), IsEmpty());
    EXPECT_THAT(prepareBonusMap(noMap), IsEmpty());
}

} // namespace
} // namespace quib
