/*
 * Plays a small three-bone skeleton through a node in a 200 by 200 stage and checks its pixels,
 * poses and events. The fixture writes images, atlas and JSON before loading them, and its
 * listener turns events into strings that tests take in batches. Time moves by step and
 * stepSeconds, or in one long frame by director.step. Other cases load damaged files and expect
 * one log line from each.
 */
#include "stage/skeleton/SkeletonNode.h"
#include "support/Stage.h"

namespace stage {
namespace {

using support::colorAt;
using support::IsNear;
using support::LooksLike;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color3 RED{255, 0, 0};
constexpr Color3 BLUE{0, 0, 255};

// The arm's scale of 2 doubles the hand's offset of 20, so the hand stands 10 + 40 = 50 right of
// the node. The arm's slot has no attachment and serves to find its bone. "tick" lasts until its
// last key at 0.5 s, "wait" has nothing but a duration, and "instant" takes no time.
constexpr const char* ARM = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "scale": 2},
            {"name": "hand", "parent": "arm", "x": 20, "rotation": 5}],
  "slots": [{"name": "arm", "bone": "arm"}, {"name": "hand", "bone": "hand", "attachment": "red"}],
  "attachments": {"red": {"width": 8, "height": 8}},
  "animations": {
    "turn": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 360}]}}},
    "reach": {
      "bones": {"arm": {"translate": [{"time": 0.2, "y": 10}, {"time": 1, "y": 50}],
                        "scale": [{"time": 0}, {"time": 1, "x": 3}]}},
      "slots": {"hand": {"color": [{"time": 0}, {"time": 1, "color": "ff000000"}],
                         "attachment": [{"time": 0, "name": "red"}, {"time": 0.9, "name": null}]}}},
    "swap": {"slots": {"hand": {"attachment": [{"name": "blue.png"}], "color": [{"color": "ffffff80"}]}}},
    "tick": {"events": [{"name": "first"}, {"time": 0.25, "name": "Say", "text": "hi"}, {"time": 0.5, "name": "last"}]},
    "wait": {"duration": 0.5},
    "instant": {}
  }})";

class SkeletonTest : public support::StageTest {
protected:
    SkeletonTest() : StageTest({200, 200}) {
        // The loop below paints the left 8 columns white, so drawing without the atlas offset of 8
        // would show white instead of red.
        Image sheet = Image::filled(16, 8, withAlpha(RED));
        for (int y = 0; y < sheet.height; ++y) std::fill_n(&sheet.at(0, y), 8, withAlpha(WHITE));
        writeImage("sheet.png", sheet);
        writeImage("blue.png", Image::filled(8, 8, withAlpha(BLUE)));
        resources.write("arm.txt", "# Only the right half\nimage sheet.png\nred 8 0 8 8\n");
        resources.write("arm.json", ARM);

        mNode = add<SkeletonNode>(SkeletonData::load("arm.json", "arm.txt"));
        mNode->setPosition(100, 100);
        mNode->setListener([this](AnimationEventType type, const SkeletonEvent* event, int loopCount) {
            // Read at the moment of the call. There is no current entry while End is sent, hence
            // the bare "end" in the expected lists.
            const TrackEntry* entry = mNode->getState().current();
            const std::string playing = entry ? " " + entry->animation->name : "";
            // Indexed by event type, so this order must match the enumeration. Custom events
            // bypass the array: "Say" with the text "hi" becomes "Sayhi".
            const std::string texts[]{"start" + playing, "end" + playing,
                                      "complete" + playing + " " + std::to_string(loopCount)};
            mEvents.push_back(event ? event->name + event->text : texts[static_cast<int>(type)]);
            // Runs after the recording, so events from a nested setAnimation are listed after the
            // one that caused them.
            if (mOnEvent) mOnEvent(type);
        });
    }

    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }
    const Slot& hand() { return *mNode->getSkeleton().findSlot("hand"); }
    const Bone& arm() { return *mNode->getSkeleton().findSlot("arm")->bone; }

    SkeletonNode* mNode;
    std::vector<std::string> mEvents;
    std::function<void(AnimationEventType)> mOnEvent;
};

TEST_F(SkeletonTest, ImagesAreDrawnWhereTheirBonesCarryThem) {
    openWindow();
    EXPECT_THAT(colorAt({150, 100}), LooksLike(RED));

    mNode->setAnimation("turn", false);
    // A quarter of the 360 degree turn points the arm up: the hand moves from (150, 100) to (110,
    // 140), and its doubled image reaches about 8 beyond.
    stepSeconds(0.25f);
    EXPECT_THAT(colorAt({150, 100}), LooksLike(BLACK));
    EXPECT_THAT(colorAt({110, 140}), LooksLike(RED));
    EXPECT_THAT(colorAt({110, 145}), LooksLike(RED)) << "the arm's scale doubles the image";
    EXPECT_THAT(colorAt({110, 152}), LooksLike(BLACK));
    EXPECT_NEAR(hand().bone->worldRotation, 95, 0.01f);
    EXPECT_THAT(hand().bone->local.position, IsNear({20, 0}));

    mNode->setAnimation("swap", false);
    // "swap" has no bone keys, so the arm stays where "turn" left it. Alpha 80 hex is 128 of 255,
    // about half the blue over black. setAnimation applies the first pose without a step.
    EXPECT_THAT(colorAt({110, 140}), LooksLike({0, 0, 128}));
}

