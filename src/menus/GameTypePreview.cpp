/*
 * Gives a taste of a game type: a row of cubes that break in a drawn order, or a clock that runs
 * down. The sprites are made once and reused, so startModeAnimation() first stops what is running
 * and then sets up what the type needs. Types other than these two show neither.
 */
#include "menus/GameTypePreview.h"

#include "arena/Box3d.h"
#include "arena/SpriteEffects.h"
#include "core/BoxSettings.h"
#include "core/Random.h"
#include "engine/ProgressTimer.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

/// Seconds; the screen's transition is over by then.
constexpr float startDelay = 0.45f;

constexpr Placement clockPlace{.position = {490, 450}, .scale = Vec2(0.4f)};
constexpr float clockStart = 75; // per cent
constexpr float clockTime = 2;   // seconds

struct Cube {
    int variant; ///< The angle that its pictures show it from.
    float x;
    bool mirrored;
};

// The left two are the right two mirrored, so three pictures serve five cubes.
constexpr std::array<Cube, GameTypePreview::cubeCount> cubes{{
    {2, 387, true},
    {1, 437, true},
    {0, 492, false},
    {1, 542, false},
    {2, 592, false},
}};
constexpr float cubeY = 400;
// Holds the cubes by the middle of their base, so they stand on one line whatever the height of
// their pictures.
constexpr Vec2 cubeAnchor{0.5f, 0};
constexpr float cubeScale = 0.5f;

/// The seconds at which the cubes break, from left to right.
constexpr float breakOrders[][GameTypePreview::cubeCount] = {
    {0, 0.35f, 0.7f, 1.05f, 1.4f},  // to the right
    {0.7f, 0.35f, 0, 0.35f, 0.7f},  // outwards
    {1.4f, 1.05f, 0.7f, 0.35f, 0},  // to the left
    {0, 0.35f, 0.7f, 0.35f, 0},     // inwards
    {0, 2.45f, 0.35f, 0.7f, 1.05f}, // the second one lingers
    {0, 0.35f, 2.45f, 0.7f, 1.05f}, // the middle one lingers
    {0.35f, 0, 0.7f, 0, 0.35f},     // alternating
};

/// The tiles of the cube maps whose colours the row may have.
constexpr int colorTiles[] = {20, 9, 10, 13, 17, 18, 21};

// Draws again while the result equals `last`, so that no choice comes twice running. The list
// needs at least two entries, or a repeated draw would never end.
template <class List>
int drawIndexOtherThan(int last, const List& list) {
    int index = last;
    while (index == last)
        index = randomBelow(static_cast<int>(std::size(list)));
    return index;
}

} // namespace

GameTypePreview::GameTypePreview() {
    prepareBoxes();
    prepareSurvival();
}

void GameTypePreview::prepareBoxes() {
    const UiLayout layout;
    for (std::size_t i = 0; i < cubeCount; ++i) {
        const Placement place{{cubes[i].x, cubeY}, cubeAnchor, Vec2(cubeScale)};
        m_cubes[i] = addAt<Sprite>(*this, layout.stretched(place),
                                   Box3d::firstExplosionFrame(cubes[i].variant));
        m_cubes[i]->setFlipX(cubes[i].mirrored);
    }
}

void GameTypePreview::prepareSurvival() {
    const UiLayout layout;
    m_clockBase = addAt<Sprite>(*this, layout.uniform(clockPlace), "clockBase.png");
    m_clockDial = addAt<ProgressTimer>(*this, layout.uniform(clockPlace), "clockProgress.png",
                                       ProgressTimer::Shape::radial);
}

void GameTypePreview::startModeAnimation(gameType type) {
    stop();
    m_clockBase->setVisible(type == gameType::survival);
    m_clockDial->setVisible(type == gameType::survival);
    if (type == gameType::breakoutCubes) {
        breakCubes();
    } else if (type == gameType::survival) {
        // Refills the dial at once, since the action waits 0.45 seconds and the last run may have
        // left it empty.
        m_clockDial->setPercentage(clockStart);
        m_clockDial->runAction(
            {act::delay(startDelay), act::progressFromTo(clockTime, clockStart, 0)});
    }
}

// Leaves the clock as visible as it was; startModeAnimation() decides that for each type.
void GameTypePreview::stop() {
    for (Sprite* cube : m_cubes)
        stopAndHide(*cube);
    m_clockDial->stopAllActions();
}

void GameTypePreview::breakCubes() {
    m_order = drawIndexOtherThan(m_order, breakOrders);
    m_color = drawIndexOtherThan(m_color, colorTiles);
    for (std::size_t i = 0; i < cubeCount; ++i) {
        Sprite& cube = *m_cubes[i];
        // The last explosion may have been cut short, so picture, opacity and colour are all put
        // back.
        cube.setFrame(Box3d::firstExplosionFrame(cubes[i].variant));
        cube.setOpacity(opaque);
        cube.setColor(BoxSettings::getBoxColorByTileId(colorTiles[m_color]));
        // In the outward order the middle cube breaks at 0.45 + 0 seconds, and the outermost ones
        // at 0.45 + 0.7 = 1.15.
        Box3d::playExplosion(cube, cubes[i].variant, startDelay + breakOrders[m_order][i]);
    }
}

} // namespace quib
