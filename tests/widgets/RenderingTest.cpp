/*
 * Checks what sprites, tiles, particles, shaders and labels put on the screen, mostly by reading
 * pixels, sizes or cached frames after a change. Each fixture prepares its screen or resources and
 * boots, then a helper shows one widget built from JSON members. Images may come from disk, from a
 * background load or from the test server, so those tests step until the answer is in. The label
 * tests run once per resolution factor and expect the same numbers each time.
 */
#include <set>

#include "WidgetTest.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/LabelTimerComponent.h"
#include "engine/components/rendering/ParticleSystemComponent.h"
#include "engine/components/rendering/ShaderComponent.h"
#include "engine/components/rendering/SlicedSpriteComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/rendering/TiledSpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

using stage::Size;
using support::colorAt;
using support::LooksLike;
using support::Recorder;
using testing::ElementsAre;

constexpr stage::Vec2 MIDDLE{320, 568};
constexpr char SQUARE[] = R"("SpriteComponent": {"Texture": "res/art/whiteSquare.png"})";
constexpr char MAP_ATLAS[] = "res/art/UI/map/map.plist";

// The cache hands out shared frames, so tests can compare a sprite's frame with this one by
// pointer.
stage::SpriteFrame* frameNamed(const std::string& name) { return cache<SpriteFrameCache>().get(name); }

class SpriteComponentTest : public support::WidgetTest {
protected:
    SpriteComponentTest() { boot(); }

    // The members must include a SpriteComponent, since the result of the lookup is dereferenced.
    SpriteComponent& showSprite(const std::string& members = SQUARE) {
        return *show(members).getComponent<SpriteComponent>();
    }

    // Registers the user Ada with the test server, or finds her there, and builds the address of
    // her picture from her id.
    std::string pictureUrl() const { return setting("graphUrl") + "v1/" + server.facebookUser("Ada").id + "/picture"; }

    // What a download reports: 0 and the file's path when it worked, or 1 and the reason when it
    // failed, followed by the component that asked.
    Recorder<int, std::string, SpriteComponent*> answers;
};

TEST_F(SpriteComponentTest, MessagesChangeThePictureAndDisablingHidesIt) {
    SceneObject& object = show(SQUARE);
    const stage::Sprite& sprite = *componentOf<SpriteComponent>().getSprite();

    // The -1 for blue ends up as 0, and 0.5 becomes 127.
    object.sendMessage("SetColor", 1.0f, 0.5f, -1.0f);
    EXPECT_THAT(colorAt(MIDDLE), LooksLike({255, 127, 0}));
    object.sendMessage("SetComponentEnabled", "SpriteComponent", false);
    EXPECT_THAT(colorAt(MIDDLE), testing::Not(LooksLike({255, 127, 0})));
    object.sendMessage("SetComponentEnabled", "SpriteComponent", true);

    object.sendMessage("ScaleTo", 3.0f, 0.5f);
    object.sendMessage("ColorBy", -1.0f, 0.0f, 0.5f, 0.5f);
    object.sendMessage("OpacityTo", 0.5f, 0.5f);
    // Turns 10 degrees every 0.25 seconds and repeats, which makes 40 degrees in the first second.
    // The actions are cleared then, so the second one must add nothing.
    object.sendMessage("RotateBy", 0.25f, 10.0f, true);
    stepSeconds(1);
    object.sendMessage("ClearActions");
    stepSeconds(1);
    EXPECT_FLOAT_EQ(sprite.getScale(), 3);
    // Blue has risen from 0 by 0.5 to 127, and the last value is the opacity of 0.5.
    EXPECT_EQ(sprite.getDisplayedColor(), (stage::Color4{255, 127, 127, 127}));
    EXPECT_NEAR(sprite.getRotation(), 40, 1);

    object.sendMessage("SetTexture", "node_halo.png", MAP_ATLAS);
    EXPECT_EQ(sprite.getContentSize(), (Size{150, 150}));
}

