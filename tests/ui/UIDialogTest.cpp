/*
 * Opens the dialog on a bare stage, without a match, and checks its answers, its texts, its stars
 * and that one case leaves nothing to the next. The two callbacks append '+' or '-' to one string,
 * which so records the answers in order. An answer does not close the dialog, so one opening can
 * be tapped several times, and show() closes it before opening another case.
 */
#include "ui/UIDialog.h"

#include "UiStage.h"
#include "core/GameState.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace quib {
namespace {

class UIDialogTest : public testing::Test {
protected:
    void show(dialogOptions option, int price = 0) {
        dialog->close();
        dialog->open(0, option, price);
    }

    UiStage stage;
    std::string answers;
    Ref<UIDialog> dialog = make<UIDialog>(
        Stage::root(), [this] { answers += '+'; }, [this] { answers += '-'; });
};

TEST_F(UIDialogTest, EachCaseAnswersFromItsOwnPlaces) {
    using enum dialogOptions;
    // What taps on the outer left, the middle and the outer right report.
    const std::vector<std::pair<std::string, std::vector<dialogOptions>>> cases{
        {"-.+",
         {unlockPaddle, skipLevel, exitApplication, exitMatch, restartMatch, rateBeforeExit,
          rateAfterMatch}},
        {".-.", {tooFewCoinsForPaddle, tooFewCoinsToSkip, about, moreComingSoon, allLevelsDone}},
        {".+.", {levelLocked}},
    };
    for (const auto& [expected, options] : cases) {
        for (const dialogOptions option : options) {
            show(option);
            answers.clear();
            // resize() brings the string to one character per tap, so a tap without an answer
            // leaves a dot. unlockPaddle gives "-", then "-.", then "-.+".
            for (std::size_t taps = 1; const float x : {300, 480, 660}) {
                stage.tap({x, 113});
                answers.resize(taps++, '.');
            }
            EXPECT_EQ(answers, expected) << "case " << static_cast<int>(option);
        }
    }
}

TEST_F(UIDialogTest, NamesThePriceOrWhatIsMissingOfIt) {
    // With 7500 of 20000 coins there, the second text must name the missing 12500.
    GameState::GetInstance()->addToBalance(7500);
    show(dialogOptions::skipLevel, 3000);
    EXPECT_TRUE(stage.shows("Do you want to skip this level\nSkip level is 3000 coins"));
    show(dialogOptions::tooFewCoinsForPaddle, 20000);
    EXPECT_TRUE(stage.shows(
        "Not enought coins to unlock paddle\nyou need more 12500 coins\nDo you want to get more?"));
}

TEST_F(UIDialogTest, StarsLightUpFlickerAndEndLit) {
    show(dialogOptions::rateAfterMatch);
    // The waits add up: no star is lit at 0.9 s, two at 1.2 s, five at 1.6 s, four at 2.0 s in the
    // flicker, and five again at 72 s.
    for (const auto& [seconds, lit] :
         {std::pair{0.9f, 0}, {0.3f, 2}, {0.4f, 5}, {0.4f, 4}, {70.0f, 5}}) {
        stage.wait(seconds);
        EXPECT_EQ(countShown(stage, "cntRate.png"), lit);
    }
    show(dialogOptions::rateBeforeExit);
    EXPECT_EQ(countShown(stage, "cntRateEmpty.png"), 5);
}

TEST_F(UIDialogTest, StarsAreDrawnOverTheTextsAndTheButtons) {
    show(dialogOptions::rateAfterMatch);
    const std::vector<SceneItem> drawn = stage.scene();
    // The list runs from the bottom to the top, so its last five items lie over the rest.
    const auto stars = drawn.end() - 5;
    EXPECT_TRUE(std::all_of(stars, drawn.end(),
                            [](const SceneItem& item) { return item.name == "cntRateEmpty.png"; }));
    EXPECT_EQ(drawn.size(), 5u + 6u); // title, body, two buttons with their captions
}

TEST_F(UIDialogTest, NothingOfACaseStaysForTheNext) {
    // Two cases with other contents go first, and the exact list below then rules out leftovers.
    show(dialogOptions::rateBeforeExit);
    show(dialogOptions::about);
    show(dialogOptions::exitMatch);
    std::vector<std::string> shown;
    for (const SceneItem& item : stage.scene())
        shown.push_back(item.name + item.text);
    EXPECT_THAT(shown, testing::UnorderedElementsAre("EXIT GAME?", "positiveButton.png", "YES",
                                                     "negativeButton.png", "NO"));
    EXPECT_FLOAT_EQ(stage.find("EXIT GAME?").value().centre().y, 334);
}

} // namespace
} // namespace quib
