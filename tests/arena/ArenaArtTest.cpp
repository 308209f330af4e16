#include "ArenaChecks.h"
#include "arena/Box3d.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "paddles/Player.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <cmath>
#include <filesystem>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <numbers>
#include <optional>
#include <span>

// The arena's pictures against what the game does with them: each on the sheet of the batch that
// draws it, and each solid where its body collides. Lengths are design pixels unless said so.

namespace quib {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

/// The sheet whose texture each batch is made from.
constexpr std::pair<Batch, const char*> batchSheets[] = {
    {Batch::features, "paddlesFeatures.plist"},  {Batch::farCannons, "cannons_top.plist"},
    {Batch::paddles, "arena_paddles_DM1.plist"}, {Batch::arena, "arena_DM1.plist"},
    {Batch::cubes, "boxes_DM1.plist"},           {Batch::nearCannons, "cannons_bottom.plist"},
    {Batch::top, "arena_top_top.plist"},         {Batch::countdown, "countdwn.plist"},
};

/// The texture of a sheet that is loaded, and the picture that it was made from.
struct Sheet {
    const Texture* texture = nullptr;
    fs::path picture;
};

Sheet sheetOf(const std::string& plist) {
    const fs::path folder = Assets::defaultFolder();
    const PropertyList sheet = PropertyList::parse(readFile(folder / plist));
    const std::string& anyFrame = sheet["frames"].entries.begin()->first;
    return {spriteFrame(anyFrame).texture, folder / sheet["texture"].text};
}

template <class Visit>
void forEachSprite(const Node& node, const Visit& visit) {
    for (const Ref<Node>& child : node.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            visit(*sprite);
        forEachSprite(*child, visit);
    }
}

/// "frame in batch z" for each sprite of a view whose frame lies on another sheet than its
/// batch's. Hidden sprites count: they are shown later with the frame they were made with.
std::set<std::string> strayFrames(const MatchView& view) {
    std::set<std::string> strays;
    for (const auto& [batch, plist] : batchSheets) {
        const Texture* texture = sheetOf(plist).texture;
        const std::string sheet = plist;
        forEachSprite(view.batch(batch), [&](const Sprite& sprite) {
            if (sprite.frame().texture != texture)
                strays.insert(sprite.frame().name + " in the batch of " + sheet);
        });
    }
    return strays;
}

struct Sighting {
    const char* what;
    ArenaOptions options;
};

// Each of these sees every side's colours and pictures from some viewpoint, and every paddle kind.
const Sighting sightings[] = {
    {"free for all", {.type = gameType::freeForAll, .paddle = impulsePaddle}},
    {"teams, split",
     {.type = gameType::teamsMatch,
      .secondSide = topSide,
      .paddle = magnetPaddle,
      .secondPaddle = shieldPaddle}},
    {"one against all from the right",
     {.type = gameType::oneAgainstAll, .paddle = cubesDestroyerPaddle, .firstSide = rightSide}},
    {"duel from the left",
     {.type = gameType::duel, .paddle = invisiblePaddle, .firstSide = leftSide}},
};

TEST(ArenaArt, EveryPictureLiesOnTheSheetOfItsBatch) {
    constexpr bonusType bonuses[] = {
        bonusType::extraLife, bonusType::wallProtection, bonusType::featureEnergy,
        bonusType::cubeBlast, bonusType::coins,          bonusType::frozenEnemies,
        bonusType::speedUp,   bonusType::bumper,         bonusType::jumper,
        bonusType::ringSplit, bonusType::fanSplit};
    constexpr int samples = 30;
    constexpr int framesApart = 6;

    for (const Sighting& sighting : sightings) {
        SCOPED_TRACE(sighting.what);
        ArenaStage stage(sighting.options);
        for (int i = 0; i < 5; ++i)
            stage.addCube({4 + i, 6}, 1 + i % 3);
        constexpr int perRow = 4;
        for (int i = 0; i < std::ssize(bonuses); ++i) {
            const int row = i / perRow;
            const int column = i % perRow;
            stage.addBonus(bonuses[i], {2.5f + static_cast<float>(column) * 2.3f,
                                        2.5f + static_cast<float>(row) * 3.5f});
        }
        stage.start();
        for (int corner = 0; corner < 4; ++corner)
            stage.launchBall(corner);
        stage.launchBonus(bonusType::ringSplit, 0, 4);

        std::set<std::string> strays;
        for (int sample = 0; sample < samples; ++sample) {
            stage.frames(framesApart);
            for (const MatchView& view : stage.views())
                strays.merge(strayFrames(view));
        }
        EXPECT_THAT(strays, IsEmpty());
        EXPECT_THAT(stage.events().missing, IsEmpty());
    }
}

// Where the solids stand. Points are design pixels unless said so.

/// How far a picture may be off what collides.
constexpr float tolerance = 3;
/// Half covered counts as the picture's edge.
constexpr int halfCover = 128;

/// A point of the arena, in metres, as a viewer on `side` sees it: x to the right, y away.
Vec2 seenFrom(int side, Vec2 point) {
    return side == bottomSide ? point : Vec2(arenaSize) - point;
}

/// Where the game draws a point of the floor, given as a viewer sees it.
Vec2 onFloor(Vec2 seen) {
    const ArenaCoordinate point = GameEntity::getArenaCoordintae(seen.x, seen.y, bottomSide);
    return {point.screenX, point.screenY};
}

/// The camera that the solids are rendered through. On the floor it agrees with the game's
/// projection; a thing that stands at depth y is modelled whole at `thingDepth(y)`, which is not
/// quite y.
struct ArenaCamera {
    static constexpr glm::vec3 position{6, -7.6530f, 8.4766f}; // metres
    static constexpr float pitch = 32.416f;                    // degrees below the horizon
    static constexpr float focalLength = 29.4163f / 36 * 1138;
    static constexpr Vec2 opticalCentre{480, 308};

