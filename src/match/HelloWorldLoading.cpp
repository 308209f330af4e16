/*
 * Builds a match piece by piece over many frames, behind a loading screen. `startLoading` puts up
 * a still picture and starts a chain of delayed steps, each taken by `loadResourcesStep` from a
 * table. The order of the table matters, because later parts receive references to earlier ones:
 * the rules, for example, need the world, the level settings and the lives in the HUD.
 * `allowStart` finally opens the match to taps and keys, and a restart calls it again without
 * rebuilding anything.
 */
#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/SoundManager.h"
#include "engine/Menu.h"
#include "match/BeforeGame.h"
#include "match/BeforeGameCountdown.h"
#include "match/HelloWorld.h"
#include "match/ScoreHud.h"
#include "match/ScoreManager.h"
#include "match/ViewLayers.h"
#include "paddles/MoveJoystic.h"
#include "ui/ContextMenu.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

/// Seconds.
constexpr float stepInterval = 0.06f;

// In design units.
constexpr Vec2 staticLoadingCentre{480, 330};
constexpr Vec2 pauseFromTopLeft{45, -43};
constexpr float splitPauseY = 72;

} // namespace

void HelloWorld::startLoading() {
    const Placement picture{.position = staticLoadingCentre, .z = staticLoadingZ};
    // Where the loading screen will show its ring: no header is lowered into view here.
    m_staticLoading =
        addAt<Sprite>(*this, UiLayout::withoutHeader().stretched(picture), "staticLoading.png");
    // The short wait gives the still picture a chance to be drawn before the first part is built.
    runAfter(stepInterval, [this] { loadResourcesStep(0); });
}

void HelloWorld::loadResourcesStep(int step) {
    // A step without `work` is a plain wait. `duration` is the time from this step to the next,
    // not a limit on the work.
    struct Step {
        void (HelloWorld::*work)() = nullptr;
        float duration = stepInterval;
    };
    // No frame builds more than one part. The empty steps only keep the ring turning evenly.
    constexpr Step steps[] = {
        {&HelloWorld::showLoadingScreen},
        {&HelloWorld::typeInstructions, typingTime},
        {&HelloWorld::createViews},
        {},
        {},
        {},
        {},
        {},
        {},
        {&HelloWorld::createHud},
        {&HelloWorld::createWorld},
        {&HelloWorld::createRules},
        {&HelloWorld::createOverlay},
        {&HelloWorld::createJoysticks},
        {&HelloWorld::createPauseButton},
        {&HelloWorld::createCountdown},
        {&HelloWorld::allowStart},
        {},
    };
    constexpr int stepCount = std::size(steps);

    // Each of the last `sectionCount` steps advances the ring by one section. Step 0 must not be
    // among them, since it is the one that creates `m_loadingScreen`.
    if (step >= stepCount - BeforeGame::sectionCount)
        m_loadingScreen->nextLoadintSection();
    // Not called straight from the table: with its sanitizers, g++ 12 then takes the wrong entry.
    if (const auto work = steps[step].work)
        (this->*work)();
    // The last step queues nothing, which ends the chain. The 18 steps have 17 waits between them:
    // 16 * 0.06 + 0.75 = 1.71 seconds.
    if (step + 1 < stepCount)
        runAfter(steps[step].duration, [this, step] { loadResourcesStep(step + 1); });
}

void HelloWorld::showLoadingScreen() {
    GameState* state = GameState::GetInstance();
    showBanner();
    SoundManager::GetInstance()->setSoundsOn(state->isSoundOn());
    // Made this early because the instructions, the HUD, the world, the rules and the overlay all
    // read it.
    m_levelSettings = std::make_unique<LevelSettings>(state);
    m_loadingScreen = add<BeforeGame>(loadingScreenZ);
    // Goes only once the loading screen has been added, so no frame is left with neither of them.
    m_staticLoading->removeFromParent();
    m_staticLoading = nullptr;
}

void HelloWorld::typeInstructions() {
    m_loadingScreen->updateLevelInstructionsText(m_levelSettings->getLevelInstructions());
    m_loadingScreen->showLevelIntrustions(typingTime);
}

void HelloWorld::createViews() {
    const std::vector<Node*> layers = addViewLayers(*this, viewZ);
    // A split screen has two layers and a single one has just the first, in which case the second
    // view is null.
    m_views =
        std::make_unique<MatchViews>(*layers.front(), layers.size() > 1 ? layers.back() : nullptr);
    // They stay hidden until `hideBeforeGame` takes the loading screen away.
    setViewsVisible(false);
}

void HelloWorld::createHud() {
    AwardSequence::Cues cues{[this] { gameOverShowAfterGameScene(); },
                             [this](int corner) { cannonWinAnimation(corner); }};
    m_hud = add<ScoreHud>(hudZ, *this, *m_levelSettings, std::move(cues));
}

void HelloWorld::createWorld() {
    m_world = make<PhysicsWorld>(*m_views, *m_levelSettings, *m_hud).get(); // a view keeps it
}

void HelloWorld::createRules() {
    m_rules = add<ScoreManager>(hudZ, *m_world, *m_levelSettings, m_hud->lives());
}

void HelloWorld::createOverlay() {
    ContextMenu::Decisions decisions{[this] { restartCallback(); },
                                     [this](continueMode mode) { continusCallback(mode); },
                                     exitCallback};
    // Made but not added: it waits outside the tree, held by this reference, until `openOverlay`
    // shows it.
    m_overlay = make<ContextMenu>(*m_world, *m_levelSettings, *this, std::move(decisions));
}

void HelloWorld::createJoysticks() {
    const auto addJoystick = [this](e_JoystickMoveTypes type, int player) {
        // The order must match that of the views, because `tick` uses one player index for both
        // lists.
        m_joysticks.push_back(
            add<MoveJoystic>(joystickZ, type, *m_world, (*m_views)[player].viewerSide()));
    };
    if (m_views->isSplit()) {
        addJoystick(e_JoystickMoveTypes::splitPlayerOne, playerOne);
        addJoystick(e_JoystickMoveTypes::splitPlayerTwo, playerTwo);
    } else {
        addJoystick(e_JoystickMoveTypes::singleScreen, playerOne);
    }
}

void HelloWorld::createPauseButton() {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    const bool split = m_views->isSplit();
    // A split screen has the button halfway across, 72 units up. Otherwise it sits in the top left
    // corner: with a virtual height of 640 that is (45, 597).
    const Vec2 place = split ? Vec2(ui.virtualSize.x / 2, splitPauseY)
                             : Vec2(0, ui.virtualSize.y) + pauseFromTopLeft;

    m_pauseButton = addAt<Button>(
        *add<Menu>(pauseButtonZ), {ui.scaled(place), anchor::centre, Vec2(ui.scale.x)},
        "pauseButton.png", "pausePressedButton.png", [this] { onPauseCallback(); });
    m_pauseButton->setRotation(split ? -splitScreenTurn : 0);
    // Showing and enabling are separate steps: `fadeInPauseButton` brings the button into view,
    // and `gameStartAction` lets it be pressed.
    m_pauseButton->setEnabled(false);
    m_pauseButton->setVisible(false);
}

void HelloWorld::createCountdown() {
    m_countdown = add<BeforeGameCountdown>(viewZ, *m_views, *m_world, *m_rules);
}

void HelloWorld::allowStart() {
    // From here on `current` returns this match, so every part must exist by now.
    m_loaded = true;
    m_keysReady = true;
    m_startAllowed = true;
    m_loadingScreen->resourcesAreLoaded();
}

} // namespace quib
