#pragma once

#include "engine/Node.h"
#include "match/Contenders.h"

namespace quib {

class Launcher;
class LivesDisplay;
class PhysicsWorld;
class SurvivalClock;

/// The rules of a match: it keeps the cannons firing, counts the lives and finds the winner.
///
/// It belongs on an unturned layer that covers the surface, where it shows the survival clock.
class ScoreManager final : public Node {
public:
    ScoreManager(PhysicsWorld& world, const LevelSettings& settings, LivesDisplay& livesDisplay);

    /// Makes ready for the match now set up. The world must have been restarted first.
    void restartGame();
    /// Shows a side's lives, during the countdown.
    void startShowTheSideId(int side);
    void start();
    void onPause();
    void onResume();
    void tick(float dt);
    /// Stops the rules and the launches for the rest of the match.
    void theGameOver();

    bool isGameOver() const { return m_winner.has_value(); }
    /// The id of a `Contender`, or `noWinner`.
    int getWinner() const { return m_winner.value_or(noWinner); }
    /// At the moment when the match was decided. 0 without a winner.
    int getWinnerLifesLeft() const { return m_winnerLifesLeft; }

private:
    void scoresStartAnimation(int slot);
    void setScores(const PerSide<int>& conceded);
    void takeOut(const Contender& contender);
    void checkIfGameOver();
    bool isGoalReached() const;
    int calculateScoreForWinner(int winner) const;

    PhysicsWorld& m_world;
    const LevelSettings& m_settings;
    LivesDisplay& m_livesDisplay;
    Launcher* m_launcher;
    SurvivalClock* m_clock;

    gameType m_type = gameType::freeForAll;
    bool m_running = false;
    Standing m_standing;
    std::optional<int> m_winner;
    int m_winnerLifesLeft = 0;
};

} // namespace quib
