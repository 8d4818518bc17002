/*
 * Pins down the order in which the scene graph and the scheduler do their work, and how long
 * objects live. Most scene tests build a tree of Witness nodes, which write what happens to them
 * into the fixture's story, then compare told() with the expected lines. Since told() also empties
 * the story, a bare call to it discards the events of the set-up. Reactions hung on a Witness
 * change the tree or the schedule in the middle of a walk, where mistakes in order or ownership
 * show. The last two tests need no scene and check the design size and the application's life
 * cycle.
 */
#include <climits>
#include <thread>

#include "stage/actions/Actions.h"
#include "stage/core/Clock.h"
#include "stage/scene/Application.h"
#include "support/Stage.h"

namespace stage {
namespace {

using namespace support;
using namespace testing;

using Story = std::vector<std::string>;

/// Tells what happens to it, and lets a test act at those moments.
class Witness : public Node {
public:
    // Keeps a reference to the story, which must therefore outlive the node, as even the
    // destructor writes to it.
    Witness(Story& story, std::string name) : mStory(story) { setName(std::move(name)); }
    ~Witness() override { tell("gone"); }

    // The base runs first, so the children have already entered when this node's line is written
    // and its reaction runs.
    void onEnter() override {
        Node::onEnter();
        tell("entered", whenEntered);
    }
    void onExit() override {
        Node::onExit();
        // The base has just taken the node out of the running scene, so the longer text would
        // reveal a node that still counts as running; the tests expect the plain "left".
        tell(isRunning() ? "left, still running" : "left", whenLeft);
    }
    void update(float) override { tell("updated", whenUpdated); }

    std::function<void()> whenEntered, whenLeft, whenUpdated;

private:
    // The line is written before the reaction runs, so anything the reaction sets off appears
    // after it in the story.
    void tell(const std::string& event, const std::function<void()>& reaction = {}) {
        mStory.push_back(getName() + " " + event);
        if (reaction) reaction();
    }

    Story& mStory;
};

class SceneTest : public StageTest {
protected:
    // Shuts down here, not later, because the story is a member and still exists while this body
    // runs; nodes that go with the scene can write their last line.
    ~SceneTest() override { director.shutDown(); }

    // Without a parent, the node has no owner and goes at the end of the frame unless a test adds
    // or holds it.
    Witness* witness(const std::string& name, Node* parent = nullptr) {
        auto* node = make<Witness>(story, name);
        if (parent != nullptr) parent->addChild(node);
        return node;
    }

    // Returns a function and writes nothing yet, which is why callers inside a lambda add a second
    // pair of brackets.
    std::function<void()> note(const std::string& event) {
        return [this, event] { story.push_back(event); };
    }

    Story told() { return std::exchange(story, {}); }