    static float thingDepth(float y) {
        return 13.0358f * (1 / GameEntity::getArenaCoordintae(6, y, bottomSide).scale - 1);
    }
    /// `offset` in metres, with z up, from the floor point `seen` of a thing.
    static Vec2 project(Vec2 seen, glm::vec3 offset) {
        const float pitchRadians = glm::radians(pitch);
        const glm::vec3 ray =
            glm::vec3(seen.x, thingDepth(seen.y), 0) + offset - glm::vec3(position);
        const float ahead = ray.y * std::cos(pitchRadians) - ray.z * std::sin(pitchRadians);
        const float up = ray.y * std::sin(pitchRadians) + ray.z * std::cos(pitchRadians);
        return opticalCentre + Vec2(ray.x, up) * focalLength / ahead;
    }
};

/// Reads the sheets' texels under points of the surface.
class Coverage {
public:
    Coverage() {
        for (const auto& [batch, plist] : batchSheets) {
            const Sheet sheet = sheetOf(plist);
            m_files[sheet.texture] = sheet.picture;
        }
    }

    /// From 0 for clear to 255, of the sprite that covers `point` most.
    int at(const std::vector<const Sprite*>& sprites, Vec2 point) {
        int most = 0;
        for (const Sprite* sprite : sprites)
            most = std::max(most, alpha(*sprite, point));
        return most;
    }

    /// A frame's texel at a point of its canvas, or clear outside what is stored of it.
    Image::Texel texel(const SpriteFrame& frame, Vec2 canvas) {
        if (!frame.trimmed.contains(canvas))
            return {0, 0, 0, 0};
        const float density = frame.texels.size.x / frame.trimmed.size.x;
        const Vec2 place =
            frame.texels.origin +
            Vec2(canvas.x - frame.trimmed.origin.x, frame.trimmed.end().y - canvas.y) * density;
        const Vec2 last = frame.texels.end() - Vec2(1);
        return decoded(frame.texture)
            .row(static_cast<int>(
                std::min(place.y, last.y)))[static_cast<int>(std::min(place.x, last.x))];
    }

private:
    int alpha(const Sprite& sprite, Vec2 point) {
        Vec2 canvas = sprite.toSurface().undo(point);
        if (sprite.isFlipX())
            canvas.x = sprite.contentSize().x - canvas.x;
        return texel(sprite.frame(), canvas).a;
    }

    const Image& decoded(const Texture* texture) {
        auto [place, isNew] = m_sheets.try_emplace(texture);
        if (isNew)
            place->second = Image::decode(readFile(m_files.at(texture)));
        return place->second;
    }

