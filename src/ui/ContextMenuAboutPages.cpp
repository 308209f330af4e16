/*
 * Fills the help carousel with five pages: title, rules, bonuses, obstacles and credits. Constant
 * tables hold the texts and placements, and the fill functions turn them into labels, sprites and
 * one button added under a page's node. Control starts in addPages, which makes a page, hides its
 * picture and passes it to a fill function. Nothing is kept in the class here except what the
 * carousel holds, so the content depends on the tables and the order of the calls.
 */
#include "bridge/HostCalls.h"
#include "core/Fonts.h"
#include "core/SoundManager.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "ui/Carousel.h"
#include "ui/ContextMenuAbout.h"

#include <span>

// Positions count from the lower-left corner of a page's picture, and reach well beyond it.

namespace quib {
namespace {

constexpr std::string_view titleText = "QUIB TOSK\n\nPowered by:\nSDL2 and Box2D\n\nversion: 1.0.8";
constexpr std::string_view creditsText = "Programming:  Quib Tosk team\n\n"
                                         "Graphics:  Quib Tosk team\n\n"
                                         "Sounds:  Quib Tosk team\n\n"
                                         "Music:  Quib Tosk team";
constexpr std::string_view musicAddress = "https://example.org/quib-tosk/music";
constexpr std::string_view dragText = "Drag the paddle left and right to protect\n"
                                      "your edge from the balls. Every passed\n"
                                      "through ball will reduce number of lives";
constexpr std::string_view featureText = "If your paddle has extra feature you can\n"
                                         "activate it by pressing the button or by\n"
                                         "making second tap while dragging paddle";

// One font size serves all the labels here and the placements scale it: a paragraph at 0.7 comes
// to 26.6, a cell caption at 0.55 to 20.9.
constexpr float textSize = 38;
// Hangs a heading from its position, so that a change of text or scale grows it downwards and
// evenly to both sides.
constexpr Vec2 topCentre{0.5f, 1};
constexpr Vec2 lowerRight{1, 0};

constexpr Placement title{.position = {211, 115}, .scale = Vec2(0.9f), .z = 1};
constexpr Placement credits{.position = {211, 115}, .scale = Vec2(0.8f), .z = 1};
constexpr Placement musicButton{.position = {405, 23}}; // just clear of the last line
constexpr int musicMenuZ = 2;

// How to play.
constexpr Placement rulesHeading{{211, 253}, topCentre, Vec2(0.9f), 1};
// Anchored by the middle of its left edge, while the second paragraph is anchored by its right
// edge, so each keeps to its own side of the page.
constexpr Placement dragParagraph{{-80, 125}, {0, 0.5f}, Vec2(0.7f), 1};
constexpr Placement featureParagraph{{495, 5}, {1, 0.5f}, Vec2(0.7f), 1};
// In the label's own units, before its scale: at 0.7 the box takes 490 by 140 of the page.
constexpr Vec2 paragraphBox{700, 200};
constexpr Placement livesPlate{.position = {370, 110}, .anchor = anchor::lowerLeft, .z = 2};
constexpr Placement livesTicks{
    .position = livesPlate.position, .anchor = anchor::lowerLeft, .z = 3};
constexpr int livesShown = 8;
// The first tick stands at the plate's own corner, x 370, and the eighth at 370 + 7 * 9 = 433.
constexpr float lifePitch = 9;
constexpr Placement featureButton{{-80, -20}, anchor::lowerLeft, Vec2(0.45f), 2};

// The two pages of bonuses.
constexpr Placement cellsHeading{{211, 225}, topCentre, Vec2(0.9f), 1};
constexpr Vec2 cellPictureScale{0.4f};
constexpr Vec2 cellCaptionOffset{70, 30};
constexpr Vec2 cellCaptionScale{0.55f};

// A cell's layers: every plate lies under every icon, and a badge over its neighbours' icons.
constexpr int plateZ = 1;
constexpr int iconZ = 2;
constexpr int badgeZ = 3;

// One entry of a grid. The views point at string literals, which lets the tables be constants.
struct Cell {
    Vec2 corner; ///< The lower right one of its pictures.
    std::string_view caption;
    std::string_view icon;
    std::string_view badge = {};
    int iconLayer = iconZ; ///< Raised where the icon makes one picture with its badge.
};

// Two rows of three, with columns 224 apart and rows 90 apart. The array size must match the
// entries: a larger number would add blank cells.
constexpr std::array<Cell, 6> bonuses{{
    {{-40, 110}, "EXTRA\nLIFE", "lifeBonus1.png"},
    {{184, 110}, "EXTRA\nENERGY", "impulseBonus1.png"},
    {{408, 110}, "CUBES\nEXPLOSION", "bonusBoxesExplode.png", "bonusMultiplier2.png"},
    {{-40, 20}, "COINS", "bonusExtraCoins.png"},
    {{184, 20}, "WALL\nPROTECT", "protectBonus1.png"},
    {{408, 20}, "FROZEN\nENEMIES", "bonusFrozenEnemies.png"},
}};

// Three cells above two. The lower row is shifted by half a column, 112, which centres it: -40 +
// 112 = 72 and 184 + 112 = 296.
constexpr std::array<Cell, 5> obstacles{{
    {{-40, 110}, "FAST\nBALL", "bonusSpeedUp1.png"},
    {{184, 110}, "BALL\nJUMP", "bonusJumper1.png"},
    {{408, 110}, "BARRIER", "bonusBumper1.png"},
    {{72, 20}, "SPREAD\nOPPOSITE", "bonusSplit2.png"},
    {{296, 20}, "SPREAD\nFORWARD", "bonusSplit1.png", "bonusMultiplier2.png", badgeZ},
}};

// Returns the label so that a paragraph can go on to set its box; other callers ignore it.
TextLabel& addText(Node& page, const Placement& placement, std::string_view text,
                   TextAlignment alignment = TextAlignment::centre) {
    return *addAt<TextLabel>(page, placement, text, textFont, textSize, alignment);
}

void downloadMusicCallback() {
    SoundManager::GetInstance()->onClickShortSound();
    openURL_tonk_2(musicAddress);
}

void fillCredits(Node& page) {
    addText(page, credits, creditsText);
    // The button sits in a Menu of its own, one layer above the text.
    addAt<Button>(*page.add<Menu>(musicMenuZ), musicButton, "cntSmallMore.png",
                  "cntSmallPressedMore.png", downloadMusicCallback);
}

// Takes a span because the two tables differ in length. For a corner at {-40, 110} the pictures
// end there on the right, and the caption is centred at {30, 140}.
void fillCells(Node& page, std::string_view heading, std::span<const Cell> cells) {
    addText(page, cellsHeading, heading);
    for (const Cell& cell : cells) {
        // Plate, icon and badge share corner, anchor and scale and differ only in layer, so they
        // stay aligned when a cell is moved.
        const auto picture = [&cell](int z) {
            return Placement{cell.corner, lowerRight, cellPictureScale, z};
        };
        addAt<Sprite>(page, picture(plateZ), "takeBonusBack.png");
        addAt<Sprite>(page, picture(cell.iconLayer), cell.icon);
        // An empty name means no badge; without this test a sprite would be requested with no
        // frame name.
        if (!cell.badge.empty())
            addAt<Sprite>(page, picture(badgeZ), cell.badge);
        // Captions share the badges' layer, so the icon of a neighbouring cell cannot cover them.
        addText(
            page,
            {.position = cell.corner + cellCaptionOffset, .scale = cellCaptionScale, .z = badgeZ},
            cell.caption);
    }
}

void fillRules(Node& page) {
    addText(page, rulesHeading, "How to play:");
    addText(page, dragParagraph, dragText, TextAlignment::left).setBox(paragraphBox);
    addAt<Sprite>(page, livesPlate, "scoreBack0.png");
    // A copy, because the loop moves it along while the constant keeps the starting point.
    Placement tick = livesTicks;
    for (int life = 0; life < livesShown; ++life) {
        addAt<Sprite>(page, tick, "scoreTick0.png");
        tick.position.x += lifePitch;
    }

    addText(page, featureParagraph, featureText, TextAlignment::right).setBox(paragraphBox);
    addAt<Sprite>(page, featureButton, "energyButtonOn.png");
}

} // namespace

void ContextMenuAbout::addPages() {
    // Each call appends one page, so it must be called once for each page and in page order.
    const auto newPage = [this]() -> Node& {
        Node& page = m_carousel->addItem("mMenuTypeAdventure.png");
        page.setOpacity(0); // the picture only gives the page its size
        return page;
    };
    // From the bottom up, so the last page to be read comes first.
    fillCredits(newPage());
    fillCells(newPage(), "Beware of obstacles:", obstacles);
    fillCells(newPage(), "Collect bonuses:", bonuses);
    fillRules(newPage());
    addText(newPage(), title, titleText);
}

} // namespace quib
