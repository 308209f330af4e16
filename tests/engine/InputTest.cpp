/*
 * Sends taps and keys through a stage and reads from a log who got them, and in which order.
 * Claimants write a letter for each touch, the Listener layer writes 'm', 'M' and 'k', and the
 * button writes 'B' when clicked. All share the fixture's log, which logOf clears before it plays
 * a step, so each expected string covers that step alone.
 */
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/SceneStack.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

/// Writes its letter for a touch that begins, and the capital for one that ends.
class Claimant final : public TargetedTouchHandler {
public:
    Claimant(std::string& log, char letter, int priority, bool swallows)
        : m_log(log), m_letter(letter) {
        startTargetedTouches(priority, swallows);
        // The second start must not register the handler twice: the expected logs hold each letter
        // once per touch.
        startTargetedTouches(priority, swallows);
    }
    virtual ~Claimant() = default;

    std::function<void()> onBegan = [] {};

private:
    bool ccTouchBegan(const Touch& /*touch*/) override {
        m_log += m_letter;
        onBegan();
        // Claims the touch, without which its end would not be delivered here.
        return true;
    }
    void ccTouchEnded(const Touch& /*touch*/) override {
        m_log += static_cast<char>(std::toupper(m_letter));
    }

    std::string& m_log;
    char m_letter;
};

class Listener final : public Layer {
public:
    explicit Listener(std::string& log) : m_log(log) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

private:
    void ccTouchesBegan(std::span<const Touch> /*touches*/) override { m_log += 'm'; }
    void ccTouchesEnded(std::span<const Touch> /*touches*/) override { m_log += 'M'; }
    void keyBackClicked() override { m_log += 'k'; }

    std::string& m_log;
};

class InputTest : public testing::Test {
protected:
    InputTest() {
        Stage::root().add<Listener>(0, log);
        loadSpriteSheet("menu.plist");
        button =
            menu->add<Button>(0, "backButton.png", "backButtonPressed.png", [this] { log += 'B'; });
        button->setPosition(onButton);
    }

    std::string logOf(const std::function<void()>& play) {
        log.clear();
        play();
        return log;
    }
    std::string logOfTap(Vec2 point) {
        return logOf([&] { stage.tap(point); });
    }

    static constexpr Vec2 onButton{300, 300};
    static constexpr Vec2 elsewhere{700, 300};
    // Declared before the stage and so destroyed after it, because the Listener and the button's
    // callback in the scene refer to it.
    std::string log;
    Stage stage;
    Node* panel = Stage::root().add<Node>(0);
    Menu* menu = panel->add<Menu>(0);
    Button* button;
};

TEST_F(InputTest, HandlersAreAskedByPriorityThenNewestFirstUntilOneSwallows) {
    const Claimant first(log, 'a', 0, false);
    const Claimant second(log, 'b', 0, false);
    const Claimant late(log, 'd', 1, false);
    // At priority 0 the newer 'b' comes before 'a', then 'd' at priority 1, and the layer last.
    // The ends arrive in the same order.
    EXPECT_EQ(logOfTap(elsewhere), "badmBADM");

    const Claimant swallower(log, 'c', -1, true);
    EXPECT_EQ(logOfTap(elsewhere), "cC");
    // The button gets its touch even before the swallower at priority -1.
    EXPECT_EQ(logOfTap(onButton), "B");
}

TEST_F(InputTest, AHandlerMayBeDestroyedByAnother) {
    auto victim = std::make_unique<Claimant>(log, 'v', 1, true);
    Claimant killer(log, 'a', 0, false);
    // Destroys a handler that is still due for the touch being handed out. It must be skipped, and
    // as it can no longer swallow, the layer is reached.
    killer.onBegan = [&] { victim.reset(); };
    EXPECT_EQ(logOfTap(elsewhere), "amAM");
}

TEST_F(InputTest, AButtonClicksOnlyIfItIsStillUnderTheFingerAndShown) {
    const auto logOfPress = [&](const std::function<void()>& meanwhile, Vec2 end) {
        return logOf([&] {
            stage.down(0, onButton);
            EXPECT_TRUE(stage.shows("backButtonPressed.png"));
            meanwhile();
            stage.up(0, end);
            EXPECT_FALSE(stage.shows("backButtonPressed.png"));
        });
    };
    EXPECT_EQ(logOfPress([] {}, onButton), "B");
    EXPECT_EQ(logOfPress([&] { stage.move(0, elsewhere); }, elsewhere), "");
    // Going to the background cancels the press, so lifting the finger over the button afterwards
    // does not click.
    EXPECT_EQ(logOfPress([&] { stage.background(), stage.foreground(); }, onButton), "");
    EXPECT_EQ(logOfPress([&] { panel->setVisible(false); }, onButton), "");
    // The panel is still hidden from the step above, so its button no longer takes the touch and
    // the layer gets it.
    EXPECT_EQ(logOfTap(onButton), "mM");
}

TEST_F(InputTest, ACoveredSceneGetsNoTouchesOrKeys) {
    const auto play = [&] {
        stage.frames(1);
        stage.tap(onButton);
        stage.tap(elsewhere);
        stage.key(Key::back);
    };
    Engine::get().scenes().push(make<Scene>());
    EXPECT_EQ(logOf(play), "");
    Engine::get().scenes().pop();
    // The first tap clicks the button, which keeps it from the layer; the second reaches the
    // layer, and the key comes last.
    EXPECT_EQ(logOf(play), "BmMk");
}

} // namespace
} // namespace quib
