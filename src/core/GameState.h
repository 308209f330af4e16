#pragma once

#include "core/DeploymentSettings.h"
#include "core/GameStateResolutions.h"
#include "core/GameTypes.h"
#include "core/Sides.h"

#include <vector>

namespace quib {

class Engine;
class OnBackgroundStateListener;
class Storage;

/// The player's stored settings and progress, and the choices for the next match.
class GameState {
public:
    static GameState* GetInstance();

    const deployOptions& edition() const { return m_edition; }

    // The screen. The game layer's metrics change with `setSplitScreen`.
    ScreenMetrics gameMetrics() const;
    ScreenMetrics uiMetrics() const;
    float getRealScaleFactorX() const { return m_resolutions.getRealScaleFactorX(); }

    // The next match. None of this is stored.
    gameMode getCurrentGameMode() const { return m_gameMode; }
    void setCurrentGameMode(gameMode mode) { m_gameMode = mode; }
    gameType getCurrentGameType() const { return m_gameType; }
    void setCurrentGameType(gameType type) { m_gameType = type; }
    int getCurrentWorld() const { return m_world; }
    void setCurrentWorld(int world) { m_world = world; }
    int getCurrentLevel() const { return m_level; }
    void setCurrentLevel(int level) { m_level = level; }
    bool isSplitScreen() const { return m_splitScreen; }
    void setSplitScreen(bool split);
    /// `noSide` for a second player who is not there.
    int getPlayerControlledSide(int player) const { return m_playerSides[player]; }
    void setPlayerControlsSide(int player, int side) { m_playerSides[player] = side; }
    bool isPaddleControlledByPlayer(int side) const;
    /// Where the cubes fly to after a win, in metres.
    Vec2 getWinnerPositionById(int id) const;

    // Advertisements and hints, counted over this run. A question answered with yes starts anew.
    /// Counts a match that the player restarted, left or went on from.
    void startNewGame();
    bool isNeedToShowFullScreenAdsAfterGamePlayExit();
    bool isNeedToShowFullScreenAdsAfterNextLevelStart();
    bool isNeedToShowFullScreenAdsAfterQuibToskExit();
    /// True at most once a run.
    bool needToShowRatePrompt();
    bool canAnyPaddleBePurchasedCurrently() const;
    bool shouldPaddlesMenuBeVisited() const;
    /// Counts only while there is something to buy.
    void setPaddlesWasVisited();

    // Adventure progress. A level that is not available reads as nothing and cannot be written.
    static bool isLevelAvailable(int world, int level);
    bool isLevelOpen(int world, int level) const;
    bool isLevelSkipped(int world, int level) const;
    /// The most lives that the level was won with.
    int getLevelLifesLeft(int world, int level) const;
    /// The sum of all the level's scores.
    int getLevelScore(int world, int level) const;
    int getLastLevelOpened(int world) const;
    void setLevelOpen(int world, int level);
    void setLevelSkip(int world, int level);
    /// Keeps the better of this and the stored value.
    void setLevelLifesLefy(int world, int level, int lives);
    /// Records a score, after which the level no longer counts as skipped.
    bool setLevleScoreIsHightScore(int world, int level, int score);
    void openWorld(int world);
    /// From 0 to 3, the best.
    static int getMedalTypeForLifesLeft(int lives);
    int getAllWorldsMedal() const;
    /// The levels won, in per cent.
    int getGameProgress() const;

    // Coins and paddles.
    int getBalance() const;
    void addToBalance(int coins);
    /// Returns false, and takes nothing, if the coins do not suffice.
    bool spendBalance(int price);
    int getPlayerShip(int player) const;
    void setPlayerShip(int player, int paddleId);
    bool isShipUnlocked(int paddleId) const;
    /// Reaches the disk with the `setPlayerShip` that follows every purchase.
    void unlockShip(int paddleId);

    // Switches. They do not act on the `SoundManager`: whoever changes one tells it as well.
    bool isSoundOn() const;
    void setSoundOn(bool on);
    bool isMusicOn() const;
    void setMusicOn(bool on);
    bool isRatePageVisited() const;
    void setRatePageVisited();
    bool isTutorialPageShown() const;
    void setTutorialPageShown();

    void registerOnBackgroundListener(OnBackgroundStateListener* listener);
    void unregisterOnBackgroundListener(OnBackgroundStateListener* listener);
    /// Tells the listeners. Despite its name it runs on the return to the foreground.
    void appGoesOnBackground();

private:
    friend class Engine;

    GameState();

    void resetStorageUnlessStamped();
    void initStorageWithDeafults();
    /// The best lives of each level won, up to the first level that is closed.
    std::vector<int> livesOfLevelsWon() const;
    bool takeFullScreenAdAfter(int games);
    bool isListening(const OnBackgroundStateListener* listener) const;

    Storage& m_storage;
    deployOptions m_edition;
    GameStateResolutions m_resolutions;
    std::vector<OnBackgroundStateListener*> m_listeners;

    gameMode m_gameMode = gameMode::freeGames;
    gameType m_gameType = gameType::freeForAll;
    int m_world = 0;
    int m_level = 1;
    bool m_splitScreen = false;
    std::array<int, playerCount> m_playerSides{bottomSide, noSide};

    int m_gamesSinceFullScreenAd = 0;
    int m_gamesInThisRun = 0;
    bool m_ratePromptShown = false;
    bool m_paddlesMenuVisited = false;
};

} // namespace quib
