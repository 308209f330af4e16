/*
 * Checks how the balance display types a new balance, falls silent when nothing changed, and
 * spaces its digits. Each test changes the balance in the shared `GameState`, which the display
 * shows only once it is told to update, and then reads the letters of its labels.
 */
#include "ui/BalanceDisplay.h"

#include "UiStage.h"
#include "core/GameState.h"
#include "engine/BitmapLabel.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BalanceDisplayTest : public testing::Test {
protected:
    // The balance is 950 before the display exists, so that is what it shows first.
    BalanceDisplayTest() {
        earn(950);
        display = Stage::root().add<BalanceDisplay>(0);
    }

    static void earn(int coins) { GameState::GetInstance()->addToBalance(coins); }

    std::string visibleDigits() const {
        std::string digits;
        for (const Ref<Node>& child : display->normalPicture().children()) {
            // Throws `std::bad_cast` if a child is not a label. Letters not yet typed or already
            // erased still count in `letterCount()`, hence the check of each one.
            const auto& label = dynamic_cast<const BitmapLabel&>(*child);
            for (int i = 0; i < label.letterCount(); ++i) {
                if (label.letter(i).isShown())
                    digits += label.text()[i];
            }
        }
        return digits;
    }

    // Declared first, so a scene is running when the constructor adds the display to it.
    UiStage stage;
    BalanceDisplay* display;
};

TEST_F(BalanceDisplayTest, AChangeErasesTheOldDigitsAndTypesTheNew) {
    earn(250);
    display->updateBalance();
    EXPECT_THAT(stage.events().sounds, ElementsAre("sfx_text_appear.ogg"));

    // The first look is at 0.22 s and the others follow 0.065 s apart. The old digits go from the
    // front, the last by 0.415 s; the new ones start at 0.61 s and are complete at 0.805 s.
    stage.frames(1, 0.22f);
    for (const char* expected : {"950", "50", "0", "", "", "", "1", "12", "120", "1200"}) {
        EXPECT_EQ(visibleDigits(), expected);
        stage.frames(1, 0.065f);
    }
}

TEST_F(BalanceDisplayTest, AnUpdateWithoutAChangeIsSilentAndEndsARetype) {
    earn(250);
    display->updateBalance();
    // Throws away the sound of the first update, so that the check below hears only the second.
    stage.events();
    display->updateBalance();
    EXPECT_EQ(visibleDigits(), "1200");
    EXPECT_THAT(stage.events().sounds, IsEmpty());
}

TEST_F(BalanceDisplayTest, DigitsAreSpreadByTheirNumber) {
    struct Case {
        int balance;
        float width;
    };
    for (const Case& shown : {Case{7, 0}, {9999, 100}, {10000, 116}, {2000000000, 130}}) {
        // Spends everything first, so that the balance is exactly the case's number.
        GameState::GetInstance()->spendBalance(GameState::GetInstance()->getBalance());
        earn(shown.balance);
        display->showBalanceAtOnce();
        const BitmapLabel& label = *findNode<BitmapLabel>(*display);
        const auto x = [&](int digit) {
            // Letters are placed within the label, so their positions are converted before they
            // are compared with the middle, 169. For 9999 the outer digits lie at 119 and 219; a
            // single digit lies at 169.
            return label.toParent()(label.letter(digit).position()).x;
        };
        EXPECT_NEAR(x(0), 169 - shown.width / 2, 0.01f);
        EXPECT_NEAR(x(label.letterCount() - 1), 169 + shown.width / 2, 0.01f);
    }
}

} // namespace
} // namespace quib
