/*
 * Builds the loading screen once and then switches it between its states. Each view gets a still
 * of the arena and its own instruction label, while the progress ring and the prompt lie above the
 * views and exist once. The constructor ends with the same reset that a restart uses, so both
 * begin alike. From there the caller sets and types the instructions, advances the ring section by
 * section, and finally brings up the prompt.
 */
#include "match/BeforeGame.h"

#include "arena/MatchViews.h"
#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/BitmapLabel.h"
#include "engine/ProgressTimer.h"
#include "match/ViewLayers.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

enum Z { backgroundZ, viewZ, ringZ };
/// Within a view. The pieces of the arena lie between the floor and the text.
enum ViewZ { blackZ, hallZ, floorZ, textZ = 11 };

/// A frame of the arena at rest. Lengths are design units.
struct Piece {
    const char* frame;
    Vec2 position;
    // From 3 to 10, because floorZ is 2 and textZ is 11: a lower piece would sink to the floor's
    // level and a higher one reach that of the text.
    int z;
    bool mirrored = false;
};

constexpr Piece arenaPieces[] = {
    {"cannon_anim0000.png", {83, 350}, 3},       {"cannon_anim0000.png", {583, 350}, 3, true},
    {"cannon_bot_shadow.png", {-113, -30}, 8},   {"cannon_bot_shadow.png", {772, -30}, 8, true},
    {"cannon_bot_anim0000.png", {-113, -30}, 8}, {"cannon_bot_anim0000.png", {772, -30}, 8, true},
    {"arena_corner_1.png", canvasOrigin, 9},     {"arena_corner_1a.png", canvasOrigin, 5},
    {"arena_corner_0.png", canvasOrigin, 9},     {"arena_corner_0a.png", canvasOrigin, 5},
    {"arena_corner_3.png", canvasOrigin, 4},     {"arena_corner_2.png", canvasOrigin, 4},
    {"arena_frame_0.png", canvasOrigin, 10},     {"arena_frame_1a.png", canvasOrigin, 7},
    {"arena_frame_1b.png", canvasOrigin, 6},     {"arena_frame_2.png", canvasOrigin, 6},
    {"arena_frame_3a.png", canvasOrigin, 7},     {"arena_frame_3b.png", canvasOrigin, 6},
};

constexpr Placement black{{480, 320}, anchor::centre, {12, 40}, blackZ};
constexpr Placement hall{{-89, -172}, anchor::lowerLeft, {1, 3000}, hallZ};
constexpr Placement arenaFloor{canvasOrigin, anchor::lowerLeft, Vec2(1), floorZ};

constexpr Vec2 textPosition{480, 170};
constexpr float textScale = 0.35f;
constexpr float letterPitch = 26.25f;
/// The text is complete this many letters' time before the typing's time is up.
constexpr int spareLetters = 4;

constexpr Vec2 ringCentre{481, 323};
constexpr float sectionTime = 0.05f;

/// `placement` is in design units of the view.
Sprite* addPicture(Node& view, Placement placement, const SpriteFrame& frame) {
    const Vec2 scale = GameState::GetInstance()->gameMetrics().scale;
    // The placement is a copy, so scaling it leaves the shared constants in design units.
    placement.position *= scale;
    placement.scale *= scale;
    return addAt<Sprite>(view, placement, frame);
}

void addArenaStill(Node& view, bool split) {
    Sprite* floor = addPicture(view, arenaFloor, pictureFile("arenaBack.png"));
    if (split)
        cutAtMiddleLine(*floor);
    for (const Piece& piece : arenaPieces)
        addPicture(view, {piece.position, anchor::lowerLeft, Vec2(1), piece.z},
                   spriteFrame(piece.frame))
            ->setFlipX(piece.mirrored);
}

} // namespace

BeforeGame::BeforeGame() {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    addAt<Sprite>(*this, {{0, 0}, anchor::lowerLeft, ui.scaled(ui.virtualSize), backgroundZ},
                  pictureFile("loadingBack.png"));
    addViews();
    addProgressRing();
    // Has to come last, since it works on the labels, the ring and the prompt that the two calls
    // above create.
    restartGame();
}