TEST_F(SpriteComponentTest, AnImageLoadedInTheBackgroundIsFittedAndAnnounced) {
    SpriteComponent& sprite = showSprite(R"("SpriteComponent": {})");
    const auto& finished = cache<TextureCache>().getFinishedLoadingImageSignal();
    // Noted beforehand, so that the test can prove that the component leaves no listener behind on
    // the shared cache.
    const std::size_t listeners = finished.getSize();
    const Recorder<SpriteComponent*> arrivals;
    sprite.getBoundingBox(arrivals.delegate());
    // There is no image to fit yet, so the component has to keep this size and apply it when one
    // arrives.
    sprite.scaleToSize({100, 30});

    sprite.setTexture("node_halo.png", MAP_ATLAS, true);
    // Replaces the load requested just before. The atlas frame must not appear, even if it is
    // ready first, and one arrival is announced rather than two.
    sprite.setTexture("res/art/UI/cloud.png", true);
    EXPECT_EQ(sprite.getSize(), Size{});
    step();
    EXPECT_EQ(sprite.getSize(), (Size{200, 90}));
    // The image keeps its proportions: 100 / 200 = 0.5 and 30 / 90 = 0.33, and the smaller factor
    // wins, which gives a height of 30.
    EXPECT_NEAR(sprite.getBoundingBox().size.height, 30, 0.01);
    EXPECT_EQ(arrivals.count(), 1);
    EXPECT_EQ(finished.getSize(), listeners);

    sprite.setTexture("plaque.png", "res/art/UI/hud/hud.plist", true);
    step();
    EXPECT_EQ(sprite.getSize(), (Size{176, 96}));
}

TEST_F(SpriteComponentTest, AFrameThatTheAtlasLacksIsFatal) {
    EXPECT_DEATH(showSprite().setTexture("nothing.png", MAP_ATLAS), "Badly linked sprite: nothing.png atlas: res/art");
}

TEST_F(SpriteComponentTest, OnlyTheLatestDownloadIsShown) {
    const std::string url = pictureUrl();
    SpriteComponent& sprite = showSprite();
    sprite.setTextureFromURL(url, "first.png", answers.delegate());
    sprite.setTextureFromURL(url, "second.png", answers.delegate());
    step(5);
    // The first download gives no answer at all, as the second has taken its place.
    EXPECT_THAT(answers.calls(), ElementsAre(testing::FieldsAre(0, testing::EndsWith("second.png"), &sprite)));
    // The square that was shown before is 12 wide, so anything wider is the downloaded picture.
    EXPECT_GT(sprite.getSize().width, 12);
}

TEST_F(SpriteComponentTest, AFailedOrDamagedDownloadKeepsTheImage) {
    const std::string url = pictureUrl();
    SpriteComponent& sprite = showSprite();
    const std::pair<support::Fault, const char*> cases[] = {{support::Fault::Error, "500"},
                                                            {support::Fault::Truncated, "Could not decode"}};
    for (const auto& [fault, reason] : cases) {
        server.fail("/picture", fault);
        // Drops the answer of the previous row, so that exactly one is expected each time.
        answers.clear();
        sprite.setTextureFromURL(url, "ada.png", answers.delegate());
        step(5);
        EXPECT_THAT(answers.calls(), ElementsAre(testing::FieldsAre(1, testing::HasSubstr(reason), &sprite)));
        EXPECT_EQ(sprite.getSize(), (Size{12, 12}));
    }
}

TEST_F(SpriteComponentTest, ASlicedSpriteShowsItsWholeImageWhenTheSizeComesLater) {
    auto& panel =
        *show(R"("SlicedSpriteComponent": {"Texture": "res/art/UI/slices/panel_white.png", "Color": [1, 0, 0]})")
             .getComponent<SlicedSpriteComponent>();
    // The data gives no size, so the slices have to be laid out when this call sets one.
    panel.getSlicedSprite()->setContentSize({300, 100});
    // At 140 of the 150 units from centre to edge the panel is red. One unit inside the corner it
    // must not be, because there the image's own rounded corner shows; a stretched middle slice
    // would fill it.
    EXPECT_THAT(colorAt(MIDDLE + stage::Vec2{140, 0}), LooksLike({255, 0, 0}));
    EXPECT_THAT(colorAt(MIDDLE + stage::Vec2{149, -49}), testing::Not(LooksLike({255, 0, 0})));
}

TEST_F(SpriteComponentTest, TouchBoundsComeFromTheOwnersPictureOrAnotherObjects) {
    pushScene(R"({"children": {
        "Own": {"position": [100, 100], "components": {"TouchComponent": {}, "SlicedSpriteComponent": {"Size": [80, 40]}}},
        "Borrower": {"components": {"TouchComponent": {"ObjectBounds": "Face"}}, "children": {
            "Face": {"position": [300, 300], "scale": [2, 1], "components": {"SpriteComponent": {"Texture": "res/art/whiteSquare.png"}}}}}}})");
    auto& own = componentOf<TouchComponent>("Own");
    auto& borrower = componentOf<TouchComponent>("Borrower");
    // The picture is 80 by 40 around (100, 100), so it reaches from 60 to 140 across and from 80
    // to 120 upwards. This point is just inside and the next one just outside.
    EXPECT_TRUE(own.isPointInBounds({139, 81}));
    EXPECT_FALSE(own.isPointInBounds({141, 100}));
    EXPECT_TRUE(borrower.isPointInBounds({317, 305}));
    EXPECT_FALSE(borrower.isPointInBounds({293, 300}));
}

