/*
 * Runs actions and scheduled calls on nodes of a stage and checks on which frame they take effect
 * and what holds them back or ends them. Actions made by note append a number to marks, and
 * stage.frames moves time on, by normal frames or by steps of a given length. The last test looks
 * at the order of siblings instead.
 */
#include "engine/SceneStack.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;

class ActionTest : public testing::Test {
protected:
    Ref<Action> note(int mark) {
        return act::call([this, mark] { marks.push_back(mark); });
    }

    Stage stage;
    Node* node = Stage::root().add<Node>(0);
    std::vector<int> marks;
};

TEST_F(ActionTest, EvenInstantActionsWaitForTheNextUpdate) {
    // The second step starts note(2) in the middle of an update, and that action must not join the
    // update under way.
    node->runAction({note(1), act::call([this] { node->runAction(note(2)); })});
    EXPECT_TRUE(marks.empty());
    stage.frames(1);
    EXPECT_THAT(marks, ElementsAre(1));
    stage.frames(1);
    EXPECT_THAT(marks, ElementsAre(1, 2));
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(ActionTest, LeftOverTimeCarriesIntoTheNextStep) {
    node->setOpacity(100);
    node->runAction(
        {act::delay(0.3f), act::fadeTo(1, 200), act::easeIn(act::moveTo(1, {8, 0}), 2)});
    // The delay uses 0.3 of the 0.805 seconds, so the fade gets 0.505 and stands at 150. After 1.8
    // seconds in all, the move has had 0.5, which easing squares: 0.25 * 8 is 2.
    stage.frames(1, 0.805f);
    EXPECT_EQ(node->opacity(), 150);
    stage.frames(1, 0.995f);
    EXPECT_EQ(node->opacity(), 200);
    EXPECT_NEAR(node->position().x, 2, 1e-4);
}

TEST_F(ActionTest, DelaysAndScheduledCallsLandOnTheirFrame) {
    node->runAction({act::delay(4), note(-1)});
    int beats = 0;
    node->schedule(0.5f, [&](float) { ++beats; });
    stage.frames(239);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(beats, 7);
    stage.frames(1);
    EXPECT_THAT(marks, ElementsAre(-1));
    EXPECT_EQ(beats, 8);

    node->schedule(frameInterval, [&](float) { ++beats; });
    // Ten milliseconds are less than one frame interval, yet each step makes a call: an interval
    // of one frame means every frame, however short.
    stage.frames(10, 0.001f);
    EXPECT_EQ(beats, 18);
}

TEST_F(ActionTest, OneActionRunsOnManyNodesAndStopsOnOne) {
    Node* other = Stage::root().add<Node>(0);
    const Ref<Action> turning = act::repeatForever({act::rotateBy(1, 90)});
    node->runAction(turning);
    other->runAction(turning);
    stage.frames(1, 2.5f);
    // Both nodes run the same action object, so its progress must be kept per node: 225 degrees
    // after 2.5 seconds, 315 after one more.
    node->stopAction(turning);
    stage.frames(1, 1);
    EXPECT_FLOAT_EQ(node->rotation(), 225);
    EXPECT_FLOAT_EQ(other->rotation(), 315);
}

TEST_F(ActionTest, ALoopOfInstantStepsDoesNotHangTheFrame) {
    node->runAction(act::repeatForever({note(1)}));
    stage.frames(2);
    EXPECT_THAT(marks, ElementsAre(1, 1));
}

TEST_F(ActionTest, ACallBackMayDestroyItsOwnNodeAndOthers) {
    const Playtest::Stats before = stage.stats();
    Node* doomed = Stage::root().add<Node>(0);
    Node* child = doomed->add<Node>(0);
    doomed->runAction({act::call([doomed] { doomed->removeFromParent(); }), note(1)});
    child->runAction(note(2));
    child->schedule(0, [this](float) { marks.push_back(3); });
    stage.frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(stage.stats(), before);
}

TEST_F(ActionTest, ActionsWaitOutsideTheSceneUnderAnotherAndWhilePaused) {
    const auto late = make<Node>();
    late->runAction(note(1));
    node->runAction(note(2));
    node->setPaused(true);
    stage.frames(3);

    Engine::get().scenes().push(make<Scene>());
    node->addChild(late);
    node->setPaused(false);
    stage.frames(3);
    EXPECT_TRUE(marks.empty());

    Engine::get().scenes().pop();
    stage.frames(1);
    EXPECT_THAT(marks, ElementsAre(1, 2));

    // Popping the last scene ends the stage only at the next frame.
    Engine::get().scenes().pop();
    EXPECT_FALSE(stage.hasEnded());
    stage.frames(1);
    EXPECT_TRUE(stage.hasEnded());
    EXPECT_EQ(Node::aliveCount(), 1); // `late`
}

TEST_F(ActionTest, SiblingsKeepTheirOrderOfArrivalAndReorderingCountsAsArriving) {
    for (const auto& [tag, z] : {std::pair{0, 5}, {1, 1}, {2, 5}, {3, 9}})
        node->addChild(make<Node>(), z, tag);
    const auto order = [&](std::vector<int> tags) {
        return std::ranges::equal(node->children(), tags, {}, &Ref<Node>::get,
                                  [&](int tag) { return node->childByTag(tag); });
    };
    EXPECT_TRUE(order({1, 0, 2, 3}));
    // Setting the same z again still moves the node behind its equals, here behind tag 2.
    node->childByTag(0)->setZOrder(5);
    EXPECT_TRUE(order({1, 2, 0, 3}));
    node->childByTag(3)->setZOrder(1);
    EXPECT_TRUE(order({1, 3, 2, 0}));
}

} // namespace
} // namespace quib