    Story story;
    Node* scene = director.getRunningScene();
    Scheduler& scheduler = director.getScheduler();
};

// "removed" leaves the scene at once but is destroyed with the frame, while "held" outlasts the
// frame and goes the moment its last handle is reset.
TEST_F(SceneTest, ObjectsLastToTheFramesEndUnlessHeld) {
    witness("loose");
    Ref<Node> held = witness("held");
    witness("removed", scene)->removeFromParent();
    EXPECT_THAT(told(), ElementsAre("removed entered", "removed left"));

    step();
    EXPECT_THAT(told(), ElementsAre("loose gone", "removed gone"));
    held.reset();
    EXPECT_THAT(told(), ElementsAre("held gone"));
}

// The handle raises the count of an object already being destroyed and drops it to zero again,
// which must not destroy it a second time. The second step would expose an object left queued by
// keepUntilFrameEnd().
TEST_F(SceneTest, ADestructorsCalleesMayStillTakeHandles) {
    struct SelfAware : Node {
        ~SelfAware() override {
            const Ref<Node> handle = this;
            keepUntilFrameEnd();
        }
    };
    const auto before = RefCounted::getLiveCount();
    make<SelfAware>();
    step(2);
    EXPECT_EQ(RefCounted::getLiveCount(), before);
}

TEST_F(SceneTest, ChildrenEnterAndLeaveBeforeTheirParent) {
    auto* parent = witness("parent");
    witness("child", parent);
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(told(), ElementsAre("child entered", "parent entered", "child left", "parent left"));
}

TEST_F(SceneTest, HandlersMayChangeTheTreeWhileItEntersAndLeaves) {
    auto* parent = witness("parent");
    auto* first = witness("first", parent);
    auto* second = witness("second", parent);
    // "second" is removed before its turn, so it neither enters nor leaves, and "late" joins
    // during the walk but must enter exactly once.
    first->whenEntered = [&] {
        second->removeFromParent();
        witness("late", parent);
    };
    scene->addChild(parent);
    EXPECT_THAT(told(), ElementsAre("first entered", "late entered", "parent entered"));

    // A child added to a parent that is leaving must not enter, and a second removal from inside
    // the first must find nothing left to do.
    first->whenLeft = [&] { witness("never", parent); };
    parent->whenLeft = [&] { parent->removeFromParent(); };
    parent->removeFromParent();
    EXPECT_THAT(told(), ElementsAre("first left", "late left", "parent left"));
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(SceneTest, ANodeThatIsRehomedWhileLeavingKeepsItsNewPlace) {
    auto* shelter = add();
    auto* node = witness("node", scene);
    // The flag lives inside the lambda, so if the node leaves again when the stage is torn down,
    // the reaction does not touch the test's locals, which are gone by then.
    node->whenLeft = [&, once = true]() mutable {
        if (std::exchange(once, false)) shelter->addChild(node);
    };
    node->removeFromParent();
    // The removal under way must notice the new parent; if it finished regardless, it would clear
    // the link that addChild() has just made.
    EXPECT_EQ(node->getParent(), shelter);
    EXPECT_TRUE(node->isRunning());
    EXPECT_THAT(scene->getChildren(), SizeIs(1));
}

TEST_F(SceneTest, ChildrenSortByZThenByArrival) {
    // The extremes of int catch a comparison made by subtraction, which would overflow between "a"
    // and "e".
    for (const auto& [name, z] : {std::pair{"a", INT_MAX}, {"b", 0}, {"c", -5}, {"d", 0}, {"e", INT_MIN}}) {
        scene->addChild(witness(name), z);
    }
    const auto order = [&] {
        std::string names;
        for (const auto& child : scene->getChildren()) names += child->getName();
        return names;
    };
    EXPECT_EQ(order(), "ecbda");
    scene->getChildren().back()->setZOrder(0);
    // "a" lands before "b" and "d", which share its z of 0, because ties go by when a child was
    // added, not by when its z last changed.
    EXPECT_EQ(order(), "ecabd");
}

TEST_F(SceneTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    auto* parent = add();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    auto* child = witness("child", parent);
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(50, 0);
    child->setScale(2);

    // Twice 40 by 20 is 80 by 40, centred on (50, 0) in the parent's space, so the corner is (10,
    // -20). A quarter turn clockwise takes (x, y) to (y, -x): the position becomes (0, -50) and
    // the corner (-20, -10), and adding the parent's (100, 100) gives the two world points below.
    EXPECT_EQ(child->getBoundingBox(), (Rect{{10, -20}, {80, 40}}));
    EXPECT_EQ(child->getWorldPosition(), (Vec2{100, 50}));
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{80, 90}));

    parent->setRotation(-30);
    // A negative angle turns the other way: 50 * cos 30 = 43.3 and 50 * sin 30 = 25, added to 100
    // each.
    EXPECT_THAT(child->getWorldPosition(), IsNear({143.3f, 125}));
    EXPECT_THAT(child->convertToNodeSpace(child->getWorldPosition()), IsNear({20, 10}));

    child->setScale(0);
    // A scale of zero has no inverse. The answer must be a point far off, and a NaN would fail
    // this comparison too.
    EXPECT_GT(child->convertToNodeSpace(child->getWorldPosition()).length(), 1e6f) << "A collapsed node is never hit";
}

TEST_F(SceneTest, ColourAndOpacityCascadeOnlyWhereSwitchedOn) {
    auto* top = add();
    auto* middle = witness("middle", top);
    auto* bottom = witness("bottom", middle);
    top->setColor({255, 0, 0});
    top->setOpacity(128);
    bottom->setOpacity(128);

    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedColor(), (Color4{255, 255, 255, 128}));
    // The bottom node shows its own 128, not 64, because the middle one does not pass opacity on
    // yet.
    EXPECT_EQ(bottom->getDisplayedColor(), (Color4{255, 255, 255, 128}));