    std::map<const Texture*, fs::path> m_files;
    std::map<const Texture*, Image> m_sheets;
};

/// How many design pixels of two frames' canvases differ clearly.
int differingPixels(Coverage& coverage, const SpriteFrame& one, const SpriteFrame& other) {
    constexpr int clearly = 8; // of 255, in any channel: more than rounding
    const Rect both = one.trimmed.including(other.trimmed);
    int count = 0;
    for (float y = both.origin.y + 0.5f; y < both.end().y; ++y) {
        for (float x = both.origin.x + 0.5f; x < both.end().x; ++x) {
            const Image::Texel a = coverage.texel(one, {x, y});
            const Image::Texel b = coverage.texel(other, {x, y});
            const auto apart = [](std::uint8_t p, std::uint8_t q) {
                return std::abs(p - q) > clearly;
            };
            if (apart(a.a, b.a) ||
                (a.a > 0 && (apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b))))
                ++count;
        }
    }
    return count;
}

std::string numbered(const char* pattern, int number) {
    std::array<char, 64> name{};
    std::snprintf(name.data(), name.size(), pattern, number);
    return name.data();
}

TEST(ArenaArt, NoFrameOfAnAnimationRepeatsTheOneBefore) {
    struct Run {
        const char* pattern;
        int first, last;
    };
    std::vector<Run> runs;
    for (const char* cannon : {"cannon_anim%04d.png", "cannon_bot_anim%04d.png"}) {
        // Rising, turning one way, and turning the other.
        runs.insert(runs.end(), {{cannon, 0, 90}, {cannon, 106, 119}});
    }
    std::vector<std::string> patterns; // they must outlive the runs
    for (int variant = 0; variant < 6; ++variant) {
        patterns.push_back("box3d_n" + std::to_string(variant) + "_d%d.png");
        patterns.push_back("box3d_n" + std::to_string(variant) + "_e%d.png");
    }
    for (int variant = 0; variant < 6; ++variant) {
        runs.push_back({patterns[2 * variant].c_str(), 0, 4});      // cracks
        runs.push_back({patterns[2 * variant + 1].c_str(), 2, 16}); // the burst
    }

    Stage stage;
    loadAllSpriteSheets();
    Coverage coverage;
    // The rise eases out, so that its last frames differ in the glow of the charge alone.
    constexpr int least = 1; // design pixels
    std::vector<std::string> still;
    for (const Run& run : runs) {
        for (int number = run.first; number < run.last; ++number) {
            const std::string one = numbered(run.pattern, number);
            const std::string next = numbered(run.pattern, number + 1);
            if (differingPixels(coverage, spriteFrame(one), spriteFrame(next)) < least)
                still.push_back(one + " and " + next);
        }
    }
    EXPECT_THAT(still, IsEmpty());
    EXPECT_THAT(stage.events().missing, IsEmpty());
}

/// A place where a body's outline should be a picture's edge.
struct Edge {
    std::string what;
    Vec2 point;   ///< Of the projected body.
    Vec2 outward; ///< A unit vector, from the body.
};

/// Where the pictures begin to cover, coming in along the edge's outward line, counted from the
/// edge. Coming from outside, a rim that is all a picture shows of a solid will do.
float measure(Coverage& coverage, const std::vector<const Sprite*>& sprites, const Edge& edge,
              const MatchView& view) {
    constexpr float reach = 12;
    constexpr float step = 0.25f;
    const Transform toSurface = view.layer().toSurface();
    const auto covered = [&](float along) {
        return coverage.at(sprites, toSurface((edge.point + edge.outward * along) *
                                              view.scale())) >= halfCover;
    };
    float along = reach;
    while (along > -reach && !covered(along))
        along -= step;
    return along;
}

/// The sprites of a view whose frame names begin so, in any batch, and whose anchor stands within
/// a few pixels of `anchor`. Hidden ones count only when asked for.
std::vector<const Sprite*> spritesAt(const MatchView& view,
                                     std::initializer_list<std::string_view> prefixes,
                                     std::optional<Vec2> anchor, bool hiddenToo = false) {
    constexpr float near = 2;
    std::vector<const Sprite*> found;
    for (const auto& [batch, plist] : batchSheets) {
        forEachSprite(view.batch(batch), [&](const Sprite& sprite) {
            const bool named = std::ranges::any_of(prefixes, [&](std::string_view prefix) {
                return sprite.frame().name.starts_with(prefix);
            });
            const bool placed =
                !anchor || glm::distance(sprite.position() / view.scale(), *anchor) <= near;
            if (named && placed && (hiddenToo || sprite.isShown()))
                found.push_back(&sprite);
        });
    }
    return found;
}

