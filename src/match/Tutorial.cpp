/*
 * Builds the whole page in its constructor: a shade, two pictures and a hand that sweeps by itself
 * through a chain of actions. needToShowGeneralTutorial() only reads whether the page has been
 * shown, and building the page does not mark it.
 */
#include "match/Tutorial.h"

#include "arena/MatchViews.h"
#include "core/GameState.h"
#include "engine/Sprite.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

enum Z { shadeZ, pictureZ, handZ };

// In design units. The pictures are as wide as the arena's canvas, which the shade covers.
constexpr Rect canvas{canvasOrigin, {1138, 760}};
constexpr float movePictureY = -92;
constexpr float hudPictureBelowTop = 43;
constexpr float handReach = 250;

// Hangs the upper picture down from its place, while the others stand on theirs.
constexpr Vec2 upperLeft{0, 1};
constexpr float shadeOpacity = 225;

/// Seconds before each sweep of the hand: it grows less insistent, and then rests.
constexpr float handRests[] = {0.5f, 1.25f, 1.5f, 1.75f, 2.0f, 2.5f};

Ref<Action> swing(Vec2 home, Vec2 reach) {
    return act::sequence(
        {act::moveTo(0.8f, home + reach), act::delay(0.25f), act::moveTo(0.5f, home)});
}

Ref<Action> handGesture(Vec2 home, Vec2 reach) {
    const Ref<Action> sweep =
        act::sequence({swing(home, reach), act::delay(0.5f), swing(home, -reach)});
    Ref<Action> gesture = act::sequence({});
    for (const float rest : handRests)
        gesture = act::sequence({gesture, act::delay(rest), sweep});
    return gesture;
}

} // namespace

bool Tutorial::needToShowGeneralTutorial() {
    const GameState& state = *GameState::GetInstance();
    return state.getCurrentGameMode() == gameMode::adventure && !state.isSplitScreen() &&
           !state.isTutorialPageShown();
}

Tutorial::Tutorial() {
    const GameState& state = *GameState::GetInstance();
    const ScreenMetrics ui = state.uiMetrics();
    const Vec2 movePlace =
        ui.scaled({canvas.origin.x, state.gameMetrics().indent.y + movePictureY});
    const Vec2 hudPlace = ui.scaled({canvas.origin.x, ui.virtualSize.y - hudPictureBelowTop});

    const Placement shade{ui.scaled(canvas.origin), anchor::lowerLeft, ui.scaled(canvas.size),
                          shadeZ};
    addAt<Sprite>(*this, shade, "tutoFullScreen.png")->setOpacity(shadeOpacity);
    addAt<Sprite>(*this, {movePlace, anchor::lowerLeft, ui.scale, pictureZ}, "tutoPaddleMove.png");
    addAt<Sprite>(*this, {hudPlace, upperLeft, ui.scale, pictureZ}, "tutoPaddleHud.png");
    // The moves go to absolute places, so the gesture's home must be the place where the hand is
    // put.
    addAt<Sprite>(*this, {movePlace, anchor::lowerLeft, ui.scale, handZ}, "tutoPaddleHand.png")
        ->runAction(handGesture(movePlace, ui.scaled({handReach, 0})));
}

} // namespace quib
