/*
 * Checks the actions that change a node over time: their values, how sequences and loops pass on
 * time, and what happens when a node is paused, moved, stopped or dropped while its actions run.
 * Actions are started with runAction and make progress only when the test steps the stage. Many
 * tests put say between other steps, so that the string it builds shows which steps ran and in
 * which order.
 */
#include "stage/actions/Actions.h"

#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Sprite.h"
#include "support/Stage.h"

namespace stage::actions {
namespace {

using namespace support;
using namespace testing;

class ActionsTest : public StageTest {
protected:
    Action* say(char letter) {
        return call([this, letter] { said += letter; });
    }

    std::string said;
    Node* node = add();
};

TEST_F(ActionsTest, EachActionPassesItsMidpointAndEndsExactly) {
    const auto x = [](const Node& moved) { return moved.getPositionX(); };
    const auto angle = [](const Node& turned) { return turned.getRotation(); };
    const auto red = [](const Node& tinted) { return static_cast<float>(tinted.getColor().r); };
    const auto opacity = [](const Node& faded) { return static_cast<float>(faded.getOpacity()); };
    // Each case starts at x 10, rotation 350, colour 100, opacity 55 and scale 1. A quarter of
    // moveTo is 10 + 0.25 * 40.1 = 20.025. rotateTo goes up by 40 from 350 to reach 30, so it
    // passes 360. tintBy would end at 300 and stops at 255. easeOut with rate 2 turns a quarter
    // into its square root, 0.5, which gives 10 + 50.
    const struct {
        const char* name;
        Ref<Action> action;
        float (*read)(const Node&);
        float atQuarter, atEnd;
    } cases[] = {
        {"moveTo", moveTo(1, {50.1f, 0}), x, 20.025f, 50.1f},
        {"moveBy", moveBy(1, {40, 0}), x, 20, 50},
        {"bezierTo", bezierTo(1, {74, 0}, {138, 0}, {10, 0}), x, 55, 10},
        {"rotateTo, the short way", rotateTo(1, 30), angle, 360, 30},
        {"rotateBy", rotateBy(1, -720), angle, 170, -370},
        {"scaleTo", scaleTo(1, 5), [](const Node& scaled) { return scaled.getScaleY(); }, 2, 5},
        {"tintTo", tintTo(1, BLACK), red, 75, 0},
        {"tintBy, saturating", tintBy(1, 200, 0, 0), red, 150, 255},
        {"fadeIn", fadeIn(1), opacity, 105, 255},
        {"fadeOut", fadeOut(1), opacity, 41, 0},
        {"easeOut", easeOut(moveBy(1, {100, 0}), 2), x, 60, 110},
        {"easeSineInOut", easeSineInOut(moveTo(1, {110, 0})), x, 24.645f, 110},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Node* target = add();
        target->runAction(test.action);
        // The start values are set after this call on purpose: an action has to read them from the
        // node when it first steps, not when it is handed over.
        target->setPositionX(10);
        target->setRotation(350);
        target->setColor({100, 100, 100});
        target->setOpacity(55);

        stepSeconds(0.25f);
        EXPECT_NEAR(test.read(*target), test.atQuarter, 0.01f);
        stepSeconds(0.75f);
        // Compared for equality, since an action must land on its end value without the rounding
        // left by adding up steps.
        EXPECT_EQ(test.read(*target), test.atEnd);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionsTest, MovesByAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(0.5f, {0, 30}));
    stepSeconds(0.5f);
    // The first move has added 50 by now and still owes 50, which goes on top of the new position:
    // 1000 + 50. An action that went by its own start would jump back to 110 or less.
    node->setPositionX(1000);
    stepSeconds(0.5f);
    EXPECT_THAT(node->getPosition(), IsNear({1050, 30}));
}

TEST_F(ActionsTest, StepsWithoutDurationCompleteInOrderButNeverInsideTheCallThatStartsThem) {
    // An action started from inside a step waits for the next step, so z comes after d although
    // its call runs before c.
    const auto startAnother = call([&] { node->runAction(say('z')); });
    // A negative delay and a move of zero seconds both count as finished at once, so the whole
    // sequence fits into one step.
    node->runAction(sequence(say('a'), delay(-1), moveTo(0, {5, 5}), sequence(say('b'), startAnother), say('c')));
    node->runAction(say('d'));
    EXPECT_EQ(said, "");
    step();
    EXPECT_EQ(said, "abcd");
    EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
    step();
    EXPECT_EQ(said, "abcdz");
}

TEST_F(ActionsTest, LeftOverTimeCarriesIntoTheNextStepAndTheNextPass) {
    node->runAction(repeatForever(sequence(delay(0.1f), moveBy(0.2f, {10, 0}), say('x'))));
    // One pass takes 0.3 s, so a single step of 1.1 s holds three passes and 0.2 s more. Of these,
    // 0.1 goes to the delay and 0.1 to half a move: 30 + 5.
    director.step(1.1f);
    EXPECT_EQ(said, "xxx");
    EXPECT_NEAR(node->getPositionX(), 35, 0.01);
}

TEST_F(ActionsTest, AnEndlessLoopWithoutDurationRunsOnceAFrame) {
    // Such a pass uses up no time, so a loop that went on while time was left would never return
    // from the step.
    node->runAction(repeatForever(say('x')));
    step(3);
    EXPECT_EQ(said, "xxx");
}

TEST_F(ActionsTest, ActionsWaitWhileTheirNodeIsPausedOrOutOfTheScene) {
    // Leaving the scene drops the parent's hold on the node; this reference keeps it alive until
    // it is added again.
    const Ref<Node> held = node;
    // Pausing and leaving take hold between two steps of the sequence: a waits for resume, and b
    // for the return to the scene. Cleanup::No keeps the actions for that return.
    node->runAction(
        sequence(call([&] { node->pause(); }), say('a'), call([&] { node->removeFromParent(Cleanup::No); }), say('b')));
    step(2);
    EXPECT_EQ(said, "");
    node->resume();
    step(2);
    EXPECT_EQ(said, "a");
    director.getRunningScene()->addChild(node);
    step();
    EXPECT_EQ(said, "ab");
}

TEST_F(ActionsTest, ASequenceGoesOnWhenItMovesItsNodeToAnotherParent) {
    Node* layer = add();
    // The node has a parent already, so this takes it out of one and into the other in the middle
    // of its own sequence, which must go on in the same step.
    node->runAction(sequence(call([&] { layer->addChild(node); }), say('a')));
    step();
    EXPECT_EQ(said, "a");
}

TEST_F(ActionsTest, StoppingTakesEffectAtOnceEvenFromInside) {
    // Stopped before any step, so x is never said.
    node->stopAction(node->runAction(say('x')));
    // Stopping from inside ends this sequence before y and also the later action with z.
    node->runAction(sequence(say('a'), call([&] { node->stopAllActions(); }), say('y')));
    node->runAction(say('z'));
    add()->runAction(sequence(say('b'), removeSelf(), say('w')));
    step(2);
    EXPECT_EQ(said, "ab");
    // The node that removed itself is gone; the fixture's own node is left.
    EXPECT_THAT(director.getRunningScene()->getChildren(), SizeIs(1));
}

TEST_F(ActionsTest, ANodeOutlivesTheCallbackThatDropsItsTree) {
    auto* child = make<Node>();
    node->addChild(child);
    child->setName("alive");
    // The callback drops the parent, and with it what holds the child whose action is running. The
    // child must last until the callback returns, or getName would read a destroyed node.
    child->runAction(sequence(delay(0.1f), call([&] {
                                  node->removeFromParent();
                                  said = child->getName();
                              })));
    stepSeconds(0.2f);
    EXPECT_EQ(said, "alive");
}

TEST_F(ActionsTest, AFrameAnimationShowsEachFrameForItsDelayAndKeepsTheLast) {
    const auto texture = makeRef<Texture>(Image::filled(4, 4, {}));
    std::vector<Ref<SpriteFrame>> frames;
    // The widths differ so that the sprite's size tells which frame is shown.
    for (const float width : {1.0f, 2.0f, 3.0f}) frames.push_back(makeRef<SpriteFrame>(texture, Rect{{}, {width, 1}}));
    auto* sprite = add<Sprite>();
    sprite->runAction(animate(make<FrameAnimation>(frames, 1.0f / 30)));

    std::vector<float> widths;
    for (int frame = 0; frame < 7; ++frame) {
        step();
        widths.push_back(sprite->getContentSize().width);
    }
    // Each frame lasts two steps, and a step that lands on a boundary shows the next frame
    // already. So 1 appears once, 2 from the second step, and 3 from the fourth, staying after the
    // end.
    EXPECT_THAT(widths, ElementsAre(1, 2, 2, 3, 3, 3, 3));
}

TEST_F(ActionsTest, ATweenReportsItsKeyAndValues) {
    struct Dial final : TweenDelegate {
        void updateTweenAction(float value, const std::string& key) override { values[key].push_back(value); }
        std::map<std::string, std::vector<float>> values;
    } dial;
    node->runAction(tween(2 * FRAME_SECONDS, "zoom", 1, 3, dial));
    step(3);
    // The first step is halfway from 1 to 3, the second ends at exactly 3, and the third reports
    // nothing more.
    EXPECT_THAT(dial.values["zoom"], ElementsAre(FloatEq(2), 3));
}

}  // namespace
}  // namespace stage::actions
