/*
 * Builds the menu's page once and refreshes it for the state it is entered in, a pause or the end
 * of a match. The init functions create the nodes and keep pointers to them; the update and show
 * functions then change only captions, frames, places and visibility. initLocalInfoElements has to
 * run first, because it makes the page that the other init functions add to. The continue mode
 * chosen here also decides what a press on that button does, and the caption's length sets when
 * the balance is updated.
 */
#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/BitmapLabel.h"
#include "ui/BackButton.h"
#include "ui/BalanceDisplay.h"
#include "ui/CaptionButton.h"
#include "ui/ContextMenu.h"
#include "ui/ContextMenuAllContacts.h"
#include "ui/ContextMenuMusic.h"
#include "ui/Letters.h"
#include "ui/PaddleButton.h"
#include "ui/SegmentGauge.h"
#include "ui/SoundButton.h"
#include "ui/UIDialog.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

// The drawing order within the page.
constexpr int picturesZ = 1;
constexpr int controlsZ = 2;
constexpr int gaugeZ = 3;
constexpr int contactsZ = 5;

constexpr Placement statePicture{
    .position = {390, 446}, .anchor = anchor::lowerLeft, .z = picturesZ};
// The copy that pulses lies over the frames.
constexpr Placement statePulse{
    .position = statePicture.position, .anchor = statePicture.anchor, .z = controlsZ};
constexpr Placement leftCase{.position = {273, 340}, .anchor = anchor::lowerLeft, .z = picturesZ};
constexpr Placement rightCase{.position = {657, 340}, .anchor = anchor::lowerLeft, .z = picturesZ};
constexpr Placement caption{.position = {489, 365}, .scale = Vec2(0.4f), .z = controlsZ};
constexpr Placement livesGauge{.position = {288, 315}, .anchor = anchor::lowerLeft, .z = gaugeZ};

constexpr Vec2 centreButton{480, 267};
constexpr float buttonOffset = 126.2f; // half a button, and half the gap between two
// The pair stands evenly around 480, at 353.8 and 606.2.
constexpr Vec2 leftButton{centreButton.x - buttonOffset, centreButton.y};
constexpr Vec2 rightButton{centreButton.x + buttonOffset, centreButton.y};

constexpr std::string_view pausedFrame = "statePaused.png";

// Seconds.
constexpr float captionDelay = 0.55f;
// Time per character, used both to type the caption and to work out when the typing ends.
constexpr float captionStep = 0.0475f;
// One fade in and one fade out, so a whole pulse takes 2 seconds.
constexpr float pulseHalfPeriod = 1;

/// By continue mode.
constexpr std::array<std::string_view, 5> continueCaptions{"CONTINUE", "NEXT LEVEL", "SKIP LEVEL",
                                                           "ALL DONE", ""};

struct LevelCaption {
    std::string text;
    float width; ///< Design pixels.
};

// One step of the width table; the highest level is included in the step.
struct CaptionWidth {
    int highestLevel;
    float width; ///< Design pixels.
};

/// Wider for longer numbers, but never wider than the frames around the caption.
constexpr std::array<CaptionWidth, 3> levelCaptionWidths{{{9, 200}, {99, 230}, {999, 260}}};
constexpr float longestLevelCaptionWidth = 290;

// Takes the first entry that reaches the level, so the table must stay in ascending order. Level 9
// gives 200, 10 and 99 give 230, 100 gives 260, and 1000 falls past the end to 290.
float levelCaptionWidth(int level) {
    const auto* fits = std::ranges::find_if(levelCaptionWidths, [level](const CaptionWidth& entry) {
        return level <= entry.highestLevel;
    });
    return fits == levelCaptionWidths.end() ? longestLevelCaptionWidth : fits->width;
}

// Used both to show the caption and to count its characters in updateBalance(), which keeps the
// text and the timing in agreement.
LevelCaption levelCaption(bool adventure) {
    constexpr float freeGamesWidth = 300;
    if (!adventure)
        return {"FREE GAMES", freeGamesWidth};
    const int level = GameState::GetInstance()->getCurrentLevel();
    return {"LEVEL " + std::to_string(level), levelCaptionWidth(level)};
}

// Whether a next level exists is settled first; without one, a win gives allDone and a loss none.
// Otherwise a win or an already open next level lets the player go on: after losing level 5, an
// open 6 gives nextLevel and a closed 6 gives skipLevel.
continueMode modeAfterLevel(bool won) {
    const GameState& game = *GameState::GetInstance();
    const int next = game.getCurrentLevel() + 1;
    if (!GameState::isLevelAvailable(adventureWorld, next))
        return won ? continueMode::allDone : continueMode::none;
    const bool mayGoOn = won || game.isLevelOpen(adventureWorld, next);
    return mayGoOn ? continueMode::nextLevel : continueMode::skipLevel;
}

void retypeTextSound() {
    SoundManager::GetInstance()->onTextRetyped();
}

} // namespace

void ContextMenu::initLocalInfoElements() {
    const UiLayout layout;
    m_page = add<Node>(menuZ);
    m_statePicture = addAt<Sprite>(*m_page, layout.stretched(statePicture), pausedFrame);
    // A twin of the picture below it; showResult() gives both the same frame and pulses only this
    // one.
    m_statePulse = addAt<Sprite>(*m_page, layout.stretched(statePulse), pausedFrame);
    addAt<Sprite>(*m_page, layout.stretched(leftCase), "caseFrames.png");
    // One frame serves both sides, mirrored for the right.
    addAt<Sprite>(*m_page, layout.stretched(rightCase), "caseFrames.png")->setFlipX(true);
    m_caption = addAt<BitmapLabel>(*m_page, layout.uniform(caption), "", bitmapFont);
}