void BeforeGame::addViews() {
    const GameState& state = *GameState::GetInstance();
    const ScreenMetrics game = state.gameMetrics();
    // Scaled here because the labels go straight to addAt, whereas addPicture scales its
    // placements itself.
    const Placement text{game.scaled(textPosition), anchor::centre, Vec2(game.scale.x * textScale),
                         textZ};

    const std::vector<Node*> views = addViewLayers(*this, viewZ);
    // Both reach over the whole screen: in the second view they would cover the first.
    addPicture(*views.front(), black, spriteFrame("pixelBlack.png"))->setColor({0, 0, 0});
    if (state.isSplitScreen())
        addPicture(*views.front(), hall, spriteFrame("fullBack.png"));
    for (Node* view : views) {
        addArenaStill(*view, state.isSplitScreen());
        m_instructions.push_back(addAt<BitmapLabel>(*view, text, "", bitmapFont));
    }
}

void BeforeGame::addProgressRing() {
    const Placement ring =
        UiLayout::withoutHeader().stretched({.position = ringCentre, .z = ringZ});
    auto* back = addAt<Sprite>(*this, ring, "loadingBack.png");
    m_progress =
        addAt<ProgressTimer>(*this, ring, "loadTickFull.png", ProgressTimer::Shape::radial);
    m_prompt = addAt<Sprite>(*this, ring, "loadingStart.png");
    // The same picture a second time: m_prompt stays steady while this one fades in and out at the
    // same place.
    m_promptPulse = addAt<Sprite>(*this, ring, "loadingStart.png");

    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    if (GameState::GetInstance()->isSplitScreen())
        for (Sprite* piece : {back, static_cast<Sprite*>(m_progress), m_prompt, m_promptPulse})
            piece->setRotation(splitScreenTurn);
}

void BeforeGame::updateLevelInstructionsText(std::string_view instructions) {
    for (BitmapLabel* label : m_instructions) {
        label->setText(instructions);
        // Must be repeated for every new text, as the spacing belongs to the letters of the old
        // one.
        spreadLettersByPitch(*label, letterPitch, textScale);
    }
}

// Types whatever text was set last, so updateLevelInstructionsText has to come first.
void BeforeGame::showLevelIntrustions(float duration) {
    for (BitmapLabel* label : m_instructions) {
        label->setVisible(true);
        // For 36 letters in 2 s, a letter takes 2 / 40 = 0.05 s and the text is complete after 1.8
        // s. The spare letters also keep the divisor above zero for an empty text.
        animateShowBMfontLable(*label, 0,
                               duration / static_cast<float>(label->letterCount() + spareLetters));
    }
    SoundManager::GetInstance()->onTextRetyped();
}

// A section is 100 / 16 = 6.25 percent: the first call goes from 0 to 6.25 and the sixteenth from
// 93.75 to 100. There is no upper bound here, so a caller may make at most sectionCount calls
// between restarts.
void BeforeGame::nextLoadintSection() {
    constexpr float percentPerSection = 100.0f / sectionCount;
    // Taken from the count and not from what the ring shows, so a call that comes before the last
    // section has filled does not lose the remainder.
    const float from = static_cast<float>(m_loadedSections++) * percentPerSection;
    m_progress->runAction(act::progressFromTo(sectionTime, from, from + percentPerSection));
}

void BeforeGame::resourcesAreLoaded() {
    m_prompt->setVisible(true);
    // Ends an earlier pulse, which restartGame hides but leaves running; otherwise two would work
    // on the same opacity.
    m_promptPulse->stopAllActions();
    m_promptPulse->setVisible(true);
    m_promptPulse->setOpacity(0);
    m_promptPulse->runAction(act::repeatForever({act::fadeIn(0.95f), act::fadeOut(0.45f)}));
}

void BeforeGame::restartGame() {
    m_prompt->setVisible(false);
    m_promptPulse->setVisible(false);
    m_loadedSections = 0;
    // Comes before the percentage is set, or a section still filling would overwrite the zero.
    m_progress->stopAllActions();
    m_progress->setPercentage(0);
    for (BitmapLabel* label : m_instructions)
        label->setVisible(false);
}

} // namespace quib
