/*
 * Draws small scenes on a surface of 400 by 400 and checks the pixels, the number of draw calls
 * and the list of what is shown. The fixture paints its own texture in pure colours and describes
 * its frames in a sheet, put places nodes in the middle, and sample turns the picture into four
 * rows of four letters that a test can compare at a glance. Positions count upwards from the
 * bottom while picture rows count downwards from the top, so y = 260 is found in row 140.
 */
#include "engine/Renderer.h"

#include "engine/ClipNode.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/TextLabel.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

constexpr int surfaceSide = 400;
constexpr Vec2 middle{200, 200};

/// Rows of "RGBW", or '.' for clear, each letter a square of `side` texels.
Image paintCells(const std::vector<std::string>& rows, int side) {
    Image image(static_cast<int>(rows[0].size()) * side, static_cast<int>(rows.size()) * side);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char cell = rows[y / side][x / side];
            const auto full = [cell](char channel) -> std::uint8_t {
                // White passes for every channel, so 'W' sets all three.
                return cell == channel || cell == 'W' ? 255 : 0;
            };
            if (cell != '.')
                image.row(y)[x] = {full('R'), full('G'), full('B'), 255};
        }
    return image;
}

std::string frameEntry(const std::string& name, const std::array<int, 9>& values) {
    // The order must match that of the nine values in each frameEntry call, as they are paired by
    // index.
    constexpr const char* keys[] = {"x",   "y",           "width",        "height", "left",
                                    "top", "canvasWidth", "canvasHeight", "density"};
    std::string xml = "<key>" + name + "</key><dict>";
    for (std::size_t i = 0; i < values.size(); ++i)
        xml += std::string("<key>") + keys[i] + "</key><integer>" + std::to_string(values[i]) +
               "</integer>";
    return xml + "</dict>";
}

/// "four" is a canvas of 160 by 160 whose upper-left quarter is "RG" over "BW", at twice the
/// density. "full" is all white. "ring" is large and hollow, so it is drawn in patches.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        folder.linkAssets();
        // Six by three cells of 80 texels. "four" is the left 160 by 160, and "ring" the right 240
        // by 240 with its clear cell in the middle. "full" lies 10 texels inside a white cell, so
        // smoothing at its edges meets only white.
        paintCells({"RG.WWW", "BW.W.W", "...WWW"}, 80).savePng(folder.path("test.png"));
        folder.write(
            "test.plist",
            "<plist><dict><key>texture</key><string>test.png</string><key>frames</key><dict>" +
                frameEntry("four", {0, 0, 160, 160, 0, 0, 320, 320, 2}) +
                frameEntry("full", {250, 10, 40, 40, 0, 0, 40, 40, 1}) +
                frameEntry("ring", {240, 0, 240, 240, 0, 0, 240, 240, 1}) +
                "</dict></dict></plist>");
        loadSpriteSheet("test.plist");
    }

    template <class T, class... Arguments>
    T* put(Arguments... arguments) {
        // The arguments are taken by value, so a picture that must be passed by reference needs
        // std::cref.
        T* node = Stage::root().add<T>(0, arguments...);
        node->setPosition(middle);
        return node;
    }

    static char letterOf(Image::Texel pixel) {
        const auto isPure = [](int value) { return value < 4 || value > 251; };
        if (!isPure(pixel.r) || !isPure(pixel.g) || !isPure(pixel.b))
            return '?';
        // Red counts 1, green 2 and blue 4: white gives 7, the last letter. Mixtures such as
        // yellow, 3, give '?', as does any channel that is neither nearly off nor nearly full.
        return ".RG?B??W"[(pixel.r >> 7) + (pixel.g >> 7) * 2 + (pixel.b >> 7) * 4];
    }

    /// The middles of the sixteen squares of 40 pixels around the surface's middle.
    static std::string sample(const Image& picture) {
        std::string cells;
        for (int y = 140; y < 280; y += 40, cells += ' ')
            for (int x = 140; x < 280; x += 40)
                cells += letterOf(picture.row(y)[x]);
        return cells;
    }
    std::string sample() { return sample(stage.picture()); }

    TemporaryFolder folder;
    Stage stage{{surfaceSide, surfaceSide, folder.path()}};
};