/// A floor point of a body, and the outward direction on the screen there.
Edge floorEdge(std::string what, Vec2 seen, Vec2 outwardOnFloor) {
    constexpr float nudge = 0.05f; // metres
    const Vec2 point = onFloor(seen);
    return {std::move(what), point, glm::normalize(onFloor(seen + outwardOnFloor * nudge) - point)};
}

/// The edges of what the game draws of its solids, as the world holds them, seen from `side`.
struct Solid {
    Edge edge;
    std::vector<const Sprite*> sprites;
};

std::vector<Solid> cubeEdges(ArenaStage& stage, int side) {
    std::vector<Solid> solids;
    const MatchView& view = stage.views()[0];
    for (const b2Body* body = stage.world().dynamicsWorld().GetBodyList(); body;
         body = body->GetNext()) {
        const b2Fixture* fixture = body->GetFixtureList();
        if (!fixture || !entityAs<Box3d>(entityOf(const_cast<b2Fixture&>(*fixture))))
            continue;
        const auto& shape = static_cast<const b2PolygonShape&>(*fixture->GetShape());
        Vec2 low(1e9f), high(-1e9f);
        for (int i = 0; i < shape.m_count; ++i) {
            const Vec2 corner = seenFrom(side, fromBox2d(body->GetWorldPoint(shape.m_vertices[i])));
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Vec2 centre = (low + high) / 2.0f;
        const auto sprites = spritesAt(view, {"box3d_"}, onFloor(centre));
        const std::string name =
            "cube at " + std::to_string(centre.x) + ", " + std::to_string(centre.y);
        solids.push_back({floorEdge(name + ", near side", {centre.x, low.y}, {0, -1}), sprites});
        // A little above the floor: the bottom row itself is all soft edge.
        constexpr Vec2 lift{0, 3};
        Edge left = floorEdge(name + ", left", low, {-1, 0});
        Edge right = floorEdge(name + ", right", {high.x, low.y}, {1, 0});
        left.point += lift;
        right.point += lift;
        solids.push_back({left, sprites});
        solids.push_back({right, sprites});
    }
    return solids;
}

std::vector<Solid> ballEdges(ArenaStage& stage, int side) {
    std::vector<Solid> solids;
    const MatchView& view = stage.views()[0];
    for (const Ball* ball : stage.world().balls()) {
        const Vec2 seen = seenFrom(side, ball->position());
        const float radius = ball->radius();
        // The outline of the sphere, as the camera sees it straight ahead at the ball's depth: the
        // game draws one picture everywhere, so it cannot follow the camera's stretch off the
        // middle.
        const Vec2 ahead(arenaSize / 2, seen.y);
        const Vec2 across(onFloor(seen).x - onFloor(ahead).x, 0);
        Vec2 lowest(0, 1e9f), highest(0, -1e9f), leftmost(1e9f, 0), rightmost(-1e9f, 0);
        for (int latitude = -90; latitude <= 90; latitude += 2) {
            for (int longitude = 0; longitude < 360; longitude += 2) {
                const float lat = glm::radians(static_cast<float>(latitude));
                const float lon = glm::radians(static_cast<float>(longitude));
                const glm::vec3 offset =
                    radius * glm::vec3(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                                       1 + std::sin(lat));
                const Vec2 point = ArenaCamera::project(ahead, offset) + across;
                if (point.y < lowest.y)
                    lowest = point;
                if (point.y > highest.y)
                    highest = point;
                if (point.x < leftmost.x)
                    leftmost = point;
                if (point.x > rightmost.x)
                    rightmost = point;
            }
        }
        const auto sprites = spritesAt(view, {"ball.png", "ball_"}, onFloor(seen));
        const std::string name =
            "ball at " + std::to_string(seen.x) + ", " + std::to_string(seen.y);
        solids.push_back({{name + ", bottom", lowest, {0, -1}}, sprites});
        solids.push_back({{name + ", top", highest, {0, 1}}, sprites});
        solids.push_back({{name + ", left", leftmost, {-1, 0}}, sprites});
        solids.push_back({{name + ", right", rightmost, {1, 0}}, sprites});
    }
    return solids;
}

std::vector<Solid> paddleEdges(ArenaStage& stage, int side) {
    std::vector<Solid> solids;
    const MatchView& view = stage.views()[0];
    for (int paddle = 0; paddle < sideCount; ++paddle) {
        const b2Body& body = stage.world().paddle(paddle).body();
        float radius = 0;
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            if (fixture->GetShape()->GetType() == b2Shape::e_circle && !fixture->IsSensor())
                radius = std::max(radius, fixture->GetShape()->m_radius);
        }
        const Vec2 seen = seenFrom(side, fromBox2d(body.GetPosition()));
        const auto sprites =
            spritesAt(view, {"p0_", "g0_", "g1_", "g2_", "g3_", "g4_"}, onFloor(seen));
        const std::string name = "paddle " + std::to_string(paddle);
        // Only the front of the outline is in sight: above the flanks the body hides the floor.
        for (const int degrees : {-30, -90, -150}) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const Vec2 outward(std::cos(angle), std::sin(angle));
            solids.push_back({floorEdge(name + " at " + std::to_string(degrees) + " degrees",
                                        seen + outward * radius, outward),
                              sprites});
        }
    }
    return solids;
}