TEST_F(SkeletonTest, TimelinesBlendFromTheSetUpPoseAndTheLastPoseStays) {
    mNode->setAnimation("reach", false);
    EXPECT_THAT(arm().local.position, IsNear({10, 10}));

    mNode->setTimeScale(2);
    stepSeconds(0.3f);
    // 0.3 s at double speed is 0.6 s, halfway between the keys at 0.2 and 1: y is 10 + 0.5 * 40 =
    // 30. Scale x is 1 + 0.6 * 2 = 2.2, times the arm's own 2.
    EXPECT_THAT(arm().local.position, IsNear({10, 30}));
    EXPECT_THAT(hand().bone->worldScale, IsNear({4.4f, 2}));
    EXPECT_NEAR(hand().color.a, 0.4f, 0.001f);
    EXPECT_NE(hand().attachment, nullptr);

    stepSeconds(1);
    EXPECT_THAT(arm().local.position, IsNear({10, 50}));
    EXPECT_EQ(hand().attachment, nullptr);

    mNode->getSkeleton().setToSetupPose();
    EXPECT_THAT(arm().local.position, IsNear({10, 0}));
    EXPECT_EQ(hand().color, FloatColor());
}

TEST(CurveTest, NamedCurvesBendAsTheirNamesSay) {
    const auto at = [](const char* name, float progress) { return Curve::named(name).value()(progress); };
    EXPECT_EQ(at("stepped", 0.99f), 0);
    // easeIn and easeOut mirror each other: 0.315 + 0.685 = 1. The back curves leave the range
    // from 0 to 1.
    EXPECT_NEAR(at("easeIn", 0.5f), 0.315f, 0.001f);
    EXPECT_NEAR(at("easeOut", 0.5f), 0.685f, 0.001f);
    EXPECT_NEAR(at("easeInOut", 0.5f), 0.5f, 0.001f);
    EXPECT_LT(at("backIn", 0.3f), 0);
    EXPECT_GT(at("backOut", 0.7f), 1);
}

