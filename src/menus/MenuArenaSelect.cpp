/*
 * Lets the player step through the game types and choose which side, if any, a second human takes.
 * The choices live in GameState, not in the panel; a fixed table turns the current type into
 * title, side buttons, colours and preview. Arrows and side buttons store their change, redraw
 * from it and report it to the owner. START switches the buttons off until its report reaches the
 * owner an action step later, so the setup cannot change in between.
 */
#include "menus/MenuArenaSelect.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "menus/GameTypePreview.h"
#include "menus/MatchPanelParts.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

enum Z { sidesZ = 1, titleZ, buttonsZ, previewZ };

constexpr Heading heading{
    .text = "FREE GAME", .textY = 501, .plateBottom = 492, .plateScaleY = 0.5f};
constexpr Placement background{{160, 146}, anchor::lowerLeft};
constexpr Placement sidePicture{.position = {235, 188}, .anchor = anchor::lowerLeft, .z = sidesZ};
constexpr Placement title{.position = {488, 391}, .z = titleZ};
constexpr float titleSize = 38;
// The two arrows share one point: this picture ends at x = 488, and the next button's begins
// there.
constexpr Placement previousButton{{488, 281}, {1, 0}};
constexpr Placement nextButton{{488, 281}, anchor::lowerLeft};
constexpr float nextPressedX = -152; // that picture's canvas reaches further left
constexpr PerSide<Placement> sideButtons{{
    {.position = {488, 249}},
    {.position = {719, 356}, .scale = Vec2(0.85f)},
    {.position = {488, 457}, .scale = Vec2(0.75f)},
    {.position = {266, 356}, .scale = Vec2(0.85f)},
}};

/// The bottom is always the first player's.
constexpr std::array secondPlayerSides{rightSide, topSide, leftSide};

/// The frames of a side's button, by who plays there.
struct Badge {
    std::string_view normal;
    std::string_view pressed;
};

constexpr Badge playerOneBadge{"mMenuFreeGamesCntrPlayer.png",
                               "mMenuFreeGamesCntrPlayerPressed.png"};
constexpr Badge playerTwoBadge{"mMenuFreeGamesCntrPlayer2.png",
                               "mMenuFreeGamesCntrPlayer2Pressed.png"};
constexpr Badge autopilotBadge{"mMenuFreeGamesCntrAI.png", "mMenuFreeGamesCntrAIPressed.png"};

constexpr Color blue{44, 196, 219};
constexpr Color purple{220, 32, 240};
constexpr Color orange{251, 74, 0};
constexpr Color yellow{225, 202, 11};
constexpr PerSide<Color> ownColors{blue, purple, orange, yellow};

constexpr PerSide<bool> bottomOnly{true, false, false, false};
constexpr PerSide<bool> bottomAndTop{true, false, true, false};
constexpr PerSide<bool> allSides{true, true, true, true};

// One game type as the panel presents it. `sides` says which side buttons can be seen, while
// `colors` tints all four side pictures, even those of sides without a button.
struct Offer {
    gameType type;
    std::string_view title;
    PerSide<bool> sides;
    PerSide<Color> colors;
};

/// In the order that the arrows step through.
constexpr std::array<Offer, gameTypeCount> offers{{
    {gameType::breakoutCubes, "BREAKOUT CUBES", bottomOnly, ownColors},
    {gameType::survival, "SURVIVAL", bottomOnly, ownColors},
    {gameType::duel, "DUEL", bottomAndTop, ownColors},
    {gameType::freeForAll, "FREE FOR ALL", allSides, ownColors},
    {gameType::teamsMatch, "TEAMS MATCH", allSides, {blue, blue, orange, orange}},
    {gameType::oneAgainstAll, "ONE AGAINST ALL", allSides, {blue, orange, orange, orange}},
}};

void showBadge(Button& button, const Badge& badge) {
    button.normalPicture().setFrame(badge.normal);
    button.pressedPicture().setFrame(badge.pressed);
}

// Finds the stored type's row. A type without a row would give the table's size, one past its last
// index, so each type that can be current needs one.
int currentOfferIndex() {
    const gameType type = GameState::GetInstance()->getCurrentGameType();
    return static_cast<int>(std::ranges::find(offers, type, &Offer::type) - offers.begin());
}

const Offer& currentOffer() {
    return offers[currentOfferIndex()];
}

} // namespace

// The wrapped start report turns the buttons on before it calls the owner, because an accepted
// start leads to onExitAlt(), which turns them off again. The other way round, they would stay on
// during the start of the match.
MenuArenaSelect::MenuArenaSelect(Node& owner, std::function<void()> onStart,
                                 std::function<void()> onPlayersChanged)
    : m_onStart(owner,
                [this, report = std::move(onStart)] {
                    m_buttons->setEnabled(true); // the owner may turn the start down
                    report();
                }),
      m_onPlayersChanged(owner, std::move(onPlayersChanged)), m_buttons(add<Menu>(buttonsZ)),
      m_preview(add<GameTypePreview>(previewZ)) {
    const UiLayout layout;
    addAt<Sprite>(*this, layout.stretched(background), "mMenuFreeGamesBack.png");
    for (int side = 0; side < sideCount; ++side) {
        m_sidePictures[side] = addAt<Sprite>(*this, layout.stretched(sidePicture),
                                             "mMenuFreeGamesSide" + std::to_string(side) + ".png");
    }
    m_title = addAt<TextLabel>(*this, layout.uniform(title), "", textFont, titleSize);
    addHeading(*this, heading);

    addStartButton(*m_buttons, [this] { startCallback(); });
    addTypeButtons();
    addSideButtons();
}