void ContextMenu::initLocaMenulItems() {
    // Hangs on the menu itself and not on the page, so it is shown and hidden separately from the
    // page.
    m_balance = add<Menu>(menuZ)->add<BalanceDisplay>(0);
    m_music = m_page->add<ContextMenuMusic>(controlsZ);
    m_page->add<ContextMenuAllContacts>(
        contactsZ, *this, [this](contactOption option) { contactChosenCallback(option); });

    auto* buttons = m_page->add<Menu>(controlsZ);
    // This button and the next start without a caption; updateButtonsCaptions() fills them in, and
    // also moves this one.
    m_restartButton = buttons->add<CaptionButton>(0, CaptionButton::Style::wide, "", leftButton,
                                                  menuAction([this] { restartSelectCallback(); }));
    m_continueButton = buttons->add<CaptionButton>(0, CaptionButton::Style::wide, "", rightButton,
                                                   menuAction([this] { continusCallback(); }));
    buttons->add<BackButton>(0, menuAction([this] { exitCallback(); }));
    // The lambda captures `this` and reads the member when pressed, by which time the assignment
    // has been made.
    m_soundButton = buttons->add<SoundButton>(0, menuAction([this] { m_soundButton->toggle(); }));
    // Buttons are added in player order, so a player's number is the index into m_paddleButtons.
    // Outside split screen only index 0 exists.
    for (int player = 0; player < (m_splitScreen ? playerCount : 1); ++player) {
        m_paddleButtons.push_back(buttons->add<PaddleButton>(
            0, player, PaddleButton::PressedPlate::dim,
            menuAction([this, player] { openPaddleSelectCallback(player); })));
        m_paddleButtons.back()->setNameVisible(m_splitScreen);
    }
}

void ContextMenu::initAdventureGauge() {
    m_gauge = addAt<SegmentGauge>(*m_page, UiLayout().stretched(livesGauge), SegmentGauge::wide);
}

// Sets the mode first, since the caption and the visibility below follow from it. `won` matters
// only after an adventure match: a pause always resumes, and a free match has nothing to continue
// to.
void ContextMenu::updateButtonsCaptions(bool won) {
    const bool paused = enteredState() == contextMenuState::pause;
    if (paused)
        m_continueMode = continueMode::resume;
    else
        m_continueMode = m_adventure ? modeAfterLevel(won) : continueMode::none;

    // The enumerator's value is the index, so continueMode and the table of five captions must
    // keep the same order.
    m_continueButton->setCaption(continueCaptions[static_cast<std::size_t>(m_continueMode)]);
    m_continueButton->setVisible(m_continueMode != continueMode::none);
    m_restartButton->setCaption(paused ? "RESTART" : "PLAY AGAIN!");
    // After a free match the continue button is hidden, so the restart button takes the middle.
    m_restartButton->setPlace(paused || m_adventure ? leftButton : centreButton);
}

void ContextMenu::showGameStateLabelOnEnter() {
    const LevelCaption shown = levelCaption(m_adventure);
    m_caption->setText(shown.text);
    // Comes after the text is set, because the fit to the width depends on it.
    locateBMfontLable(*m_caption, shown.width, caption.scale.x);
    animateShowBMfontLable(*m_caption, captionDelay, captionStep);
    // Uses the same delay as the animation, so that the sound starts with the typing.
    runAfter(captionDelay, retypeTextSound);
}

void ContextMenu::showResult() {
    const bool paused = enteredState() == contextMenuState::pause;
    const std::string_view resultFrame = m_playerOneWon ? "stateWon.png" : "stateLost.png";
    for (Sprite* picture : {m_statePicture, m_statePulse}) {
        picture->setFrame(paused ? pausedFrame : resultFrame);
        // A free match shows no result picture, but a pause shows its own in either kind of game.
        picture->setVisible(paused || m_adventure);
    }
    m_gauge->setVisible(!paused && m_adventure);

    // Without this, every further entry would add another endless pulse to the ones still running.
    // The zero opacity lets the new one begin from its dark end.
    m_statePulse->stopAllActions();
    m_statePulse->setOpacity(0);
    m_statePulse->runAction(
        act::repeatForever({act::fadeIn(pulseHalfPeriod), act::fadeOut(pulseHalfPeriod)}));
}

void ContextMenu::checkPaddleUpgradeState() {
    PaddleButton& button = *m_paddleButtons[playerOne];
    // The coins that the last hint was about may have gone into a skipped level since.
    button.hideUpgradeMark();
    if (!m_splitScreen && GameState::GetInstance()->shouldPaddlesMenuBeVisited())
        button.blinkUpgradeMark();
}

void ContextMenu::updateBalance() {
    if (currentState() == contextMenuState::afterGame) {
        // The match's coins come in once the caption has been typed.
        const auto letters = static_cast<float>(levelCaption(m_adventure).text.size());
        // Spaces count as well: "LEVEL 12" has 8 characters, so the update waits 0.55 + 8 * 0.0475
        // = 0.93 seconds.
        m_balance->updateBalance(captionDelay + letters * captionStep);
    } else {
        m_balance->updateBalance();
    }
    // The congratulations keep the balance away until the next dialog, even once they are closed.
    m_balance->setVisible(currentState() != contextMenuState::dialog &&
                          m_dialog->getCurrentDialogCase() != dialogOptions::allLevelsDone);
}

} // namespace quib