TEST_F(RendererTest, TrimmedSpritesMirrorTurnAndCutOnTheirWholeCanvas) {
    auto* sprite = put<Sprite>("four");
    EXPECT_EQ(sample(), "RG.. BW.. .... .... ");
    sprite->setFlipX(true);
    EXPECT_EQ(sample(), "..GR ..WB .... .... ");
    sprite->setFlipX(false);
    sprite->setRotation(90);
    // The turn is clockwise and goes around the middle of the canvas, so the picture moves to the
    // upper right and its left column, R over B, becomes the top row, B then R.
    EXPECT_EQ(sample(), "..BR ..WG .... .... ");
    sprite->setRotation(0);
    // The rectangle is in canvas units, not texels. It starts 40 in, at the G and W column, and
    // its right half is the empty part of the canvas. The cut piece is centred on the node again.
    sprite->setTextureRect({{40, 0}, {80, 80}});
    EXPECT_EQ(sample(), ".... .G.. .W.. .... ");
}

TEST_F(RendererTest, TintAndOpacityStayWithTheSprite) {
    auto* sprite = put<Sprite>("full");
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    sprite->add<Sprite>(0, "full")->setPosition({80, 80});
    const Image picture = stage.picture();
    const Image::Texel tinted = picture.row(200)[200];
    // On black, half opacity leaves 255 * 128 / 255 = 128 of red and about 64 of green.
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_NEAR(tinted.g, 64, 2);
    EXPECT_EQ(tinted.b, 0);
    // The child sits at 180 + 80 = 260 both ways, as its position counts from the parent's
    // lower-left corner. It stays white and opaque.
    EXPECT_EQ(letterOf(picture.row(140)[260]), 'W');
    EXPECT_EQ(Engine::get().renderer().drawCalls(), 1);
}

TEST_F(RendererTest, DrawCallsMergeOnlyWhereTheOrderCannotShow) {
    paintCells({"R"}, 40).savePng(folder.path("red.png"));
    for (const float x : {140.0f, 180.0f, 220.0f}) {
        put<Sprite>("full")->setPosition({x, 260});
        put<Sprite>(std::cref(pictureFile("red.png")))->setPosition({x, 260});
    }
    EXPECT_EQ(sample(), "RRR. .... .... .... ");
    // White and red alternate, but squares 40 apart do not overlap, so all the white ones can be
    // drawn before all the red ones.
    EXPECT_EQ(Engine::get().renderer().drawCalls(), 2);

    put<Sprite>("full")->setPosition({180, 260});
    EXPECT_EQ(sample(), "RWR. .... .... .... ");
    // This white square lies on a red one and has to come after it, which takes a third call.
    EXPECT_EQ(Engine::get().renderer().drawCalls(), 3);
}

TEST_F(RendererTest, ClipsFollowALetterboxedViewport) {
    auto* clip = Stage::root().add<ClipNode>(0, Rect{{160, 120}, {80, 120}});
    auto* sprite = clip->add<Sprite>(0, "full");
    sprite->setScale(20);
    put<Sprite>("full")->setPosition({260, 260});
    // The clip spans x from 160 to 240 and y from 120 to 240, which is the middle two columns of
    // the lower three rows. The square outside the clip node is not cut.
    EXPECT_EQ(sample(), "...W .WW. .WW. .WW. ");

    Engine::get().draw({{100, 100}, {200, 200}});
    const Image halved = Renderer::capture({{}, stage.surfaceSize()});
    std::string across;
    // At half size and 100 pixels in, the clip's edges fall on 100 + 160 / 2 = 180 and 100 + 240 /
    // 2 = 220, so 179 and 220 must stay dark.
    for (const int x : {179, 180, 219, 220})
        across += letterOf(halved.row(200)[x]);
    EXPECT_EQ(across, ".WW.");
}

TEST_F(RendererTest, ProgressUncoversClockwiseOrFromTheTop) {
    auto* dial = put<ProgressTimer>("full", ProgressTimer::Shape::radial);
    dial->setScale({4, 4});
    EXPECT_EQ(sample(), ".... .... .... .... ");
    dial->setPercentage(32);
    // 32 percent is 115 degrees clockwise from the top. The right square of the third row lies at
    // 108 degrees and is uncovered; its left neighbour at 135 is not.
    EXPECT_EQ(sample(), "..WW ..WW ...W .... ");
    dial->setPercentage(82);
    EXPECT_EQ(sample(), "..WW W.WW WWWW WWWW ");

    dial->removeFromParent();
    put<ProgressTimer>("four", ProgressTimer::Shape::barFromTop)->setPercentage(25);
    // A quarter of the canvas, 40 of its 160 units, is the first row of squares. The bar measures
    // the canvas, not the trimmed picture.
    EXPECT_EQ(sample(), "RG.. .... .... .... ");
}

