/*
 * Drives the skeleton, slot-following, sound effect and music components of a running game with
 * messages, and checks the poses, pixels, pitches and names that come out. The fixture supplies a
 * small skeleton and two generated tones, boots the game, stops the music and then opens the
 * speakers, in that order. Effects are told apart by pitch: hear() turns what the speakers pick up
 * into hertz, and Tone() allows for a small error. As hear() also lets the effect run out, one
 * check does not hear the tail of the one before.
 */
#include "WidgetTest.h"
#include "engine/components/rendering/FollowSpineSlotComponent.h"
#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/audio/AudioPlayer.h"
#include "support/Speakers.h"

namespace engine {
namespace {

using support::IsNear;
using support::LooksLike;
using testing::ElementsAre;
using testing::FloatNear;

// At the end of the one-second wave the arm, which rests 10 to the right of the root, has risen by
// 100, turned by 90 degrees and doubled in scale. The ring moves no bone: it lasts 0.5 s and has
// one event at 0.2 s, whose name is a message and whose text is the sound key. The hand slot has a
// colour but no attachment, so the green body is what shows.
constexpr char SKELETON[] = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "hand", "bone": "arm", "color": "ff000080"},
              {"name": "body", "bone": "root", "attachment": "square", "color": "00ff00"}],
    "attachments": {"square": {"image": "res/art/whiteSquare.png", "width": 200, "height": 200}},
    "animations": {
        "wave": {"bones": {"arm": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 100}],
                                   "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
                                   "scale": [{"time": 0, "scale": 1}, {"time": 1, "scale": 2}]}}},
        "ring": {"duration": 0.5, "events": [{"time": 0.2, "name": "PlaySoundByKey", "text": "bell"}]}}})";
// A key and its value without outer braces, because show() puts the text inside a "components"
// object. A test may append more components after a comma.
constexpr char PUPPET[] = R"("SpineAnimationComponent": {"Skeleton": "res/puppet"})";

// The two pitches lie 600 Hz apart, so the bands that Tone() accepts, 270 to 330 and 870 to 930,
// cannot overlap.
constexpr float LOW = 300;
constexpr float HIGH = 900;

/// The names of the animation messages that an object has been sent, in order.
class AnimationLog {
public:
    explicit AnimationLog(SceneObject& object) {
        for (const char* name : {"AnimationStart", "PlaySoundByKey", "AnimationComplete", "AnimationEnd"}) {
            // The object is given the address of the entry, so entries must stay where they are. A
            // deque keeps its elements in place when it grows at the end, where a vector could
            // move them.
            object.registerMessage<&Entry::add>(name, &mEntries.emplace_back(mNames, name));
        }
    }

    // Leaves an empty list behind, so that a check sees just the names that arrived since the last
    // one.
    std::vector<std::string> take() { return std::exchange(mNames, {}); }

private:
    // One listener per message: the callback ignores its arguments, so the stored name is what
    // tells the messages apart.
    struct Entry : virtual Liveness {
        Entry(std::vector<std::string>& names, const char* name) : names(names), name(name) {}
        void add(SpineAnimationComponent*, int, const stage::SkeletonEvent*, int) { names.emplace_back(name); }

        std::vector<std::string>& names;
        const char* name;
    };

    // Stands before mEntries because the entries refer to it: it is built before them and
    // destroyed after them.
    std::vector<std::string> mNames;
    std::deque<Entry> mEntries;
};

class SkeletonAndSoundTest : public support::WidgetTest {
protected:
    SkeletonAndSoundTest() {
        setResource("res/puppet.json", SKELETON);
        setResource("res/audio/effects/low.wav", support::toneFile(LOW, 0.15f));
        setResource("res/audio/effects/high.wav", support::toneFile(HIGH, 0.15f));
        setConfig("audioSoundSets/highs", R"({"SerializedVectorString": {"Strings": ["high.wav"]}})");
        setConfig("audioSoundSets/none", R"({"SerializedVectorString": {"Strings": []}})");
        setContent("objects/bell", R"({"components": {"SpineAnimationComponent": {"Skeleton": "res/puppet"},
            "PlaySoundEffectComponent": {"SoundKeys": {"bell": "high.wav"}}}})");
        boot();
        globals().getAudioManager().stopMusic();
        speakers.emplace();
    }

    /// The pitch of the effect that has just started, or 0 for silence. It has ended afterwards.
    float hear() {
        const support::Heard heard = speakers->listen();
        // The tones last 0.15 s, so another 0.2 s outlasts the one just heard.
        speakers->listen(0.2f);
        return heard.isSilent() ? 0 : heard.hertz;
    }

    static testing::Matcher<float> Tone(float hertz) { return FloatNear(hertz, 30); }

    // Empty until the end of the constructor, so that the speakers are built after boot() and once
    // the music has stopped.
    std::optional<support::Speakers> speakers;
};

