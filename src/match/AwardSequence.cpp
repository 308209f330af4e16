/*
 * Plays an award as a chain of timed steps, each of which schedules the next on this node: the
 * prizes one by one, the lives left, their conversion life by life, and the final addition.
 * Clearing stops this chain by stopping the node's own actions. The confetti and the hand-over run
 * on the owner instead, so they outlast a clear.
 */
#include "match/AwardSequence.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/BitmapLabel.h"
#include "match/CoinCounter.h"
#include "match/LivesDisplay.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

/// One line of text. Lengths are design units.
struct Line {
    float aboveCentre;
    float scale;
    float pitch;
};

constexpr Line titleLine{23, 0.45f, 33.75f};
constexpr Line amountLine{-80, 0.65f, 39};

/// The bitmap font draws a coin for it.
constexpr char coinGlyph = ';';

// The length of each step, in seconds.
constexpr float prizeTime = 3.25f;
constexpr float livesLeftTime = 1.15f;
constexpr float conversionTime = 0.45f;
constexpr float finalAdditionTime = 1.45f;
constexpr float handOverDelay = 1.25f;
constexpr float skipDelay = 0.25f;

// The timing within the steps, in seconds.
constexpr float titleDelay = 0.1f;
constexpr float titleLetterTime = 0.05f;
constexpr float titleReadingTime = 0.85f;
constexpr float amountLetterTime = 0.055f;
constexpr float retypeDelay = 0.075f;
constexpr float firstSaluteDelay = 0.25f;
constexpr float saluteInterval = 0.45f;

BitmapLabel* addLine(Node& parent, const Line& line) {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    const Vec2 position = ui.scaled(ui.virtualSize / 2.0f + Vec2(0, line.aboveCentre));
    return addAt<BitmapLabel>(parent, {position, anchor::centre, Vec2(ui.scale.x * line.scale)}, "",
                              bitmapFont);
}

// The text is set before the letters are spread, because the pitch applies to the letters it
// creates.
void write(BitmapLabel& label, const Line& line, std::string_view text) {
    label.setText(text);
    label.setVisible(true);
    spreadLettersByPitch(label, line.pitch, line.scale);
}

float lettersOf(const BitmapLabel& label) {
    return static_cast<float>(label.letterCount());
}

} // namespace

AwardSequence::AwardSequence(Node& owner, Cues cues, CoinCounter& coins, LivesDisplay& lives)
    : m_owner(owner), m_cues(std::move(cues)), m_coins(coins), m_lives(lives),
      m_title(addLine(*this, titleLine)), m_amount(addLine(*this, amountLine)) {}

void AwardSequence::play(const std::optional<Award>& award) {
    if (!award) {
        m_owner.runAction(act::call(m_cues.handOver));
        return;
    }
    m_award = *award;
    prizeToScoreAnimation(0);
}

void AwardSequence::skip() {
    SoundManager::GetInstance()->onClickSound();
    // Drops the rest of the chain but not a hand-over already waiting on the owner, which is how
    // the cue can come twice.
    clear();
    m_owner.runAfter(skipDelay, m_cues.handOver);
}

void AwardSequence::clear() {
    stopAllActions();
    m_title->setVisible(false);
    m_amount->setVisible(false);
}

// Calls itself through a timer until the index passes the last prize: with three prizes it runs
// for 0, 1 and 2, and at 3 goes on to the lives.
void AwardSequence::prizeToScoreAnimation(std::size_t index) {
    if (index == m_award.prizes.size()) {
        remainingLifesAnimations();
        return;
    }
    const Award::Prize& prize = m_award.prizes[index];
    const float amountDelay = typeTitle(prize.title);
    setAmount(prize.coins);
    animateShowBMfontLable(*m_amount, amountDelay, amountLetterTime);
    // The coins are counted once the amount is fully typed. A title of 10 letters gives a delay of
    // 0.5 + 0.85 = 1.35 s, and 4 letters of amount add 0.22 s, so they count at 1.57 s.
    runAfter(amountDelay + lettersOf(*m_amount) * amountLetterTime,
             [this, coins = prize.coins] { m_coins.addScore(coins); });
    // Timed from the start of this prize, not from the end of its typing, so both texts must fit
    // into prizeTime.
    runAfter(prizeTime, [this, index] { prizeToScoreAnimation(index + 1); });
}

void AwardSequence::remainingLifesAnimations() {
    typeTitle("lives left: " + std::to_string(m_award.livesLeft));
    m_amount->setVisible(false);
    saluteMedal();
    runAfter(livesLeftTime, [this] { lifeToScoreAnimation(1); });
}

void AwardSequence::lifeToScoreAnimation(int livesConverted) {
    // With no lives left this holds on the first call, and the conversion is passed over.
    if (livesConverted > m_award.livesLeft) {
        addLivesToCounter();
        return;
    }
    // Shows the running sum: 3 lives at 50 coins give 50, 100 and 150, while the lives display
    // goes to 2, 1 and 0.
    setAmount(livesConverted * m_award.coinsPerLife);
    // The coin stays, and the digits are all there well before the next life goes.
    const float digitTime = (conversionTime - retypeDelay) / (lettersOf(*m_amount) + 2);
    // An amount of 4 letters, coin included, gets 0.375 / 6 = 0.0625 s for each digit.
    animateShowBMfontLable(*m_amount, retypeDelay, digitTime, 1);
    m_lives.cashIn(m_award.livesLeft - livesConverted);
    runAfter(conversionTime, [this, livesConverted] { lifeToScoreAnimation(livesConverted + 1); });
}

void AwardSequence::addLivesToCounter() {
    // The counter gets the lives as one sum here; the steps before changed just the amount line.
    m_coins.addScore(m_award.livesLeft * m_award.coinsPerLife);
    SoundManager::GetInstance()->onTextRetyped();
    // The wait is split in two: a clear cancels the first 1.45 s, but the last 1.25 s belong to
    // the owner and run on.
    runAfter(finalAdditionTime, [this] { m_owner.runAfter(handOverDelay, m_cues.handOver); });
}

void AwardSequence::saluteMedal() {
    // One cannon for the least medal, and all four for the best.
    const int lastCorner = GameState::getMedalTypeForLifesLeft(m_award.livesLeft);
    // The bound is inclusive. Medal type 0 fires corner 0 alone; type 3 fires the four corners at
    // 0.25, 0.7, 1.15 and 1.6 s, the last while lives are already being converted.
    for (int corner = 0; corner <= lastCorner; ++corner)
        m_owner.runAfter(firstSaluteDelay + saluteInterval * static_cast<float>(corner),
                         [this, corner] { m_cues.fireConfetti(corner); });
}

float AwardSequence::typeTitle(std::string_view text) {
    write(*m_title, titleLine, text);
    animateShowBMfontLable(*m_title, titleDelay, titleLetterTime);
    SoundManager::GetInstance()->onTextRetyped();
    return lettersOf(*m_title) * titleLetterTime + titleReadingTime;
}

void AwardSequence::setAmount(int coins) {
    write(*m_amount, amountLine, coinGlyph + std::to_string(coins));
}

} // namespace quib