TEST_F(SkeletonTest, ASinglePassSendsItsEventsInOrderAndEndsByItself) {
    mNode->setAnimation("tick", false);
    EXPECT_THAT(takeEvents(), ElementsAre("start tick"));
    step(29);
    EXPECT_THAT(takeEvents(), ElementsAre("first", "Sayhi"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("last", "complete tick 1", "end"));
    stepSeconds(1);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(SkeletonTest, ALongFrameSkipsNoPassOfALoop) {
    mNode->setAnimation("tick", true);
    // 1.1 s holds two passes of 0.5 s and 0.1 s of a third, so "first" comes three times.
    director.step(1.1f);
    EXPECT_THAT(takeEvents(), ElementsAre("start tick", "first", "Sayhi", "last", "complete tick 1", "first", "Sayhi",
                                          "last", "complete tick 2", "first"));
    EXPECT_NEAR(mNode->getState().current()->time, 0.1f, 0.001f);

    mNode->setAnimation("instant", true);
    // A loop of no length completes once a frame, where filling the frame's time with passes would
    // never end.
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("end", "start instant", "complete instant 1", "complete instant 2"));
}

TEST_F(SkeletonTest, AddedAnimationsWaitTheirTurnAndSettingOrClearingForgetsThem) {
    mNode->addAnimation("wait", true);
    mNode->addAnimation("turn", false);
    mNode->addAnimation("tick", false);
    EXPECT_THAT(takeEvents(), ElementsAre("start wait"));
    // A waiting animation ends the loop after its current pass. The 0.1 s left over goes to
    // "turn": 0.1 * 360 = 36 degrees.
    director.step(0.6f);
    EXPECT_THAT(takeEvents(), ElementsAre("complete wait 1", "end", "start turn"));
    EXPECT_NEAR(arm().worldRotation, 36, 0.01f);

    mNode->setAnimation("wait", false);
    stepSeconds(2);
    EXPECT_THAT(takeEvents(), ElementsAre("end", "start wait", "complete wait 1", "end"));

    // With nothing playing, the first added animation starts at once. The second clear finds
    // nothing to end and sends no event.
    mNode->addAnimation("wait", false);
    mNode->addAnimation("turn", false);
    mNode->getState().clear();
    mNode->getState().clear();
    stepSeconds(2);
    EXPECT_THAT(takeEvents(), ElementsAre("start wait", "end"));
}

TEST_F(SkeletonTest, AListenerMayStartAnimations) {
    mOnEvent = [this](AnimationEventType type) {
        if (type == AnimationEventType::End) mNode->setAnimation("wait", true);
    };
    mNode->setAnimation("instant", false);
    step();
    EXPECT_EQ(takeEvents().back(), "start wait");
    // Ending "wait" makes the listener start it again inside this call, yet the returned entry is
    // the one for "turn".
    EXPECT_EQ(mNode->setAnimation("turn", false)->animation->name, "turn");

    mNode->setAnimation("tick", false);
    mOnEvent = [this](AnimationEventType type) {
        if (type == AnimationEventType::Custom) mNode->setAnimation("turn", false);
    };
    takeEvents();
    director.step(0.6f);
    // The listener replaces "tick" at its first key, so its later keys and completion are dropped,
    // though the frame covers them.
    EXPECT_THAT(takeEvents(), ElementsAre("first", "end", "start turn"));
}

TEST_F(SkeletonTest, AListenerMayLetGoOfTheNode) {
    Ref<SkeletonNode> lone = makeRef<SkeletonNode>(SkeletonData::load("arm.json", "arm.txt"));
    int events = 0;
    lone->setListener([&](AnimationEventType type, const SkeletonEvent*, int) {
        ++events;
        if (type == AnimationEventType::Complete) lone.reset();
    });
    lone->setAnimation("wait", false);
    step();
    // The listener drops its reference on Complete, in the middle of this call, and End still
    // arrives as the third event.
    lone->update(1);
    EXPECT_EQ(events, 3);
}

TEST_F(SkeletonTest, ItCanBePosedByHandAndUpdatesAgainOnReentering) {
    mNode->addAnimation("turn", true);
    mNode->unscheduleUpdate();
    mNode->getState().current()->time = 0.75f;
    // Unscheduled, the node does not advance its time. 0.75 of the turn gives 270 degrees once
    // apply and updateWorldTransforms are called by hand.
    stepSeconds(1);
    mNode->getState().apply();
    mNode->getSkeleton().updateWorldTransforms();
    EXPECT_FLOAT_EQ(arm().worldRotation, 270);
    EXPECT_THAT(takeEvents(), ElementsAre("start turn"));

    mNode->removeFromParent();
    director.getRunningScene()->addChild(mNode);
    // Entering the scene schedules updates again: 0.75 + 0.5 wraps round to 0.25, a quarter turn.
    stepSeconds(0.5f);
    EXPECT_NEAR(arm().worldRotation, 90, 0.1f);
}

TEST_F(SkeletonTest, AnUnknownAnimationIsLoggedAndChangesNothing) {
    mNode->setAnimation("turn", true);
    EXPECT_EQ(mNode->setAnimation("dance", false), nullptr);
    EXPECT_THAT(takeEvents(), ElementsAre("start turn"));
    EXPECT_THAT(takeLoggedLines(), ElementsAre(AllOf(HasSubstr("arm.json"), HasSubstr("dance"))));
}

TEST_F(SkeletonTest, ADamagedFileIsRefusedWithOneLineThatNamesTheFault) {
    const auto withRoot = [](const std::string& rest) { return R"({"bones": [{"name": "r"}], )" + rest + "}"; };
    const auto rotating = [&](const std::string& keys) {
        return withRoot(R"("animations": {"a": {"bones": {"r": {"rotate": )" + keys + "}}}}");
    };
    // Pairs of file text and expected words in the log. An empty second string matches any line,
    // so that case checks the file name alone.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "Line 1"},
        {"[]", "no JSON object"},
        {"{}", "no bones"},
        {R"({"bones": [3]})", ""},
        {R"({"bones": [{"name": "r", "parent": "r"}]})", "earlier bone"},
        {R"({"bones": [{"name": "r", "x": "far"}]})", "must be a number"},
        {withRoot(R"("slots": [{"name": "s", "bone": "leg"}])"), "leg"},
        {withRoot(R"("slots": [{"name": "s", "bone": "r", "color": "golden"}])"), "golden"},
        {withRoot(R"("slots": [{"name": "s", "bone": "r", "attachment": "hat.png"}])"), "hat.png"},
        {withRoot(R"("slots": [{"name": "s", "bone": "r", "attachment": "torn.png"}])"), "torn.png"},
        {withRoot(R"("atlases": ["gone.plist"])"), "gone.plist"},
        {withRoot(R"("atlases": ["torn.plist"])"), "torn.plist"},
        {rotating(R"({"time": 1})"), "must be a list"},
        {rotating(R"([{"time": 1}, {"time": 0.5}])"), "order of time"},
        {rotating(R"([{"curve": "wobbly"}])"), "wobbly"},
    };
    resources.write("torn.png", "no picture");
    resources.write("torn.plist", "<plist><dict>");
    for (const auto& [text, fault] : cases) {
        resources.write("bad.json", text);
        EXPECT_EQ(SkeletonData::load("bad.json"), nullptr) << text;
        EXPECT_THAT(takeLoggedLines(), ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(fault)))) << text;
    }

    resources.write("bad.txt", "red 0 0 8 8");
    EXPECT_EQ(SkeletonData::load("arm.json", "bad.txt"), nullptr);
    EXPECT_THAT(takeLoggedLines(), ElementsAre(HasSubstr("bad.txt")));
}

}  // namespace
}  // namespace stage