TEST_F(RendererTest, TheSceneListsOnlyWhatIsDrawn) {
    auto* dial = put<ProgressTimer>("full", ProgressTimer::Shape::radial);
    put<Sprite>("no such frame");
    EXPECT_EQ(sample(), ".... .... .... .... ");
    EXPECT_TRUE(stage.scene().empty());

    dial->setPercentage(50);
    ASSERT_EQ(stage.scene().size(), 1u);
    EXPECT_EQ(stage.scene()[0].name, "full");
}

TEST_F(RendererTest, EdgesAndPatchesLeaveNoFringeOrSeam) {
    // Whatever is drawn in white on white must leave every pixel white.
    Sprite* paper = put<Sprite>("full");
    paper->setScale(20);
    auto* ring = put<Sprite>("ring");
    ring->setScale(1.37f);
    // The odd scale and the offset put the edges of the patches between pixels, where seams would
    // show.
    ring->setPosition(middle + 0.3f);
    ring->setOpacity(200);
    Image picture = stage.picture();
    for (int y = 0; y < surfaceSide; ++y)
        for (int x = 0; x < surfaceSide; ++x)
            ASSERT_EQ(letterOf(picture.row(y)[x]), 'W') << x << ", " << y;

    // On black, a gap between two patches would be darker and an overlap lighter.
    ASSERT_GT(ring->frame().patches.size(), 1u);
    paper->setVisible(false);
    picture = stage.picture();
    // Column 90 runs down the ring's left side, which reaches from about 36 to 145. With opacity
    // 200 on black it must read 200 throughout.
    for (int y = 50; y < 350; ++y)
        ASSERT_NEAR(picture.row(y)[90].g, 200, 1) << y;
    EXPECT_EQ(picture.row(200)[200].g, 0);
}

TEST_F(RendererTest, TextIsAsSharpScaledUpAsAtItsOwnSize) {
    const auto softShare = [&](float size, float scale) {
        auto* label = put<TextLabel>("HILT", "stratumno1-regular.ttf", size);
        label->setScale(scale);
        const Image picture = stage.picture();
        label->removeFromParent();
        const auto count = [&](char letter) {
            // The rows lie one after another in memory, so two row pointers span the whole
            // picture.
            return std::count_if(picture.row(0), picture.row(surfaceSide),
                                 [&](Image::Texel pixel) { return letterOf(pixel) == letter; });
        };
        return static_cast<double>(count('?')) / static_cast<double>(count('W'));
    };
    EXPECT_LT(softShare(120, 1), 0.3);
    // Both come out equally large. Letters enlarged from a small bitmap would have wider soft
    // edges and so a larger share of '?'.
    EXPECT_NEAR(softShare(20, 6), softShare(120, 1), 0.01);
}

TEST_F(RendererTest, ParticlesTurnWithTheirParentAndLeaveTheGamesGeneratorAlone) {
    Node* view = put<Node>();
    view->setRotation(90);
    auto* sparks = view->add<ParticleSystem>(
        0, "particle_1.png",
        ParticleSettings{.duration = 0.2f, .gravity = {}, .life = {1, 0}, .angle = {90, 5}});
    srand48(5);
    const long untouched = lrand48();
    // Seeding again repeats the sequence, so the next number matches only if the particles drew
    // none from it.
    srand48(5);
    sparks->restart();
    stage.wait(0.6f);
    EXPECT_EQ(lrand48(), untouched);
    // An angle of 90 points up, and the parent's clockwise turn makes that right.
    EXPECT_GT(stage.find("particle_1.png").value().box.origin.x, middle.x + 20);

    // By 1.3 seconds the last particles, born at 0.2 and living for 1, are gone.
    stage.wait(0.7f);
    EXPECT_TRUE(sparks->particles().empty());
}

} // namespace
} // namespace quib
