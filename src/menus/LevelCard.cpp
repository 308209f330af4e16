/*
 * Builds the texts and pictures of one adventure level's card up front, then lets update() choose
 * among them by visibility. A closed card shows its cover and title, an open one adds the gauge
 * and score instead of the cover, and a skipped one swaps the score for a notice. Progress is read
 * from GameState and not kept here, so update() has to run before the card is first seen and again
 * after progress changes.
 */
#include "menus/LevelCard.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "engine/TextLabel.h"
#include "ui/SegmentGauge.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

/// In the units of the card's picture.
struct Text {
    Vec2 corner;
    float size;
    Color color = {};
};

constexpr Text title{{13, 185}, 44};
constexpr Text scoreCaption{{13, 10}, 28, {205, 94, 34}};
constexpr Text score{{84, 1}, 62};
constexpr Text skipped{{13, 10}, 44, {255, 70, 60}};
constexpr float scoreRoom = 130;

constexpr Vec2 gaugeCorner{12, 80};
constexpr SegmentGauge::Pictures gaugePictures{"gauge_adv_back.png", "gauge_adv_d_#.png",
                                               "gauge_adv_a_#.png"};

TextLabel* addText(Node& card, const Text& style, std::string_view text) {
    auto* label =
        addAt<TextLabel>(card, {style.corner, anchor::lowerLeft}, text, textFont, style.size);
    label->setColor(style.color);
    return label;
}

} // namespace

LevelCard::LevelCard(int level)
    : m_level(level), m_closedCover(addAt<Sprite>(*this, {.anchor = anchor::lowerLeft},
                                                  "gauge_adv_back_close.png")),
      m_gauge(addAt<SegmentGauge>(*this, {gaugeCorner, anchor::lowerLeft}, gaugePictures)) {
    addText(*this, title, "LEVEL_" + std::to_string(level));
    m_scoreCaption = addText(*this, scoreCaption, "score:");
    m_score = addText(*this, score, "");
    m_skipped = addText(*this, skipped, "SKIPPED");
}

void LevelCard::update() {
    const GameState& game = *GameState::GetInstance();
    const bool isOpen = game.isLevelOpen(adventureWorld, m_level);
    const bool isSkipped = game.isLevelSkipped(adventureWorld, m_level);

    m_closedCover->setVisible(!isOpen);
    m_gauge->setVisible(isOpen);
    m_gauge->setGaugeValue(game.getLevelLifesLeft(adventureWorld, m_level));
    m_skipped->setVisible(isOpen && isSkipped);
    m_scoreCaption->setVisible(isOpen && !isSkipped);
    m_score->setVisible(isOpen && !isSkipped);
    // The text goes in first, since the scale is worked out from its new width: 260 units give 130
    // / 260 = 0.5, while 100 units would give 1.3 and are held at 1.
    m_score->setText(std::to_string(game.getLevelScore(adventureWorld, m_level)));
    // Every win adds to the score, which in time outgrows the card.
    m_score->setScale(std::min(1.0f, scoreRoom / m_score->contentSize().x));
}

} // namespace quib