// The log is registered once, before the loop, and the second pass uses the object that came back
// from the pool. The same four names and a single ring then show that pooling neither loses nor
// doubles what is connected.
TEST_F(SkeletonAndSoundTest, AOneShotAnimationTellsItsStoryAndRingsOnceAlsoAfterPooling) {
    const auto state = pushScene("{}");
    const stage::Ref<SceneObject> bell = globals().getSceneFactory().createSceneObject("objects/bell");
    AnimationLog log(*bell);
    const auto playEffect = [] {
        return stage::AudioPlayer::instance().playEffect("res/audio/effects/low.wav", 1, 0, 0);
    };

    for (int use = 0; use < 2; ++use) {
        state->getRoot()->addChild(bell);
        // Takes an effect number before the bell rings. If it is n, the bell gets n + 1 and the
        // later call n + 2, a difference of 2; a bell that rang twice would make it 3.
        const unsigned effectBefore = playEffect();
        bell->sendMessage("PlayAnimation", "ring");
        stepSeconds(1);
        EXPECT_THAT(log.take(), ElementsAre("AnimationStart", "PlaySoundByKey", "AnimationComplete", "AnimationEnd"));
        EXPECT_THAT(hear(), Tone(HIGH));
        EXPECT_EQ(playEffect() - effectBefore, 2u) << "Effects are numbered in order, so exactly one lies between";

        bell->sendMessage("PutInPool");
        step(2);
        EXPECT_FALSE(bell->isInScene());
        // Fatal, because the next pass is about a reused object and would mean nothing had the
        // factory built another.
        ASSERT_EQ(globals().getSceneFactory().createSceneObject("objects/bell"), bell.get());
    }
}

// The sound keys are the animation's name with "_Start" or "_Complete" added. The wave takes 1 s,
// so a step of 1.1 s gets past its completion.
TEST_F(SkeletonAndSoundTest, AnimationsPlayTheirStartAndCompletionKeysOnlyInTheTopStateWhenAsked) {
    SceneObject& object = show(PUPPET + std::string(R"(, "PlaySoundEffectComponent": {"IgnoreAnimationPosition": false,
        "SoundKeys": {"wave_Start": "low.wav", "wave_Complete": "high.wav"}})"));
    object.sendMessage("PlayAnimation", "wave", true);
    EXPECT_THAT(hear(), Tone(LOW));
    stepSeconds(1.1f);
    EXPECT_THAT(hear(), Tone(HIGH));

    // An empty scene now covers the puppet's state, and a further 1.1 s, again longer than the
    // wave, must bring no sound.
    pushScene("{}");
    stepSeconds(1.1f);
    EXPECT_EQ(hear(), 0);
}

TEST_F(SkeletonAndSoundTest, EffectsPlayByDefaultNameKeyAndSet) {
    SceneObject& object = show(R"("PlaySoundEffectComponent": {"SoundKeys": {"AutomaticSound": "low.wav"}})");
    EXPECT_THAT(hear(), Tone(LOW));

    // The rows run in order on one object and build on each other: the key "new" is silent at
    // first, is then set, which makes no sound itself, and plays LOW when used again. Silence is
    // 0, which Tone(0) matches.
    const std::pair<const char*, float> cases[] = {
        {R"(PlaySound("high.wav"))", HIGH},           {R"(PlaySoundByKey("new"))", 0},
        {R"(SetSoundKey("new", "low.wav"))", 0},      {R"(PlaySoundByKey("new"))", LOW},
        {R"(PlayRandomSoundFromSet("highs"))", HIGH}, {R"(PlayRandomSoundFromSet("none"))", 0},
    };
    for (const auto& [message, hertz] : cases) {
        MessageTrigger(message).trigger(&object);
        EXPECT_THAT(hear(), Tone(hertz)) << message;
    }

    object.sendMessage("PlaySound");
    object.sendMessage("StopAllEffects");
    EXPECT_EQ(hear(), 0);
}

