/*
 * Shows one card for each paddle on a carousel and reports the chosen one to the owner. The
 * constructor builds the cards once; before an entry, forPlayerId names the player and asks for
 * the slide-in, and the entry then refreshes the lock marks and places the carousel. The SELECT
 * button and the carousel both end in onPaddleConfirmedCallback, which reports locked paddles too
 * and leaves it to the owner to apply or sell them. A paddle's id is also its index in the
 * carousel and in m_cards.
 */
#include "ui/ContextMenuPaddles.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/PaddlesSettings.h"
#include "engine/BitmapLabel.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "ui/CaptionButton.h"
#include "ui/Carousel.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr float cardSpacing = 360;
constexpr float cardFalloff = 1800;
constexpr float entranceTime = 0.4f; // seconds

// The heading.
constexpr Placement headingPlate{{480, 462}, {0.5f, 0}, {0.75f, 0.65f}, 10};
constexpr Placement titleAlone{.position = {480, 483}, .scale = Vec2(0.28f), .z = 11};
// Twenty higher than the title alone, which makes room for the player's name below.
constexpr Vec2 titleAboveName{480, 503};
constexpr float titleWidth = 260;
constexpr Placement playerName{.position = {480, 463}, .scale = Vec2(0.3f), .z = 11};
constexpr float playerNameWidth = 155;

// A card, in the units of its picture.
constexpr Placement namePlate{.position = {198, 212}, .z = 1};
constexpr Placement name{.position = {198, 205}, .scale = Vec2(0.9f), .z = 1};
constexpr float nameSize = 38;
constexpr Placement description{{200, -20}, anchor::lowerLeft, Vec2(0.7f), 1};
constexpr float descriptionSize = 32;
constexpr Vec2 descriptionBox{400, 240};
constexpr Placement body{.position = {90, 90}, .scale = Vec2(0.5f), .z = 1};
// Same place and scale as the body, so the layers drawn over one another line up exactly.
constexpr Placement colours{.position = body.position, .scale = body.scale, .z = 2};
constexpr Placement highlight{.position = body.position, .scale = body.scale, .z = 3};
constexpr Placement price{{50, 162}, {0, 0.5f}, Vec2(0.8f), 1};
constexpr float priceSize = 36;
// The price starts at its position and runs right. An anchor of 1.05 puts the coin to the left of
// that point, with a gap of a twentieth of its width.
constexpr Placement coin{price.position, {1.05f, 0.5f}, Vec2(0.3f), 2};
constexpr Placement padlock{.position = {365, 203}, .scale = Vec2(0.6f), .z = 2};

// The flash of the centred paddle, in seconds.
constexpr float highlightDelay = 0.3f;
constexpr float highlightRise = 0.15f;
constexpr float highlightHold = 0.15f;
constexpr float highlightFade = 0.35f;

} // namespace

ContextMenuPaddles::ContextMenuPaddles(Node& owner, std::function<void(int, int)> onChosen,
                                       std::function<void()> onCancel)
    : m_onChosen(owner, std::move(onChosen)), m_buttons(add<Menu>(0)) {
    const OwnerCallback<> onPaddleCanceledCallback(owner, std::move(onCancel));
    // The button is made before the carousel, so the lambda reads m_carousel when pressed and does
    // not capture its value now.
    m_buttons->add<CaptionButton>(
        0, CaptionButton::Style::positive, "SELECT", CaptionButton::rightAnswer,
        [this] { onPaddleConfirmedCallback(m_carousel->selectedIndex()); });
    m_buttons->add<CaptionButton>(0, CaptionButton::Style::negative, "CANCEL",
                                  CaptionButton::leftAnswer, onPaddleCanceledCallback);

    m_carousel = add<Carousel>(
        0, Carousel::row(cardSpacing, cardFalloff),
        Carousel::Events{.confirmed = [this](int paddle) { onPaddleConfirmedCallback(paddle); },
                         .scrollEnded = [this](int paddle) { glowPaddleItemIndex(paddle); }});
    // Cards must be added in id order, because the carousel's indices are used as paddle ids.
    for (int paddle = 0; paddle < paddleKindCount; ++paddle)
        addCard(paddle);
    addHeading();
}

void ContextMenuPaddles::addHeading() {
    const UiLayout layout;
    addAt<Sprite>(*this, layout.stretched(headingPlate), "staticLoadingBack.png");
    m_title = addAt<BitmapLabel>(*this, layout.uniform(titleAlone), "CHOOSE PADDLE", bitmapFont);
    locateBMfontLable(*m_title, titleWidth, titleAlone.scale.x);
    m_playerName = addAt<BitmapLabel>(*this, layout.uniform(playerName), "", bitmapFont);
}

