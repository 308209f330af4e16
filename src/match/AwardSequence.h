#pragma once

#include "engine/Node.h"
#include "match/Award.h"

namespace quib {

class BitmapLabel;
class CoinCounter;
class LivesDisplay;

/// Plays an award back: it types out each prize, turns the lives into coins, and counts them up.
class AwardSequence final : public Node {
public:
    /// Each runs as an action of the owner, which can drop those pending by stopping its actions.
    struct Cues {
        std::function<void()> handOver; ///< The show is over. A skip may ask for it again.
        std::function<void(int corner)> fireConfetti;
    };

    AwardSequence(Node& owner, Cues cues, CoinCounter& coins, LivesDisplay& lives);

    /// Hands over at once where there is no award.
    void play(const std::optional<Award>& award);
    void skip();
    /// Stops the show and hides its texts.
    void clear();

private:
    void prizeToScoreAnimation(std::size_t index);
    void remainingLifesAnimations();
    void lifeToScoreAnimation(int livesConverted);
    void addLivesToCounter();
    void saluteMedal();
    /// Returns the seconds until the title has had time to be read.
    float typeTitle(std::string_view text);
    void setAmount(int coins);

    Node& m_owner;
    Cues m_cues;
    CoinCounter& m_coins;
    LivesDisplay& m_lives;
    BitmapLabel* m_title = nullptr;
    BitmapLabel* m_amount = nullptr;
    Award m_award;
};

} // namespace quib