// Judged by the name that the audio manager holds; the speakers are not consulted.
TEST_F(SkeletonAndSoundTest, MusicStartsAndStopsOnMessages) {
    SceneObject& object = show(R"("MusicManipulationComponent": {})");
    object.sendMessage("PlayMusic", "music_cairo.wav");
    EXPECT_EQ(globals().getAudioManager().getMusicName(), "music_cairo.wav");
    object.sendMessage("StopMusic");
    EXPECT_EQ(globals().getAudioManager().getMusicName(), "");
}

TEST_F(SkeletonAndSoundTest, ProgressCountsFromTheEndAndStoppingRewinds) {
    SceneObject& object = show(PUPPET);
    auto& puppet = componentOf<SpineAnimationComponent>();
    stage::SkeletonNode& node = *puppet.getSkeletonAnimation();
    const stage::Bone& arm = *node.getSkeleton().findSlot("hand")->bone;

    object.sendMessage("StopAnimation");
    object.sendMessage("AddAnimation", "wave");
    // Progress is the share that is left: 0.25 shows the wave at 0.75 of its second, where y is
    // 0.75 * 100 = 75.
    puppet.showAnimationFrameForProgress(0.25f);
    // No step has run since the progress was set, so the state is applied to the bones by hand.
    node.getState().apply();
    EXPECT_NEAR(arm.local.position.y, 75, 0.01);

    object.sendMessage("StopAnimation");
    step(10);
    EXPECT_EQ(arm.local.position.y, 0);
}

TEST_F(SkeletonAndSoundTest, AMaskShowsTheSkeletonInsideOrOutside) {
    for (const std::string inverse : {"false", "true"}) {
        SceneObject& object = show(R"("SpineAnimationComponent": {"Skeleton": "res/puppet",
            "MaskTexture": "res/art/whiteSquare.png", "InverseMask": )" +
                                   inverse + "}");
        // The widget stands at 320, 568 and its body is 200 wide, from x = 220 to 420, so both
        // points lie on the green square. The mask covers the centre but not the point 50 to the
        // right; inverting it swaps which of the two is green.
        EXPECT_EQ(LooksLike({0, 255, 0}).Matches(support::colorAt({320, 568})), inverse == "false");
        EXPECT_EQ(LooksLike({0, 255, 0}).Matches(support::colorAt({370, 568})), inverse == "true");
        object.removeFromParent();
    }
}

TEST_F(SkeletonAndSoundTest, AFollowerTracksItsSlotUntilThatSkeletonGoes) {
    pushScene(R"({"children": {
        "Follower": {"components": {"FollowSpineSlotComponent": {"ObjectToFollow": "First", "SlotName": "hand"}}},
        "First": {"position": [100, 100], "components": {"SpineAnimationComponent": {"Skeleton": "res/puppet", "StartingAnimation": "wave"}}},
        "Second": {"position": [300, 300], "components": {"SpineAnimationComponent": {"Skeleton": "res/puppet"}}}}})");
    const auto& follower = get("Follower");
    auto& following = componentOf<FollowSpineSlotComponent>("Follower");
    stepSeconds(1.1f);
    // First's 100, 100 plus the arm's 10 to the right and the wave's rise of 100. The step of 1.1
    // s runs past the wave's end, where the pose holds.
    EXPECT_THAT(follower.getPosition(), IsNear({110, 200}));
    // The sign flips: a bone angle of 90 is an object rotation of -90.
    EXPECT_FLOAT_EQ(follower.getRotation(), -90);
    EXPECT_FLOAT_EQ(follower.getScaleY(), 2);
    EXPECT_EQ(follower.getDisplayedColor(), (stage::Color4{255, 0, 0, 128}));

    following.setObjectToFollow(&get<SceneObject>("Second"));
    following.setRotationOverride(45);
    following.setRotationOverrideEnabled(true);
    // Choosing another target must drop the connection to the former one at once, before First is
    // removed.
    EXPECT_EQ(get<SceneObject>("First").getComponentRemovedSignal().getSize(), 0u);
    get("First").removeFromParent();
    step(2);
    // Second plays no animation, so its arm rests at 300 + 10, 300. The rotation is the override's
    // 45, not the resting bone's 0.
    EXPECT_THAT(follower.getPosition(), IsNear({310, 300}));
    EXPECT_FLOAT_EQ(follower.getRotation(), 45);

    // Second itself stays and moves away, but without its skeleton the follower keeps its last
    // place.
    get<SceneObject>("Second").removeComponent<SpineAnimationComponent>();
    get("Second").setPosition(0, 0);
    step(2);
    EXPECT_THAT(follower.getPosition(), IsNear({310, 300}));
}

}  // namespace
}  // namespace engine
