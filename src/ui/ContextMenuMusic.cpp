/*
 * Switches the music and shows its state as three bars of eight segments. Entry applies the stored
 * setting and a press flips it; both end in startMusic or stopMusic, which set the sound and then
 * the bar animation. Each stops the earlier actions on this node first, so dancing and sinking
 * never run together.
 */
#include "ui/ContextMenuMusic.h"

#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/SoundManager.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

constexpr Vec2 place{824, 604};
constexpr Vec2 firstSegment{4, 24};
constexpr Vec2 segmentPitch{25, 5};
constexpr int topLevel = 8;

/// By level: how often in four steps a dancing bar falls.
constexpr std::array<int, topLevel + 1> fallOdds{0, 0, 1, 1, 2, 2, 2, 2, 3};
constexpr int oddsBase = 4;

/// What the bars show for a moment when a screen opens with the music off.
constexpr std::array mutedPeak{5, 8, 6};

// Seconds.
constexpr float danceStep = 0.1f;
constexpr float sinkStep = 0.07f;
constexpr float mutedPeakHold = 0.35f;

} // namespace

// Clamps the level, so callers may step past either end. Level 3 shows segments 0, 1 and 2.
void ContextMenuMusic::Bar::setBarLevel(int newLevel) {
    level = std::clamp(newLevel, 0, topLevel);
    for (int segment = 0; segment < topLevel; ++segment) {
        for (Sprite* sprite : segments[segment])
            sprite->setVisible(segment < level);
    }
}

ContextMenuMusic::ContextMenuMusic() {
    auto* button = addAt<Button>(*this, UiLayout().uniform({place}), "musicBase.png",
                                 "musicBasePressed.png", [this] { musicOnOffCallback(); });
    for (std::size_t bar = 0; bar < m_bars.size(); ++bar) {
        for (int segment = 0; segment < topLevel; ++segment) {
            // The pitch is multiplied by component: bar 2, segment 3 lands at {4 + 50, 24 + 15} =
            // {54, 39}.
            const Placement at{firstSegment + segmentPitch * Vec2(bar, segment), anchor::lowerLeft};
            // Each segment exists on both button pictures, so the bars keep their level while the
            // button is held down.
            m_bars[bar].segments.push_back(
                {addAt<Sprite>(button->normalPicture(), at, "musicTick.png"),
                 addAt<Sprite>(button->pressedPicture(), at, "musicTickPressed.png")});
        }
        m_bars[bar].setBarLevel(0);
    }
}

void ContextMenuMusic::onEnterAlt() {
    if (GameState::GetInstance()->isMusicOn())
        startMusic();
    else
        mutedMusic();
}

void ContextMenuMusic::musicOnOffCallback() {
    SoundManager::GetInstance()->onClickSound();
    // The flipped value is stored before it is applied, so the setting and the sound agree from
    // here on.
    const bool on = !GameState::GetInstance()->isMusicOn();
    GameState::GetInstance()->setMusicOn(on);
    if (on)
        startMusic();
    else
        stopMusic(0);
    MyAnalyticsController::GetInstance()->setUiInteraction(on ? uiInteractionsEnum::musicOn
                                                              : uiInteractionsEnum::musicOff);
}

void ContextMenuMusic::startMusic() {
    SoundManager::GetInstance()->startMusic();
    for (Bar& bar : m_bars)
        bar.setBarLevel(0);
    stopAllActions();
    runAction(act::repeatForever({act::delay(danceStep), act::call([this] { dance(); })}));
}

// The bars sink from wherever they stand: at once after a press, or after the hold when a screen
// opens muted.
void ContextMenuMusic::stopMusic(float sinkDelay) {
    SoundManager::GetInstance()->stopMusic();
    stopAllActions();
    runAction({act::delay(sinkDelay),
               act::repeatForever({act::delay(sinkStep), act::call([this] { sink(); })})});
}

void ContextMenuMusic::mutedMusic() {
    for (std::size_t bar = 0; bar < m_bars.size(); ++bar)
        m_bars[bar].setBarLevel(mutedPeak[bar]);
    // The tallest bar, at 8, is gone after 0.35 + 8 * 0.07 = 0.91 seconds.
    stopMusic(mutedPeakHold);
}

// Every step moves a bar by one. At levels 0 and 1 it always rises, at 4 it falls in half the
// steps, and at 8 in three of four, the fourth being held by the clamp.
void ContextMenuMusic::dance() {
    for (Bar& bar : m_bars)
        bar.setBarLevel(bar.level + (randomBelow(oddsBase) < fallOdds[bar.level] ? -1 : 1));
}

void ContextMenuMusic::sink() {
    for (Bar& bar : m_bars)
        bar.setBarLevel(bar.level - 1);
    // Bars already at 0 wait for the rest; once all are empty, the endless action has to be ended
    // here.
    if (std::ranges::all_of(m_bars, [](const Bar& bar) { return bar.level == 0; }))
        stopAllActions();
}

} // namespace quib