constexpr float bumperRadius = 2.1893492f; // metres
constexpr float bumperOut = 0.3f;          // metres beyond the side lines

/// The outline of the bumper in a corner at `degrees` from the outward direction along the goal
/// line, which runs anticlockwise for the left corners and clockwise for the right ones.
Edge bumperEdge(bool isNear, bool isLeft, int degrees) {
    const Vec2 centre(isLeft ? -bumperOut : arenaSize + bumperOut, isNear ? 0 : arenaSize);
    const float angle = glm::radians(static_cast<float>(isLeft ? degrees : 180 - degrees));
    const Vec2 outward(std::cos(angle), std::sin(angle));
    return floorEdge(std::string(isNear ? "near " : "far ") + (isLeft ? "left" : "right") +
                         " bumper at " + std::to_string(degrees) + " degrees",
                     centre + outward * bumperRadius, outward);
}

/// The near bumpers are corner pictures of their own, since the cannons stand in them. Only the
/// outline towards the middle is in sight.
std::vector<Solid> nearBumperEdges(const MatchView& view) {
    const auto sprites = spritesAt(view, {"arena_corner_"}, std::nullopt);
    std::vector<Solid> solids;
    for (const bool isLeft : {true, false}) {
        for (const int degrees : {0, 15, 30})
            solids.push_back({bumperEdge(true, isLeft, degrees), sprites});
    }
    return solids;
}

/// The floor's picture, "arenaBack.png", in design pixels from `canvasOrigin`.
constexpr Vec2 floorCanvas{1138, 759};

/// The far bumpers are part of the floor's picture. Where their wall meets the floor the render
/// is darkest: on one side lies the lit floor, on the other the wall above its shadow.
float creaseOffset(const Image& floor, const Edge& edge) {
    constexpr float reach = 6;
    constexpr float step = 0.25f;
    const float density = static_cast<float>(floor.width()) / floorCanvas.x;
    float darkest = 1e9f;
    float offset = reach;
    for (float along = -reach; along <= reach; along += step) {
        const Vec2 point = edge.point + edge.outward * along - canvasOrigin;
        const Image::Texel texel = floor.row(static_cast<int>(
            (floorCanvas.y - point.y) * density))[static_cast<int>(point.x * density)];
        const float brightness = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
        if (brightness < darkest) {
            darkest = brightness;
            offset = along;
        }
    }
    return offset;
}

/// How far outside its goal line the brightest part of a side's lit line lies, at a point of that:
/// the middle of its brightest run, since the glow around it need not be even.
float lineOffset(Coverage& coverage, const std::vector<const Sprite*>& sprites, const Edge& edge,
                 const MatchView& view) {
    constexpr float reach = 10;
    constexpr float step = 0.25f;
    constexpr int margin = 2; // of alpha, for rounding
    const Transform toSurface = view.layer().toSurface();
    int brightest = 0;
    float first = reach;
    float last = reach;
    for (float along = -reach; along <= reach; along += step) {
        const int alpha =
            coverage.at(sprites, toSurface((edge.point + edge.outward * along) * view.scale()));
        if (alpha > brightest + margin) {
            brightest = alpha;
            first = along;
        }
        if (alpha + margin >= brightest)
            last = along;
    }
    return (first + last) / 2;
}