    top->setCascadeColorEnabled(true);
    middle->setCascadeColorEnabled(true);
    middle->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64, and the red comes down through the middle node.
    EXPECT_EQ(bottom->getDisplayedColor(), (Color4{255, 0, 0, 64}));
}

TEST_F(SceneTest, AFrameRunsActionsThenUpdatesByPriorityThenTimersThenPostedFunctions) {
    scheduler.post([&] {
        note("posted")();
        // Posted while posted functions are running, so it waits for the next frame; otherwise a
        // function that reposts itself could hold a frame forever.
        scheduler.post(note("posted again"));
    });
    // Joined at once, so that this function is certain to be queued second and the expected order
    // is fixed.
    std::thread([&] { scheduler.post(note("posted from afar")); }).join();
    scene->schedule("timer", [&](float) {
        note("timer")();
        scene->unschedule("timer");
    });
    auto* late = witness("late", scene);
    auto* early = witness("early", scene);
    // "late" was added first, so its place in the story can come only from its priority of 1
    // against the default.
    late->scheduleUpdate(1);
    early->scheduleUpdate();
    late->whenUpdated = [&] { late->unscheduleUpdate(); };
    scene->runAction(actions::call(note("action")));
    told();

    step();
    EXPECT_THAT(told(), ElementsAre("action", "early updated", "late updated", "timer", "posted", "posted from afar"));
    step();
    EXPECT_THAT(told(), ElementsAre("early updated", "posted again"));
}

// "second" was still due in the same frame when it was removed. "first" is removed during its own
// update, and must survive until the frame ends since its code is still running.
TEST_F(SceneTest, ANodeRemovedByAnEarlierUpdateIsNotUpdated) {
    auto* first = witness("first", scene);
    auto* second = witness("second", scene);
    first->scheduleUpdate();
    second->scheduleUpdate();
    first->whenUpdated = [&] { scene->removeAllChildren(); };
    told();
    step(2);
    EXPECT_THAT(told(), ElementsAre("first updated", "first left", "second left", "first gone", "second gone"));
}

TEST_F(SceneTest, TimersKeepTheirFirstDelayAndIntervalAndAreReplacedByKey) {
    std::vector<float> gaps;
    scheduler.schedule(
        this, "key", [&](float) { note("replaced")(); }, 0.1f);
    // Same target and key, so this replaces the timer above before it has fired. The interval is 2
    // and the first delay 0.5, which makes it fire at 0.5, 2.5 and 4.5 seconds; the function is
    // given the time since its last call.
    scheduler.schedule(
        this, "key", [&](float seconds) { gaps.push_back(seconds); }, 2.0f, 0.5f);
    stepSeconds(4.5f);
    EXPECT_THAT(gaps, Pointwise(FloatNear(0.001f), {0.5f, 2.0f, 2.0f}));
    EXPECT_THAT(story, IsEmpty());

    // One step of 60 seconds spans 30 intervals but adds a single call, and the short steps after
    // it add none.
    director.step(60);
    step(5);
    EXPECT_THAT(gaps, SizeIs(4)) << "Missed intervals are not made up";

    scheduler.unschedule(this, "key");
    stepSeconds(3);
    EXPECT_THAT(gaps, SizeIs(4));
}