void MenuArenaSelect::addTypeButtons() {
    const UiLayout layout;
    addAt<Button>(*m_buttons, layout.uniform(previousButton), "mMenuFreeGamesTypeLeft.png",
                  "mMenuFreeGamesTypeLeftPressed.png", [this] { gameTypeCallback(-1); });
    auto* next =
        addAt<Button>(*m_buttons, layout.uniform(nextButton), "mMenuFreeGamesTypeRight.png",
                      "mMenuFreeGamesTypeRightPressed.png", [this] { gameTypeCallback(1); });
    next->pressedPicture().setPositionX(nextPressedX);
}

void MenuArenaSelect::addSideButtons() {
    const UiLayout layout;
    // The first player's button gets no call-back, since that side does not change hands.
    m_sideButtons[bottomSide] = addAt<Button>(*m_buttons, layout.uniform(sideButtons[bottomSide]),
                                              playerOneBadge.normal, playerOneBadge.pressed);
    for (const int side : secondPlayerSides) {
        m_sideButtons[side] =
            addAt<Button>(*m_buttons, layout.uniform(sideButtons[side]), autopilotBadge.normal,
                          autopilotBadge.pressed, [this, side] { playerCallback(side); });
    }
}

void MenuArenaSelect::onEnterAlt() {
    m_buttons->setEnabled(true);
    updateState();
}

void MenuArenaSelect::onExitAlt() {
    m_buttons->setEnabled(false);
}

void MenuArenaSelect::startCallback() {
    m_preview->stop();
    m_buttons->setEnabled(false); // the setup must not change while the report is on its way
    m_onStart();
}

void MenuArenaSelect::gameTypeCallback(int steps) {
    SoundManager::GetInstance()->onClickShortSound();
    // Adding gameTypeCount keeps the remainder from going negative. With six types, one step back
    // from row 0 gives (0 - 1 + 6) % 6 = 5, and one step on from row 5 gives 12 % 6 = 0.
    const int index = (currentOfferIndex() + steps + gameTypeCount) % gameTypeCount;
    GameState::GetInstance()->setCurrentGameType(offers[index].type);
    updateCurrentGameType();
    // A change of type drops the second human, whose side may not be on offer any more: a player
    // on the left in FREE FOR ALL would have no button in DUEL.
    setSideControlledByPlayer(noSide);
}

void MenuArenaSelect::playerCallback(int side) {
    SoundManager::GetInstance()->onClickShortSound();
    // A press moves or toggles. With player two on the right, pressing the top moves them there,
    // and pressing the top again gives it back to the autopilot.
    const bool wasHuman = GameState::GetInstance()->getPlayerControlledSide(playerTwo) == side;
    setSideControlledByPlayer(wasHuman ? noSide : side);
}

void MenuArenaSelect::updateState() {
    updateCurrentGameType();
    // Writes back the side it has just read, for the sake of the badges. The owner therefore gets
    // a report on each entry too.
    setSideControlledByPlayer(GameState::GetInstance()->getPlayerControlledSide(playerTwo));
}

void MenuArenaSelect::updateCurrentGameType() {
    updatePlayerSideState();
    m_title->setText(currentOffer().title);
    m_preview->startModeAnimation(currentOffer().type);
    setCurrentSideColors();
}

void MenuArenaSelect::updatePlayerSideState() {
    for (int side = 0; side < sideCount; ++side)
        m_sideButtons[side]->setVisible(currentOffer().sides[side]);
}

void MenuArenaSelect::setCurrentSideColors() {
    for (int side = 0; side < sideCount; ++side)
        m_sidePictures[side]->setColor(currentOffer().colors[side]);
}

void MenuArenaSelect::resetPlayerSideControlled() {
    // The bottom is left out, so it keeps the first player's badge.
    for (const int side : secondPlayerSides)
        showBadge(*m_sideButtons[side], autopilotBadge);
}

// `secondSide` is noSide or one of secondPlayerSides; the bottom would put the second player's
// badge on the first player's button. All badges are cleared first, so the former side need not be
// known. Split screen is on exactly when a side is taken, and both values are stored before the
// report goes out.
void MenuArenaSelect::setSideControlledByPlayer(int secondSide) {
    resetPlayerSideControlled();
    if (secondSide != noSide)
        showBadge(*m_sideButtons[secondSide], playerTwoBadge);
    GameState::GetInstance()->setSplitScreen(secondSide != noSide);
    GameState::GetInstance()->setPlayerControlsSide(playerTwo, secondSide);
    m_onPlayersChanged();
}

} // namespace quib
