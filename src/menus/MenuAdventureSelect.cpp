/*
 * Offers the levels as carousel cards and turns a chosen card into one of three reports to the
 * owner: start, locked or announcement. The START button and the carousel's own event both end in
 * confirm(), which asks GameState afresh whether the level is open. Entering refreshes the cards
 * before the carousel opens, and leaving switches off the button and closes the carousel.
 */
#include "menus/MenuAdventureSelect.h"

#include "core/GameState.h"
#include "engine/Menu.h"
#include "menus/LevelCard.h"
#include "menus/MatchPanelParts.h"
#include "ui/Carousel.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr Heading heading{
    .text = "ADVENTURE", .textY = 478, .plateBottom = 462, .plateScaleY = 0.6f};
constexpr std::string_view cardFrame = "levelItemBack.png";
constexpr float cardSpacing = 232;
constexpr float cardFalloff = 1100;
// Items count from 0 and levels from 1, so the levels take indices 0 to levelCount - 1 and the
// announcement takes the next one.
constexpr int announcementIndex = levelCount;

} // namespace

MenuAdventureSelect::MenuAdventureSelect(Node& owner, std::function<void(int)> onStart,
                                         std::function<void()> onLocked,
                                         std::function<void()> onAnnouncement)
    : m_onStart(owner, std::move(onStart)), m_onLocked(owner, std::move(onLocked)),
      m_onAnnouncement(owner, std::move(onAnnouncement)) {
    m_startButton = addStartButton(*add<Menu>(0), [this] { onAdventureStartItemCallback(); });

    m_carousel = add<Carousel>(0, Carousel::row(cardSpacing, cardFalloff),
                               Carousel::Events{[this](int index) { confirm(index); }});
    for (int level = 1; level <= levelCount; ++level)
        m_cards.push_back(m_carousel->addItem(cardFrame).add<LevelCard>(0, level));
    addAt<Sprite>(m_carousel->addItem(cardFrame), {.anchor = anchor::lowerLeft},
                  "newLevelsPromo.png");
    m_carousel->addGap();

    addHeading(*this, heading);
}

void MenuAdventureSelect::onEnterAlt() {
    updateLevelsValues();
    m_startButton->setEnabled(true);
    // Turns a level into an item index: if level 3 was opened last, item 2 is shown.
    m_carousel->open(GameState::GetInstance()->getLastLevelOpened(adventureWorld) - 1);
}

void MenuAdventureSelect::onExitAlt() {
    m_startButton->setEnabled(false);
    m_carousel->close();
}

void MenuAdventureSelect::setMenuEnabled(bool enabled) {
    // Hides the button without touching its enabled state, which onEnterAlt() and onExitAlt() set.
    m_startButton->setVisible(enabled);
    m_carousel->setEnabled(enabled);
}

void MenuAdventureSelect::updateLevelsValues() {
    for (LevelCard* card : m_cards)
        card->update();
}

void MenuAdventureSelect::onAdventureStartItemCallback() const {
    confirm(m_carousel->selectedIndex());
}

void MenuAdventureSelect::confirm(int index) const {
    const int level = index + 1;
    // The announcement is sorted out first, because its level would be levelCount + 1, for which
    // there is no level card.
    if (index == announcementIndex)
        m_onAnnouncement();
    else if (GameState::GetInstance()->isLevelOpen(adventureWorld, level))
        m_onStart(level);
    else
        m_onLocked();
}

} // namespace quib