TEST_F(SceneTest, PausingHoldsOneNodeAndCleanUpStopsTheWholeSubtree) {
    const Ref<Node> parent = witness("parent", scene);
    auto* child = witness("child", parent);
    for (Node* node : {parent.get(), static_cast<Node*>(child)}) {
        node->scheduleUpdate();
        node->schedule("tick", [this, node](float) { note(node->getName() + " ticked")(); });
    }
    parent->pause();
    told();
    step();
    EXPECT_THAT(told(), ElementsAre("child updated", "child ticked"));

    parent->resume();
    // Cleanup::No keeps updates and timers through the removal, so both nodes update and tick
    // again after returning: four lines.
    parent->removeFromParent(Cleanup::No);
    scene->addChild(parent);
    told();
    step();
    EXPECT_THAT(told(), SizeIs(4));

    child->runAction(actions::call(note("child acted")));
    // The default clean-up drops the updates, timers and the waiting action of the child as well,
    // so returning to the scene brings nothing back.
    parent->removeFromParent();
    scene->addChild(parent);
    told();
    step();
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(SceneTest, LiveFramesFollowTheClockButSkipStallsAndStops) {
    using namespace std::chrono_literals;
    std::vector<float> frames;
    scene->schedule("frames", [&](float seconds) { frames.push_back(seconds); });
    const auto frameAfter = [&](clock::Duration pause) {
        clock::advance(pause);
        return director.runFrame();
    };

    clock::freeze(0s);
    // The first frame has no predecessor and counts as FRAME_SECONDS, and the stall of 5 seconds
    // is cut to 0.25.
    for (const clock::Duration pause : {0ms, 20ms, 0ms, 5000ms}) frameAfter(pause);
    director.stopAnimation();
    EXPECT_FALSE(frameAfter(60s));
    director.startAnimation();
    // Restarting forgets when the last frame was, so the two minutes of standstill count as one
    // ordinary frame.
    frameAfter(60s);
    clock::thaw();

    EXPECT_THAT(frames, Pointwise(FloatNear(1e-4f), {FRAME_SECONDS, 0.02f, 0.0f, 0.25f, FRAME_SECONDS}));
    // 100 frames of 0.05 seconds make 20 a second. If the frames of no length counted too, the
    // rate would come out as 40.
    for (int frame = 0; frame < 200; ++frame) director.step(frame % 2 == 0 ? 0.0f : 0.05f);
    EXPECT_NEAR(director.getFrameRate(), 20, 0.1);
}

TEST(ViewTest, TheDesignKeepsItsHeightAndRoundsItsWidthUp) {
    // The width follows from the height: 1136 * 1080 / 1920 is exactly 639 and must stay so, while
    // 1136 * 800 / 1200 = 757.3 goes up to 758.
    for (const auto& [frame, width] : {std::pair{Size{640, 1136}, 640.0f}, {{1080, 1920}, 639}, {{800, 1200}, 758}}) {
        View view("view", frame);
        view.setFixedHeightDesignResolution({640, 1136});
        EXPECT_EQ(view.getVisibleSize(), (Size{width, 1136}));
        EXPECT_FLOAT_EQ(view.getScaleY(), frame.height / 1136);
    }
}

TEST(LifecycleTest, WhatComesBeforeTheSurfaceIsReplayedUnlessCancelled) {
    struct Diary : Application {
        bool onLaunchFinished() override { return text += "launch ", true; }
        void onEnteredBackground() override { text += "background "; }
        void onWillEnterForeground() override { text += "foreground "; }
        void onWillBecomeInactive() override { text += "inactive "; }
        void onWillBecomeActive() override { text += "active "; }
        std::string text;
    };
    using namespace lifecycle;
    // Calls in "before" arrive while no application exists. A second start adds nothing, a pause
    // takes back the start and resume before it, and a stop takes back the resume, so the start
    // after it brings the foreground alone.
    const struct {
        std::vector<void (*)()> before, after;
        std::string expected;
    } cases[] = {
        {{resume, start, start}, {}, "foreground active launch "},
        {{start, resume, lifecycle::pause}, {}, "launch "},
        {{resume, stop, start}, {}, "foreground launch "},
        {{}, {start, resume, lifecycle::pause, stop}, "launch foreground active inactive background "},
    };
    for (const auto& [before, after, expected] : cases) {
        std::optional<Diary> diary;
        for (const auto notify : before) notify();
        EXPECT_TRUE(surfaceCreated(View("view"), [&] { return &diary.emplace(); }));
        for (const auto notify : after) notify();
        diary->handleAnyMissingOstraLifeCycleEvents();
        EXPECT_EQ(diary->text, expected);
        // The director is shared by all cases, so it is shut down while this case's application
        // still exists and before the next one starts.
        Director::getInstance().shutDown();
    }
}

}  // namespace
}  // namespace stage
