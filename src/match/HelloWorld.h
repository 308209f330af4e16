#pragma once

#include "core/OnBackgroundStateListener.h"
#include "engine/Layer.h"

#include <memory>
#include <vector>

namespace quib {

class BeforeGame;
class BeforeGameCountdown;
class Button;
class ContextMenu;
class LevelSettings;
class MatchViews;
class MoveJoystic;
class PhysicsWorld;
class ScoreHud;
class ScoreManager;
enum class contextMenuState;
enum class continueMode;

enum class matchState {
    beforeGame, ///< The loading screen is shown.
    countdown,
    tutorial,
    playing,
    paused,
    gameOver, ///< The result is known, and the arena plays on for a moment.
    award,
    afterGame, ///< The after-game menu is shown.
};

/// The scene of a match: it loads and owns all that takes part, and leads it from state to state.
///
/// A restart, or the step to the next level, resets the same objects in place.
class HelloWorld final : public Layer, private OnBackgroundStateListener {
public:
    /// A match as `GameState` has it set up. The sprite sheets must have been loaded.
    static Ref<Scene> scene();
    /// The match that is the running scene and has finished loading, or null.
    static HelloWorld* current();

    HelloWorld();
    ~HelloWorld() override;

    matchState state() const { return m_state; }
    /// Whether the loading screen is waiting for its tap.
    bool isStartAllowed() const { return m_state == matchState::beforeGame && m_startAllowed; }
    // These exist once the match has finished loading.
    const LevelSettings& levelSettings() const { return *m_levelSettings; }
    const ScoreManager& rules() const { return *m_rules; }
    const PhysicsWorld& world() const { return *m_world; }
    PhysicsWorld& world() { return *m_world; }

private:
    /// Drawing order.
    enum Z {
        viewZ = 1,
        joystickZ = 10,
        hudZ = 12,
        overlayZ = 13,
        loadingScreenZ = 19,
        staticLoadingZ = 33,
        pauseButtonZ = 100,
    };

    /// Seconds that the loading screen takes to type the level's instructions.
    static constexpr float typingTime = 0.75f;

    // The course of a match, in HelloWorld.cpp.
    void hideBeforeGame();
    void setViewsVisible(bool visible);
    void countdownStartAction();
    void tutoStartAction();
    void removeTutorial();
    void gameStartAction();
    void fadeInPauseButton();
    void tick(float dt);
    void onPause();
    void onResume();
    void gameOver();
    bool isWinnerHuman() const;
    void endPlay();
    void onScore();
    void cannonWinAnimation(int corner);
    void gameOverShowAfterGameScene();
    void openOverlay(contextMenuState menu, bool won);
    void closeOverlay();
    void continusCallback(continueMode mode);
    void restartCallback();
    void restartGame();
    void restartGameStepTwo();
    static void exitCallback();
    static void showBanner();

    // HelloWorldLoading.cpp
    void startLoading();
    void loadResourcesStep(int step);
    void showLoadingScreen();
    void typeInstructions();
    void createViews();
    void createHud();
    void createWorld();
    void createRules();
    void createOverlay();
    void createJoysticks();
    void createPauseButton();
    void createCountdown();
    void allowStart();

    // HelloWorldInput.cpp
    void ccTouchesBegan(std::span<const Touch> touches) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void HandleOnBackgroundNotification() override;
    bool takeKey();
    void startCallback();
    void onPauseCallback();

    matchState m_state = matchState::beforeGame;
    bool m_loaded = false;
    bool m_startAllowed = false;
    bool m_keysReady = false;

    std::unique_ptr<LevelSettings> m_levelSettings;
    std::unique_ptr<MatchViews> m_views;
    // In the tree only while they are shown.
    Node* m_staticLoading = nullptr;
    Node* m_tutorial = nullptr;
    Ref<BeforeGame> m_loadingScreen;
    Ref<ContextMenu> m_overlay;
    // In the tree for good.
    ScoreHud* m_hud = nullptr;
    PhysicsWorld* m_world = nullptr;
    ScoreManager* m_rules = nullptr;
    BeforeGameCountdown* m_countdown = nullptr;
    Button* m_pauseButton = nullptr;
    std::vector<MoveJoystic*> m_joysticks; // by player
};

} // namespace quib