TEST(ArenaArt, TheCameraOfTheSolidsPutsTheFloorWhereTheGameDoes) {
    const Stage stage;
    for (int y = 0; y <= arenaSize; ++y) {
        for (int x = 0; x <= arenaSize; ++x) {
            // Modelled where it stands, a floor point has no offset.
            const Vec2 game = onFloor({x, y});
            EXPECT_THAT(ArenaCamera::project({x, y}, {}), IsNear(game.x, game.y, 0.5f))
                << x << ", " << y;
        }
    }
}

/// Seen from a side and from its opposite, with everything at rest and the cubes as laid.
class SolidsStandWhereTheyCollide : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Cubes in rows apart enough that none hides another's near side, and at every angle.
        for (float y = 3; y <= 9; y += 3) {
            for (float x = 0.75f; x <= 11.25f; x += 0.75f)
                stage.addCube({x, y}, 1);
        }
        stage.wait(2); // until they have landed
        // Balls between the rows, where they roll a little before they are seen.
        for (const Vec2 point :
             {Vec2(2.5f, 1.5f), Vec2(8.5f, 4.5f), Vec2(4, 7.5f), Vec2(10, 10.5f)})
            stage.world().spreadBall(noSide, {.position = point, .startSize = 1});
        ASSERT_TRUE(runUntil(stage, [&] {
            return std::ranges::all_of(stage.world().balls(),
                                       [](const Ball* ball) { return ball->getPosY() == 0; });
        }));
    }

    const MatchView& view() const { return stage.views()[0]; }

    ArenaStage stage{{.firstSide = GetParam()}};
    Coverage coverage;
};

TEST_P(SolidsStandWhereTheyCollide, TheirPicturesOutlineTheirBodies) {
    const int side = GetParam();
    for (const auto& solids : {cubeEdges(stage, side), ballEdges(stage, side),
                               paddleEdges(stage, side), nearBumperEdges(view())}) {
        for (const Solid& solid : solids) {
            ASSERT_THAT(solid.sprites, testing::Not(IsEmpty())) << solid.edge.what;
            EXPECT_NEAR(measure(coverage, solid.sprites, solid.edge, view()), 0, tolerance)
                << solid.edge.what;
        }
    }
}

TEST_P(SolidsStandWhereTheyCollide, TheFarBumpersMeetTheFloorOnTheirOutlines) {
    const Image floor =
        Image::decode(readFile(fs::path(Assets::defaultFolder()) / "arenaBack.png"));
    for (const bool isLeft : {true, false}) {
        for (const int degrees : {-10, -40, -70}) {
            const Edge edge = bumperEdge(false, isLeft, degrees);
            EXPECT_NEAR(creaseOffset(floor, edge), 0, tolerance) << edge.what;
        }
    }
}

TEST_P(SolidsStandWhereTheyCollide, EachSidesLightLiesOnItsGoalLine) {
    const int viewer = GetParam();
    for (int side = 0; side < sideCount; ++side) {
        const std::string name =
            "arena_side_color_" + std::to_string(side) + "_vip_" + std::to_string(viewer);
        const auto sprites = spritesAt(view(), {name}, std::nullopt, true);
        ASSERT_THAT(sprites, testing::Not(IsEmpty())) << name;
        for (const float along : {3.5f, 6.0f, 8.5f}) {
            // The line as the viewer sees it: 0 is the near one, then anticlockwise.
            const int position = relativeSide(side, viewer);
            const Vec2 points[] = {{along, 0}, {arenaSize, along}, {along, arenaSize}, {0, along}};
            const Vec2 outwards[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const Edge edge = floorEdge(name + " at " + std::to_string(along), points[position],
                                        outwards[position]);
            EXPECT_NEAR(lineOffset(coverage, sprites, edge, view()), 0, tolerance) << edge.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeenFromBothEnds, SolidsStandWhereTheyCollide,
                         testing::Values(bottomSide, topSide));

} // namespace
} // namespace quib