TEST_F(SpriteComponentTest, ATileShowsTheFrameForItsNeighbours) {
    using Direction = TiledSpriteComponent::Direction;
    const stage::Sprite& sprite = *showSprite(R"("SpriteComponent": {},
        "TiledSpriteComponent": {"Atlas": "res/art/gameboard/gameboard.plist", "TileMapName": "edges"})")
                                       .getSprite();
    // The number in the frame's name stands for the set of neighbours: none gives 0, and down with
    // left gives 10.
    EXPECT_EQ(sprite.getSpriteFrame(), frameNamed("gameboard_edges_0.png"));
    componentOf<TiledSpriteComponent>().setTile({Direction::Down, Direction::Left});
    EXPECT_EQ(sprite.getSpriteFrame(), frameNamed("gameboard_edges_10.png"));
}

TEST_F(SpriteComponentTest, AFrameAnimationRunsAtItsOwnComponentsRate) {
    const auto frameAfterAQuarterSecond = [&](const std::string& rate) {
        const stage::Sprite& sprite = *showSprite(R"("SpriteComponent": {}, "SpriteAnimationComponent": {
            "Atlas": "res/art/gameboard/gameboard.plist", "FramesPerSecond": )" +
                                                  rate + "}")
                                           .getSprite();
        // Asking for an animation that doesn't exist must neither fail nor get in the way of the
        // next request.
        get<SceneObject>("Widget").sendMessage("PlaySpriteAnimation", "unknown");
        get<SceneObject>("Widget").sendMessage("PlaySpriteAnimation", "edges", true);
        stepSeconds(0.25f);
        return sprite.getSpriteFrame();
    };
    const stage::SpriteFrame* const slow = frameAfterAQuarterSecond("10");
    // A quarter of a second is 2.5 frames at a rate of 10 and 5.5 at 22; the frames expected are 3
    // and 6. The second widget uses the same atlas, so a rate shared between components would show
    // here.
    EXPECT_EQ(slow, frameNamed("gameboard_edges_3.png"));
    EXPECT_EQ(frameAfterAQuarterSecond("22"), frameNamed("gameboard_edges_6.png"));
}

TEST_F(SpriteComponentTest, ParticlesPlayOnRequestAndVanishWhenStopped) {
    SceneObject& object =
        show(R"("ParticleSystemComponent": {"Name": "res/art/particles/sparkle.plist", "AutoPlay": false})");
    const auto& particles = componentOf<ParticleSystemComponent>();
    EXPECT_EQ(particles.getParticleSystem(), nullptr);

    // The second round shows that stopping, which removes the particle node from the object,
    // doesn't prevent playing again.
    for (int play = 0; play < 2; ++play) {
        object.sendMessage("PlayParticle");
        step(2);
        EXPECT_GT(particles.getParticleSystem()->getParticleCount(), 0u);
        EXPECT_EQ(particles.getParticleSystem()->getParent(), &object);
        object.sendMessage("StopParticle");
        EXPECT_THAT(object.getChildren(), testing::IsEmpty());
    }
    // The texture outlives the particle system, so the next play needn't load it.
    EXPECT_TRUE(cache<TextureCache>().contains("res/art/particles/spark.png"));
}

class ShaderComponentTest : public support::WidgetTest {
protected:
    ShaderComponentTest() {
        // The shader's files have to exist before a widget names them. The fragment shader writes
        // its inputs out as colours: the wrapped time divided by 10 as red, and a sample of the
        // sine texture as green. The sample lies at 1.25, outside the texture, so it equals the
        // peak at 0.25 just when the texture repeats.
        setResource("res/clock.vert", R"(attribute vec2 aPosition; uniform mat3 uProjection;
            void main() { gl_Position = vec4((uProjection * vec3(aPosition, 1.0)).xy, 0.0, 1.0); })");
        setResource("res/clock.frag",
                    R"(precision highp float; uniform float WrappedTime; uniform sampler2D SineTexture;
            void main() { gl_FragColor = vec4(WrappedTime / 10.0, texture2D(SineTexture, vec2(1.25, 0.5)).r, 0.0, 1.0); })");
        boot();
    }

