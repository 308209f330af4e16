#pragma once

#include "arena/ArenaEvents.h"
#include "match/AwardSequence.h"

namespace quib {

/// The head-up display of a match: the lives, the coins that player one earns, and the award.
///
/// It belongs on an unturned layer that covers the surface.
class ScoreHud final : public Node, public ArenaEvents {
public:
    ScoreHud(Node& owner, const LevelSettings& settings, AwardSequence::Cues cues);

    LivesDisplay& lives() const { return *m_lives; }

    /// Makes ready for the match now set up.
    void restartGame();
    /// Settles the match, at the moment when it is decided.
    void prepareScoreAwardAnimation(int lives, bool won);
    void startScoreAwardAnimation() { m_awardSequence->play(m_award); }
    void skipScoreAwardAnimation() { m_awardSequence->skip(); }

    void onPlayerGoalScores(int side) override;
    void onPlayerBonusHit(int side) override;
    void onPlayerBonusPicked(int side) override;
    void onPlayerBoxDestroyed(int side) override;

private:
    void startAdventureLostScoreAnimation();
    bool isNotCoins(int side) const;
    void earn(int side, int coins);

    const LevelSettings& m_settings;
    LivesDisplay* m_lives;
    CoinCounter* m_coins;
    AwardSequence* m_awardSequence;

    bool m_earning = false;
    int m_coinsEarned = 0;
    std::optional<Award> m_award;
};

} // namespace quib
