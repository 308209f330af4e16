/*
 * Keeps a plate and a row of thirty ticks for each of four slots, and shows changes of lives by
 * fades and blinks. The constructor makes all the sprites once; reset() hides them and places
 * those that the layout table names for the game type. Then incrementPlayerLifes() counts the
 * ticks in, and setPlayerLifes() compares each new count with livesShown to find the ticks that
 * change.
 */
#include "match/LivesDisplay.h"

#include "core/GameState.h"
#include "engine/Sprite.h"
#include "match/ViewLayers.h"

#include <algorithm>
#include <string>

namespace quib {
namespace {

enum Z { plateZ, tickZ, flashZ };

/// Where a game type shows a slot, in design units.
struct SlotLayout {
    gameType type;
    int slot;
    const char* plateFrame;
    float plateAnchorX; ///< Puts the plate's first life where the ticks begin.
    float x;            ///< On a single screen, along the top.
    // In split screen, up the middle line.
    float fourteenths; ///< Of the screen's height.
    float lift;
};

constexpr float sidePlate = 0.5f;
constexpr float teamPlate = 0.2208f;

// A type has one row for each slot it uses, and a slot without a row stays hidden: a duel fills
// slots 0 and 2 and leaves 1 and 3 dark.
constexpr SlotLayout layouts[] = {
    {gameType::breakoutCubes, 0, "scoreBack0.png", sidePlate, 480, 14, -27},
    {gameType::survival, 0, "scoreBack0.png", sidePlate, 480, 14, -27},
    {gameType::duel, 0, "scoreBack0.png", sidePlate, 374, 4.5f, 15},
    {gameType::duel, 2, "scoreBack2.png", sidePlate, 592, 9.5f, -45},
    {gameType::freeForAll, 0, "scoreBack0.png", sidePlate, 276, 4.5f, 0},
    {gameType::freeForAll, 1, "scoreBack1.png", sidePlate, 414, 7, 0},
    {gameType::freeForAll, 2, "scoreBack2.png", sidePlate, 552, 9.5f, 0},
    {gameType::freeForAll, 3, "scoreBack3.png", sidePlate, 690, 12, 0},
    {gameType::teamsMatch, 0, "scoreBack0team2.png", teamPlate, 310, 4.5f, -15},
    {gameType::teamsMatch, 2, "scoreBack2team2.png", teamPlate, 560, 9.5f, -15},
    {gameType::oneAgainstAll, 0, "scoreBack0.png", sidePlate, 320, 4.5f, 0},
    {gameType::oneAgainstAll, 2, "scoreBack2team3.png", teamPlate, 485, 9.5f, -90},
};

constexpr float belowScreenTop = 27;
constexpr float tickPitch = 9;
constexpr float dimOpacity = 75;

// In seconds.
constexpr float firstTickDelay = 0.5f;
constexpr float tickInterval = 0.035f;

// Gives the first tick's place in design units, before scaling. In split screen with a height of
// 700, a duel's slot 0 comes to 700 / 14 * 4.5 + 15 = 240.
Vec2 placeOf(const SlotLayout& layout, const ScreenMetrics& ui, bool split) {
    const float height = ui.virtualSize.y;
    if (split)
        return {ui.indent.x + designSize.x / 2, height / 14 * layout.fourteenths + layout.lift};
    return {ui.indent.x + layout.x, height - belowScreenTop};
}

std::string numberedFrame(const char* stem, int slot) {
    return stem + std::to_string(slot) + ".png";
}

/// Ends whatever a tick is doing, so that no earlier blink has the last word.
void settle(Node& tick, bool shown) {
    tick.stopAllActions();
    tick.setOpacity(opaque);
    tick.setVisible(shown);
}

// Takes 0.05 + 0.45 = 0.5 seconds, so a plate is fully lit when its first tick appears after
// firstTickDelay.
Ref<Action> plateFade(float opacity) {
    return act::sequence({act::delay(0.05f), act::fadeTo(0.45f, opacity)});
}

// The tick has just been hidden by settle(), so it must be shown again to blink. The fades add up
// to 0.55 seconds, which is the wait in setPlayerOutOfGame() before the plate dims.
void blinkOut(Node& tick) {
    tick.setVisible(true);
    tick.runAction({act::fadeOut(0.15f), act::fadeIn(0.13f), act::fadeOut(0.11f),
                    act::fadeIn(0.09f), act::fadeOut(0.07f), act::hide()});
}

void blinkIn(Node& tick) {
    tick.setOpacity(0);
    tick.runAction({act::fadeIn(0.15f), act::fadeOut(0.13f), act::fadeIn(0.11f),
                    act::fadeOut(0.09f), act::fadeIn(0.07f)});
}

} // namespace

LivesDisplay::LivesDisplay() {
    const GameState& state = *GameState::GetInstance();
    // The scale along the row, or a stretched screen would run the plates into each other.
    const Vec2 scale = state.uiMetrics().scale;
    const auto addSprite = [&](Z z, const std::string& frame) {
        auto* sprite = add<Sprite>(z, frame);
        sprite->setScale(state.isSplitScreen() ? scale.y : scale.x);
        sprite->setRotation(state.isSplitScreen() ? splitScreenTurn : 0);
        return sprite;
    };

    for (int slot = 0; slot < sideCount; ++slot) {
        m_slots[slot].plate = addSprite(plateZ, numberedFrame("scoreBack", slot));
        for (Sprite*& tick : m_slots[slot].ticks)
            tick = addSprite(tickZ, numberedFrame("scoreTick", slot));
    }
    m_flash = addSprite(flashZ, numberedFrame("scoreTick", bottomSide));
}

void LivesDisplay::reset(gameType type) {
    for (const Ref<Node>& sprite : children())
        settle(*sprite, false);

    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    const bool split = GameState::GetInstance()->isSplitScreen();
    for (const SlotLayout& layout : layouts) {
        if (layout.type != type)
            continue;
        Slot& slot = m_slots[layout.slot];
        Vec2 place = placeOf(layout, ui, split);
        slot.livesShown = 0;
        slot.plate->setFrame(layout.plateFrame);
        slot.plate->setAnchor({layout.plateAnchorX, anchor::centre.y});
        slot.plate->setPosition(ui.scaled(place));
        // Hidden through opacity alone, so that a later fade is enough to bring the plate up.
        slot.plate->setOpacity(0);
        slot.plate->setVisible(true);
        for (Sprite* tick : slot.ticks) {
            tick->setPosition(ui.scaled(place));
            (split ? place.y : place.x) += tickPitch;
        }
    }
}

void LivesDisplay::beforeGameGone() {
    for (const Slot& slot : m_slots)
        slot.plate->runAction(plateFade(dimOpacity));
}

void LivesDisplay::incrementPlayerLifes(int slot, int lives) {
    Slot& shown = m_slots[slot];
    shown.plate->runAction(plateFade(opaque));
    // Set at once, ahead of the ticks, so that a life lost during the count is measured against
    // the full number. settle() then cancels the shows still pending for the ticks put out.
    shown.livesShown = std::clamp(lives, 0, maxTicks);
    for (int i = 0; i < shown.livesShown; ++i)
        shown.ticks[i]->runAction(
            {act::delay(firstTickDelay + tickInterval * static_cast<float>(i)), act::show()});
}

// An unchanged count does nothing, so a blink runs on undisturbed when this is called in every
// frame. Counts are clamped first, so going from 32 to 31 lives changes nothing on show.
void LivesDisplay::setPlayerLifes(int slot, int lives) {
    Slot& shown = m_slots[slot];
    const int now = std::clamp(lives, 0, maxTicks);
    const int before = std::exchange(shown.livesShown, now);
    if (now < before) {
        // From 5 to 3 lives, ticks 3 and 4 go out and only tick 3 blinks. The loop runs to the end
        // of the row, to end blinks left over on higher ticks too.
        for (int i = now; i < maxTicks; ++i)
            settle(*shown.ticks[i], false);
        blinkOut(*shown.ticks[now]);
    } else if (now > before) {
        for (int i = before; i < now; ++i)
            settle(*shown.ticks[i], true);
        blinkIn(*shown.ticks[now - 1]);
    }
}

void LivesDisplay::setPlayerOutOfGame(int slot) {
    m_slots[slot].plate->runAction({act::delay(0.55f), act::fadeTo(1.0f, dimOpacity)});
}

void LivesDisplay::cashIn(int life) {
    if (life >= maxTicks)
        return;
    constexpr float flareTime = 0.15f;
    constexpr float fadeTime = 0.2f;

    Sprite& tick = *m_slots[bottomSide].ticks[life];
    tick.runAction({act::delay(flareTime), act::fadeOut(fadeTime), act::hide()});
    // Ends a flash still running at another tick, since all ticks share this one. It fades in over
    // the lit tick, then both fade out together.
    settle(*m_flash, true);
    m_flash->setPosition(tick.position());
    m_flash->setOpacity(0);
    m_flash->runAction({act::fadeIn(flareTime), act::fadeOut(fadeTime), act::hide()});
}

} // namespace quib