// Text and portraits go under the carousel's item, so they move with the card. Only the parts that
// change later are kept in m_cards: the highlights and the price tag.
void ContextMenuPaddles::addCard(int paddle) {
    using enum PaddleFrameSet;
    const shipParameters ship = PaddlesSettings::getShipParameters(paddle);
    Node& item = m_carousel->addItem("paddleItemBack.png");
    const auto addPortrait = [&](const Placement& placement, PaddleFrameSet set) {
        return addAt<Sprite>(item, placement, ship.frameName(set, PaddleViewKind::own));
    };

    addAt<Sprite>(item, namePlate, "labelGlowBack.png");
    addAt<TextLabel>(item, name, ship.title, textFont, nameSize);
    addAt<TextLabel>(item, description, ship.description, textFont, descriptionSize,
                     TextAlignment::left)
        ->setBox(descriptionBox);
    addPortrait(body, bodyFront);
    addPortrait(body, bodyBack);

    // The reference holds until m_cards grows again, which does not happen within this call.
    Card& card = m_cards.emplace_back();
    for (const PaddleFrameSet set : {highlightFront, highlightBack}) {
        // Each highlight frame is added twice: a steady copy that gives the colours, and a
        // transparent one above it that only the flash brings up.
        addPortrait(colours, set);
        card.highlights.push_back(addPortrait(highlight, set));
        card.highlights.back()->setOpacity(0);
    }
    // Price, coin and padlock are kept together because they appear and vanish as one.
    card.priceTag = {
        addAt<TextLabel>(item, price, std::to_string(ship.price) + ' ', textFont, priceSize),
        addAt<Sprite>(item, coin, "coinsCoin.png"), addAt<Sprite>(item, padlock, "lock.png")};
}

// Prepares the next entry: the slide-in flag holds for that entry only, and the heading makes room
// for a name in split screen.
void ContextMenuPaddles::forPlayerId(int player) {
    m_player = player;
    m_slidesIn = true;

    const bool split = GameState::GetInstance()->isSplitScreen();
    m_title->setPosition(UiLayout().point(split ? titleAboveName : titleAlone.position));
    m_playerName->setVisible(split);
    m_playerName->setText(player == playerOne ? "Player 1" : "Player 2");
    locateBMfontLable(*m_playerName, playerNameWidth, playerName.scale.x);
}

void ContextMenuPaddles::onEnterAlt() {
    // Done on every entry, since a purchase may have unlocked a paddle since the last one.
    updatePaddleStatesOnEnter();
    // Reads the flag and clears it in one step, so an entry without a new forPlayerId() stays at
    // the centred card.
    if (std::exchange(m_slidesIn, false)) {
        const int paddle = GameState::GetInstance()->getPlayerShip(m_player);
        // Opens one card early to have a way to slide: paddle 3 starts at 2 and arrives in 0.4
        // seconds. For paddle 0 the carousel is asked to open at -1.
        m_carousel->open(paddle - 1);
        m_carousel->scrollToIndex(paddle, entranceTime);
    } else {
        m_carousel->open(m_carousel->centredIndex());
        // Nothing scrolls on this path, so the flash is started here; after a slide it comes from
        // the scrollEnded event.
        glowPaddleItemIndex(m_carousel->centredIndex());
    }
}

void ContextMenuPaddles::onExitAlt() {
    m_carousel->close();
    putOutHighlights();
    m_slidesIn = false;
}

void ContextMenuPaddles::setMenuEnabled(bool enabled) {
    m_buttons->setVisible(enabled);
    m_carousel->setEnabled(enabled);
}

void ContextMenuPaddles::updatePaddleStatesOnEnter() {
    for (int paddle = 0; paddle < paddleKindCount; ++paddle) {
        const bool locked = !GameState::GetInstance()->isShipUnlocked(paddle);
        for (Node* part : m_cards[paddle].priceTag)
            part->setVisible(locked);
    }
}

// Restarts the flash from dark, even if one is still running. The steps add up to 0.3 + 0.15 +
// 0.15 + 0.35 = 0.95 seconds, and the sprite must be shown first because the last flash left it
// hidden.
void ContextMenuPaddles::glowPaddleItemIndex(int paddle) {
    for (Sprite* sprite : m_cards[paddle].highlights) {
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->runAction({act::show(), act::delay(highlightDelay), act::fadeIn(highlightRise),
                           act::delay(highlightHold), act::fadeOut(highlightFade), act::hide()});
    }
}

/// Leaving stops a flash where it stands, perhaps at full strength, and nothing but the next flash
/// of that paddle would clear it: until then its colours would be drawn twice over.
void ContextMenuPaddles::putOutHighlights() {
    for (const Card& card : m_cards) {
        for (Sprite* sprite : card.highlights) {
            sprite->stopAllActions();
            sprite->setOpacity(0);
            sprite->setVisible(false);
        }
    }
}

// The paddle is stored before the report goes out, so the chooser already holds the new choice
// when the owner acts on it.
void ContextMenuPaddles::onPaddleConfirmedCallback(int paddle) {
    m_confirmedPaddle = paddle;
    m_onChosen(m_player, paddle);
}

} // namespace quib