    bool isShadedWith(const std::string& members) {
        // The parentheses matter: two character arrays can't be added, so the right side must
        // become a string first. The members can't be empty, because a comma stands before them.
        show(SQUARE + (R"(, "ShaderComponent": {"Shader": "res/clock", )" + members + "}"));
        return componentOf<SpriteComponent>().getSprite()->getShader() != nullptr;
    }
};

TEST_F(ShaderComponentTest, TheProgramGetsTheWrappedTimeAndTheRepeatingSine) {
    ASSERT_TRUE(isShadedWith(R"("TimeFactor": 4)"));
    stepSeconds(2);
    // 2 seconds at a factor of 4 make 8 radians, less one period of 6.28 is 1.72, and 0.172 * 255
    // is about 44. Green is full because the sine is at its peak.
    EXPECT_THAT(colorAt(MIDDLE), LooksLike({45, 255, 0}));
}

TEST_F(ShaderComponentTest, AClockFasterThanTheFramesLosesOnePeriodAFrame) {
    ASSERT_TRUE(isShadedWith(R"("TimeFactor": 60)"));
    // Passes the whole time in a single frame, where stepSeconds would spread it over many.
    skip(std::chrono::milliseconds(250));
    // Fifteen radians in one frame leave more than 8.7 after one period, less than 2π after a full wrap.
    EXPECT_GT(colorAt(MIDDLE).r, 220);
}

TEST_F(ShaderComponentTest, DevicesVersionsAndAnExperimentRuleShadersOut) {
    const auto& device = globals().getDeviceInfoManager();
    EXPECT_TRUE(isShadedWith(R"("MinAndroidVersion": "0.999")"));
    EXPECT_TRUE(isShadedWith(R"("MinAndroidVersion": ")" + device.OSVersion() + '"'));
    // The device's own version is enough, but one more part makes the demand higher than the
    // device, even when that part is 0.
    EXPECT_FALSE(isShadedWith(R"("MinAndroidVersion": ")" + device.OSVersion() + ".0\""));
    EXPECT_FALSE(isShadedWith(R"("ExcludedDevices": [")" + device.devicePlatform() + "\"]"));

    globals().getExperiment().overrideExperimentVariant(experiments::DISABLE_SHADERS, 2);
    EXPECT_FALSE(isShadedWith(R"("TimeFactor": 1)"));
}

/// The parameter is the resolution factor, which must change nothing that a caller sees.
class LabelComponentTest : public support::WidgetTest, public testing::WithParamInterface<int> {
protected:
    LabelComponentTest() {
        // Both sides grow by the same factor, so the shape of the screen and all sizes in scene
        // units stay as they are.
        setScreenSize(640 * GetParam(), 1136 * GetParam());
        boot();
    }

    // The other components are pasted in front of the label, so a text that isn't empty has to end
    // with a comma.
    LabelComponent& showLabel(const std::string& dimensions, const std::string& otherComponents = "") {
        return *show(otherComponents + R"("LabelComponent": {"FontName": "res/fonts/default.ttf", "FontSize": 31,
            "MinimumFontSize": 12, "OutlineSize": 2, "Dimensions": )" +
                     dimensions + "}")
                    .getComponent<LabelComponent>();
    }
};

TEST_P(LabelComponentTest, TextIsShrunkAndWrappedToItsBox) {
    // Spaces, tabs and hyphens all separate words, and each word is followed by a space. A box 30
    // high has room for one line, so the font shrinks to 23. When nothing fits, shrinking stops at
    // 11, one below the minimum of 12, and a box of no size puts each word on a line of its own.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"[150, 100]", " one-two\tsix ", "one two \nsix ", 31},
        {"[150, 30]", "one two six", "one two six ", 23},
        {"[20, 100]", "unbreakable", "unbreakable", 11},
        {"[0, 0]", "a b", "\na \nb ", 11},
    };
    for (const auto& [dimensions, text, shown, size] : cases) {
        LabelComponent& label = showLabel(dimensions);
        label.getOwner()->sendMessage("SetString", text, true);
        EXPECT_EQ(label.getString(), shown);
        EXPECT_EQ(label.getFontSize(), size) << text;
        EXPECT_FLOAT_EQ(label.getScale(), 1);
        // The label may be drawn larger and scaled down again, so the outline is measured after
        // scaling and must be 2 at either resolution.
        EXPECT_FLOAT_EQ(label.getLabel()->getOutlineWidth() * label.getLabel()->getScale(), 2);
    }
}

