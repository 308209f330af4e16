/*
 * Shows one reusable dialog whose texts, buttons and extras come from a table with a row for each
 * case. The constructor builds the parts without texts; opening attaches the dialog to its owner,
 * looks up the row and fills title, body, stars, about panel and buttons from it. An answer goes
 * to the owner through a deferred call, and nothing here closes the dialog on it, so that is up to
 * the owner. To show another case, the dialog must be closed first and opened again.
 */
#include "ui/UIDialog.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "ui/CaptionButton.h"
#include "ui/ContextMenuAbout.h"
#include "ui/OwnerCallback.h"
#include "ui/RateStars.h"

#include <algorithm>

namespace quib {
namespace {

// Under `contentZ`, so that the BACK button stays above the panel.
constexpr int aboutZ = 5;
constexpr int contentZ = 10;
constexpr int starsZ = 11; // over the texts and the buttons
constexpr Placement titleAboveBody{.position = {480, 480}, .z = contentZ};
constexpr Vec2 titleAlone{480, 334};
constexpr float titleSize = 48;
constexpr Placement bodyPlace{.position = {480, 320}, .z = contentZ};
constexpr float bodySize = 42;

/// The captions of the two buttons. One without a caption is hidden.
struct dialogButtonsOptions {
    std::string_view positive;
    std::string_view negative;
};

constexpr dialogButtonsOptions yesOrNo{"YES", "NO"};
constexpr dialogButtonsOptions backOnly{"", "BACK"};
// An OK alone is the positive answer and a BACK alone the negative one, so they reach different
// call-backs.
constexpr dialogButtonsOptions okOnly{"OK", ""};
constexpr dialogButtonsOptions rateOrLater{"RATE", "LATER"};

/// What a case shows besides its texts. A number takes the place of the '#' in the body.
enum class Extra { none, price, missingCoins, stars, aboutPanel };

struct Case {
    dialogOptions option;
    std::string_view title;
    std::string_view body;
    dialogButtonsOptions buttons;
    Extra extra = Extra::none;
};

constexpr std::string_view rateTitle = "RATE QUIB TOSK";
constexpr std::string_view rateBody = "Tell us what do you think about Quib Tosk";

// `showDialogForCase` uses the row it finds without a check, so an option needs a row here before
// it can be opened. A row with the extra `price` or `missingCoins` also needs a '#' in its body,
// since `replace` throws without one.
constexpr std::array<Case, 13> cases{{
    {dialogOptions::unlockPaddle, "UNLOCK PADDLE?", "Do you want to unlock paddle\ncost: #?",
     yesOrNo, Extra::price},
    {dialogOptions::tooFewCoinsForPaddle, "NOT ENOUGH COINS",
     "Not enought coins to unlock paddle\nyou need more # coins\nDo you want to get more?",
     backOnly, Extra::missingCoins},
    {dialogOptions::tooFewCoinsToSkip, "NOT ENOUGH COINS TO SKIP, GET MORE?",
     "Not enought coins to skip level\nyou need more # coins\nDo you want to get more?", backOnly,
     Extra::missingCoins},
    {dialogOptions::about, "", "", backOnly, Extra::aboutPanel},
    {dialogOptions::skipLevel, "SKIP LEVEL?",
     "Do you want to skip this level\nSkip level is # coins", yesOrNo, Extra::price},
    {dialogOptions::levelLocked, "LEVEL IS LOCKED",
     "You should pass previous levels\nto unlock this one", okOnly},
    {dialogOptions::moreComingSoon, "MORE COMING SOON",
     "More new levels, features, bonuses, paddles\nare coming in next updates", backOnly},
    {dialogOptions::exitApplication, "EXIT QUIB TOSK?", "", yesOrNo},
    {dialogOptions::exitMatch, "EXIT GAME?", "", yesOrNo},
    {dialogOptions::restartMatch, "RESTART GAME?", "", yesOrNo},
    {dialogOptions::rateBeforeExit, rateTitle, rateBody, rateOrLater, Extra::stars},
    {dialogOptions::rateAfterMatch, rateTitle, rateBody, rateOrLater, Extra::stars},
    {dialogOptions::allLevelsDone, "GAME OVER",
     "WOW!\nYou've passed all levels!\nCONGRATULATIONS!\n\nMore new levels will come soon",
     backOnly},
}};

std::string bodyText(const Case& shown, int price) {
    std::string text(shown.body);
    if (shown.extra == Extra::price || shown.extra == Extra::missingCoins) {
        // Counting the owned coins as 0 turns the difference into the plain price. At a price of
        // 500 and a balance of 320, `price` writes 500 and `missingCoins` writes 180.
        const int owned = shown.extra == Extra::price ? 0 : GameState::GetInstance()->getBalance();
        text.replace(text.find('#'), 1, std::to_string(price - owned));
    }
    return text;
}

void setItemLabelEnablePosition(CaptionButton& button, std::string_view caption, Vec2 place) {
    button.setVisible(!caption.empty());
    button.setCaption(caption);
    button.setPlace(place);
}

void setButtonsCombination(const dialogButtonsOptions& captions, CaptionButton& positive,
                           CaptionButton& negative) {
    // If one caption is missing, both buttons get the same place; the one without a caption is
    // invisible there.
    const bool single = captions.positive.empty() || captions.negative.empty();
    setItemLabelEnablePosition(positive, captions.positive,
                               single ? CaptionButton::onlyAnswer : CaptionButton::rightAnswer);
    setItemLabelEnablePosition(negative, captions.negative,
                               single ? CaptionButton::onlyAnswer : CaptionButton::leftAnswer);
}

} // namespace

UIDialog::UIDialog(Node& owner, std::function<void()> onPositive, std::function<void()> onNegative)
    : m_owner(owner), m_about(make<ContextMenuAbout>()) {
    const UiLayout layout;
    m_title = addAt<TextLabel>(*this, layout.stretched(titleAboveBody), "", textFont, titleSize);
    m_body = addAt<TextLabel>(*this, layout.stretched(bodyPlace), "", textFont, bodySize);
    m_stars = add<RateStars>(starsZ);

    const OwnerCallback<> onPositiveCallback(owner, std::move(onPositive));
    const OwnerCallback<> onNegativeCallback(owner, std::move(onNegative));
    auto* buttons = add<Menu>(contentZ);
    m_positive = buttons->add<CaptionButton>(0, CaptionButton::Style::positive, "",
                                             CaptionButton::rightAnswer, onPositiveCallback);
    m_negative = buttons->add<CaptionButton>(0, CaptionButton::Style::negative, "",
                                             CaptionButton::leftAnswer, onNegativeCallback);
}

UIDialog::~UIDialog() = default;

void UIDialog::open(int zOrder, dialogOptions dialogCase, int price) {
    // A dialog on screen keeps its case; a second call changes neither its texts nor its price.
    if (parent())
        return;
    m_owner.addChild(this, zOrder);
    m_case = dialogCase;
    showDialogForCase(price);
}

void UIDialog::close() {
    // Left attached, the about panel would show up again under the next case.
    m_about->close();
    removeFromParent();
}

void UIDialog::showDialogForCase(int price) {
    const Case& shown = *std::ranges::find(cases, m_case, &Case::option);
    m_title->setText(shown.title);
    // Without a body the title drops from y = 480 to 334, close to where the text would have been.
    m_title->setPosition(
        UiLayout().point(shown.body.empty() ? titleAlone : titleAboveBody.position));
    m_body->setText(bodyText(shown, price));

    // The same stars serve each opening, so a case without them must hide what an earlier one left
    // visible.
    if (shown.extra == Extra::stars)
        m_stars->showRateStars();
    else
        m_stars->hideRateStars();
    // No other case has to close the panel, since `close` has done so before a new case can be
    // opened.
    if (shown.extra == Extra::aboutPanel)
        m_about->open(*this, aboutZ);

    setButtonsCombination(shown.buttons, *m_positive, *m_negative);
}

} // namespace quib