TEST_P(LabelComponentTest, TheFontShrinksOnlyWhenAskedAndNeverGrowsBack) {
    LabelComponent& label = showLabel("[150, 100]");
    label.setString("Congratulations", false);
    // Without the flag the long word may stick out of its box, but the font keeps its size.
    EXPECT_EQ(label.getFontSize(), 31);

    label.setString("Congratulations", true);
    EXPECT_THAT(label.getLabel()->getBoundingBox().size.width, testing::FloatNear(140, 10));
    const int shrunk = label.getFontSize();
    // A short text would fit at 31 again, yet the label stays at the size it shrank to.
    label.setString("Hi", true);
    EXPECT_EQ(label.getFontSize(), shrunk);
}

TEST_P(LabelComponentTest, AWindowOfNoHeightKeepsTheLabelsFontAndSize) {
    stage::Director& director = stage::Director::getInstance();
    // A copy, not a reference, because the view itself is replaced on the next line. It is put
    // back at the end, so that later tests have a window to draw in.
    const stage::View shown = *director.getView();
    director.setView(stage::View("Minimised", {0, 0}));
    const LabelComponent& label = showLabel("[150, 100]");
    EXPECT_TRUE(label.hasTTFConfig());
    EXPECT_EQ(label.getFontSize(), 31);
    director.setView(shown);
}

TEST_P(LabelComponentTest, ATimerCountsDownFromAnHourAtMost) {
    const LabelComponent& label = showLabel("[150, 50]", R"("LabelTimerComponent": {},)");
    auto& timer = componentOf<LabelTimerComponent>();
    // 4000 seconds would be 66:40, so the text is held at the highest value that two digits of
    // minutes below the hour can show.
    EXPECT_EQ(timer.formatTimestamp(4000), "59:59");

    timer.setDuration(62.5f);
    stepSeconds(1);
    // 62.5 - 1 leaves 61.5 seconds, and the fraction is cut off.
    EXPECT_EQ(label.getString(), "01:01");
    // Jumps past the end in one frame. The text then keeps its last value instead of showing a
    // negative time.
    skip(std::chrono::minutes(2));
    EXPECT_EQ(label.getString(), "01:01");
}

// A clock's text keeps its width as it counts, so that a centred one does not jump from side to side.
TEST_P(LabelComponentTest, ATimersTextKeepsItsWidthAsItCounts) {
    const LabelComponent& label = showLabel("[150, 50]", R"("LabelTimerComponent": {},)");
    // Starts at 11:12, so that the first text is 11:11, made of the narrowest digits, and the
    // fourteenth is 10:58.
    componentOf<LabelTimerComponent>().setDuration(11 * 60 + 12);
    std::set<float> widths;
    for (int second = 0; second < 14; ++second) {
        stepSeconds(1);
        widths.insert(label.getLabel()->getBoundingBox().size.width);
    }
    EXPECT_EQ(label.getString(), "10:58");
    // The set holds exact floats, so even a tiny change of width would add a second entry.
    EXPECT_THAT(widths, testing::SizeIs(1)) << "from 11:11 to 10:58";
}

TEST_P(LabelComponentTest, ASystemFontHangsFromTheTopUnlessToldAndOtherFontsKeepTheNodesCentre) {
    struct Case {
        const char* font;
        const char* alignment;
        stage::VerticalAlignment expected;
    };
    const std::vector<Case> cases{
        {"Helvetica", "", stage::VerticalAlignment::Top},
        {"Helvetica", R"(, "VTextAlignment": 1)", stage::VerticalAlignment::Center},
        {"Helvetica", R"(, "VTextAlignment": 2)", stage::VerticalAlignment::Bottom},
        {"res/fonts/default.ttf", "", stage::VerticalAlignment::Center},
    };
    std::string children;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Builds one child per case, named Label0, Label1 and so on, which is how the loop below
        // finds them. The alignment text brings its own leading comma, so it can also be empty.
        children += (i ? ", " : "") + std::string(R"("Label)") + std::to_string(i) +
                    R"(": {"components": {"LabelComponent": {"FontName": ")" + cases[i].font +
                    R"(", "FontSize": 20, "Text": "Hi")" + cases[i].alignment + "}}}";
    }
    pushScene(R"({"children": {)" + children + "}}");

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].font) + cases[i].alignment);
        const stage::Label& label = *componentOf<LabelComponent>("Label" + std::to_string(i)).getLabel();
        EXPECT_EQ(label.getVerticalAlignment(), cases[i].expected);
        EXPECT_EQ(label.getHorizontalAlignment(), stage::HorizontalAlignment::Center);
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, LabelComponentTest, testing::Values(1, 2));

}  // namespace
}  // namespace engine
