/*
 * Loads content through the game's own factories and holds the answers of contentFaults(),
 * artFaults() and codeFaults() against what is expected. Some tests demand that the shipped files
 * have no fault; others add files with mistakes and demand the messages for them. load() turns
 * logged warnings into test failures, which failuresOf() can catch and return as text. Tests that
 * use the factories call boot() first, while the sweeps read files alone and do without it. The
 * last test compares the README with the levels as built.
 */
#include <gtest/gtest-spi.h>

#include "content/ContentSweep.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/serialization/Serialized.h"
#include "engine/utilities/Logger.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/TowerGameModeComponent.h"
#include "stage/core/Log.h"
#include "stage/files/Files.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using content::artFaults;
using content::codeFaults;
using content::CONTENT;
using content::contentFaults;
using content::contentNames;
using engine::globals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The whole shipped content, loaded by the game's own factories and checked for what it names.
class ContentTest : public support::GameTest {
protected:
    /// Builds each screen and record as the game would, which fails the test on a key that no member reads. A prefab
    /// may need the screen that it is made for, so its components are only created and given their members.
    void load(const std::vector<std::string>& names) {
        // Guards the list in case something is logged from another thread.
        std::mutex mutex;
        std::vector<std::string> complaints;
        stage::log::setListener([&](stage::log::Priority priority, std::string_view, std::string_view text) {
            const std::lock_guard lock(mutex);
            if (priority >= stage::log::Priority::Warning) complaints.emplace_back(text);
        });
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            if (content::isRecord(name)) {
                globals().getSerializedFactory().createSerializedObject(name);
            } else if (name.starts_with("states/")) {
                globals().getSceneFactory().createSceneState(name);
            } else {
                const logging::ContentScope scope(name);
                createComponents(content::readJson(resourceFolder() / CONTENT / (name + ".json")));
            }
            // Comes before the complaints are gathered, so that what this step logs still counts
            // against this name.
            step();
            // Taken only now because the listener locks the same mutex, so loading content while
            // holding it could block for good. The exchange empties the list for the next name.
            const std::lock_guard lock(mutex);
            for (const std::string& complaint : std::exchange(complaints, {}))
                ADD_FAILURE() << name << ": " << complaint;
        }
        // The listener refers to locals of this method, so it must be gone before they are.
        stage::log::setListener(nullptr);
    }

    // Bases are not followed here: a base is a content file too, and is checked when load() is
    // given its name.
    static void createComponents(const Json::Value& description) {
        if (!description.isObject()) return;
        if (const Json::Value& components = description["components"]; components.isObject()) {
            for (const std::string& type : components.getMemberNames()) {
                // The result is dropped, since creating the component is enough to bring out a key
                // that it does not read.
                engine::Serialized::create(type, components[type]);
            }
        }
        if (const Json::Value& children = description["children"]; children.isObject()) {
            for (const Json::Value& child : children) createComponents(child);
        }
    }

    /// The messages of the failures that `run` adds, which are caught instead of failing this test.
    static std::vector<std::string> failuresOf(const std::function<void()>& run) {
        testing::TestPartResultArray results;
        {
            // Only failures added on this thread are caught. That is enough for load(), which adds
            // the failures itself, whichever thread logged the complaint.
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            run();
        }
        // Read after the block has ended, when the usual reporter is back and new failures count
        // again.
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
        return messages;
    }
};

TEST_F(ContentTest, EverySceneAndRecordLoadsAndReadsAllItsKeys) {
    boot();
    load(contentNames(resourceFolder()));
}

TEST_F(ContentTest, EveryFileFrameSoundAndAnimationThatContentNamesExists) {
    EXPECT_THAT(contentFaults(resourceFolder(), contentNames(resourceFolder())), IsEmpty());
}

TEST_F(ContentTest, AKeyThatNoMemberReadsFailsWithItsFileAndName) {
    setContent("states/test/misspelt", R"({"components": {"SpriteComponent": {"Textur": "res/art/UI/logo.png"}}})");
    setContent("objects/test/misspelt",
               R"({"children": {"Title": {"components": {"LabelComponent": {"FontNam": ""}}}}})");
    setConfig("test/misspelt", R"({"SerializedInt": {"Valu": 3}})");
    boot();

    // The three names take the three branches of load(): record, prefab and screen. ElementsAre
    // demands one failure for each, in the order of loading.
    EXPECT_THAT(failuresOf([&] {
                    load({"configData/test/misspelt", "objects/test/misspelt", "states/test/misspelt"});
                }),
                ElementsAre(HasSubstr("configData/test/misspelt: SerializedInt has no member \"Valu\""),
                            HasSubstr("objects/test/misspelt: LabelComponent has no member \"FontNam\""),
                            HasSubstr("states/test/misspelt: SpriteComponent has no member \"Textur\"")));
}

TEST_F(ContentTest, AScreenThatLogsAFaultWhileLoadingFailsWithItsFile) {
    // A frame without its atlas is looked for as a file.
    setContent("states/test/pictureless",
               R"({"children": {"Star": {"components": {"SpriteComponent": {"Texture": "large_star_full.png"}}}}})");
    boot();

    // No key is misspelt here; the failure is made from what is logged when the picture is not
    // found.
    EXPECT_THAT(failuresOf([&] { load({"states/test/pictureless"}); }),
                ElementsAre(AllOf(HasSubstr("states/test/pictureless: "), HasSubstr("large_star_full.png"))));
}

TEST_F(ContentTest, AMissingFileFrameSoundOrAnimationIsNamedWithItsKey) {
    // The root has a misspelt key, a base that does not exist and a frame that its own atlas
    // lacks. Picture has a folder in its texture, so it is checked as a file; Icon has neither
    // folder nor atlas. Glyph_::check gives no atlas either but inherits: the base of Play,
    // searched for "Glyph", leads to general.plist, which lacks the frame. Badge has an animation
    // that its skeleton lacks and three triggers, whose positions 0 to 2 end the paths.
    setContent("objects/test/mistakes", R"json({
        "postion": [10, 20],
        "base": "objects/test/nowhere",
        "components": {"SpriteComponent": {"Texture": "large_star_ful.png", "Atlas": "res/art/UI/general/general.plist"}},
        "children": {
            "Picture": {"components": {"SpriteComponent": {"Texture": "res/art/UI/nothing.png"}}},
            "Icon": {"components": {"SpriteComponent": {"Texture": "icon_life.png"}}},
            "Play": {"base": "objects/UI/common/glyphButton", "children": {
                "Glyph_::check": {"enableChildInheritance": true, "components": {"SpriteComponent": {"Texture": "glyph_chek.png"}}}
            }},
            "Badge": {"components": {
                "SpineAnimationComponent": {"Skeleton": "res/art/skeletons/pop", "StartingAnimation": "popp"},
                "ImmediateTriggerComponent": {"Triggers": ["PlaySound(\"sfx_buton.wav\")", "PlayAnimation(\"wobble\")",
                    "SetTexture(\"ice_3.png\", \"res/art/gameboard/gameboard.plist\")"]
}
}
}
}
})json");
    // One letter short of "tokenCosts/extraMovesCost". Content names a record without the leading
    // "configData/".
    setConfig("test/mistake", R"({"SerializedString": {"Value": "tokenCosts/extraMoveCost"}})");

    // The list is complete, so it also fails if a fault is reported twice, such as a frame that is
    // checked again as a file.
    EXPECT_THAT(
        contentFaults(resourceFolder(), {"configData/test/mistake", "objects/test/mistakes"}),
        UnorderedElementsAre(
            "configData/test/mistake: SerializedString/Value: no config record \"tokenCosts/extraMoveCost\"",
            "objects/test/mistakes: postion: no object reads this key",
            "objects/test/mistakes: base: no scene file \"objects/test/nowhere\"",
            "objects/test/mistakes: components/SpriteComponent/Texture: no frame \"large_star_ful.png\" in "
            "res/art/UI/general/general.plist",
            "objects/test/mistakes: children/Picture/components/SpriteComponent/Texture: no image file "
            "\"res/art/UI/nothing.png\"",
            "objects/test/mistakes: children/Icon/components/SpriteComponent/Texture: the frame \"icon_life.png\" has "
            "no Atlas",
            "objects/test/mistakes: children/Play/children/Glyph_::check/components/SpriteComponent/Texture: no frame "
            "\"glyph_chek.png\" in res/art/UI/general/general.plist",
            "objects/test/mistakes: children/Badge/components/SpineAnimationComponent/StartingAnimation: no animation "
            "\"popp\" in res/art/skeletons/pop",
            "objects/test/mistakes: children/Badge/components/ImmediateTriggerComponent/Triggers/0: no sound "
            "\"sfx_buton.wav\"",
            "objects/test/mistakes: children/Badge/components/ImmediateTriggerComponent/Triggers/1: no skeleton has "
            "the animation \"wobble\"",
            "objects/test/mistakes: children/Badge/components/ImmediateTriggerComponent/Triggers/2: no frame "
            "\"ice_3.png\" in res/art/gameboard/gameboard.plist"));
}

TEST_F(ContentTest, CodeIsHeldToTheNamesInItsLiteralsAndNotInItsComments) {
    const support::TemporaryFolder sources;
    sources.write("game/Dialog.cpp", R"(
constexpr char DIALOG[] = "states/UI/dialogs/nowhere";  // "states/UI/commentedOut"
// playSound("sfx_commentedOut.wav");
constexpr char SOUND[] = "sfx_nothing.wav";
constexpr char KEPT[] = "states/UI/initialization/landingPageState";
constexpr char SOME_GROUP[] = "gameboard/someAnimationGroup";
)");

    EXPECT_THAT(codeFaults(resourceFolder(), sources.path()),
                ElementsAre("game/Dialog.cpp:2: no scene file \"states/UI/dialogs/nowhere\"",
                            "game/Dialog.cpp:4: no sound \"sfx_nothing.wav\""));
}

TEST_F(ContentTest, AnImageThatArtNamesAndTheResourcesLackIsNamed) {
    // The face slot leads to its image through an attachment, while the animation names one for
    // the star slot directly. The null name there stands for no image and is no fault.
    setResource("res/art/skeletons/broken.json", R"({
        "atlases": ["res/art/nothing.plist"],
        "bones": [{"name": "root"}],
        "slots": [{"name": "face", "bone": "root", "attachment": "face"}, {"name": "star", "bone": "root"}],
        "attachments": {"face": {"image": "res/art/face.png"}},
        "animations": {"shine": {"slots": {"star": {"attachment": [{"name": "tile_whit.png"}, {"name": null}]}}}}
    })");
    // An emitter's image is looked for beside its plist, hence the folder in the expected message.
    setResource("res/art/particles/broken.plist",
                "<plist><dict><key>textureFileName</key><string>sprk.png</string></dict></plist>");
    // This atlas names no image, so one with the atlas's own name is expected: lonely.png.
    setResource("res/art/lonely.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");

    // The whole folder is checked, so a fault in the shipped art would turn up here as well.
    EXPECT_THAT(artFaults(resourceFolder()),
                UnorderedElementsAre(
                    "res/art/skeletons/broken.json: atlases: no file \"res/art/nothing.plist\"",
                    "res/art/skeletons/broken.json: slots: no image \"res/art/face.png\"",
                    "res/art/skeletons/broken.json: animations/shine/star: no image \"tile_whit.png\"",
                    "res/art/particles/broken.plist: textureFileName: no image file \"res/art/particles/sprk.png\"",
                    "res/art/lonely.plist: no image file \"res/art/lonely.png\""));
}

TEST_F(ContentTest, EveryImageThatSkeletonsEmittersAndAtlasesNameExists) {
    EXPECT_THAT(artFaults(resourceFolder()), IsEmpty());
}

TEST_F(ContentTest, EveryFileFrameSoundSceneAndRecordThatCodeNamesExists) {
    EXPECT_THAT(codeFaults(resourceFolder(), fs::path(LEXIROAM_SOURCE_FOLDER) / "Classes"), IsEmpty());
}

// The README tells players where the arrows turn the board; it must name the levels that the shipped content lets tilt.
TEST_F(ContentTest, TheReadmeNamesTheLevelsThatTilt) {
    std::vector<int> tilting;
    std::vector<int> towers;
    boot();
    for (int number = 1; number <= 30; ++number) {
        // Ten levels to a city: 10 is "states/levels/paris/10" and 11 is "states/levels/cairo/11".
        const char* const city = number <= 10 ? "paris" : number <= 20 ? "cairo" : "kyoto";
        // As built, before a lesson holds the board still for a while.
        const auto level = globals().getSceneFactory().createSceneState("states/levels/" + std::string(city) + "/" +
                                                                        std::to_string(number));
        const engine::SceneObject& root = *level->getRoot();
        if (root.requireComponent<game::LevelStatusManagerComponent>("a level").isTiltEnabled())
            tilting.push_back(number);
        if (root.getComponent<game::TowerGameModeComponent>()) towers.push_back(number);
    }
    // front() and back() below need at least one level.
    ASSERT_FALSE(tilting.empty());
    std::vector<int> between;
    for (int number = tilting.front(); number <= tilting.back(); ++number) {
        // The search needs sorted numbers, which `tilting` has because it was filled in ascending
        // order.
        if (!std::ranges::binary_search(tilting, number)) between.push_back(number);
    }
    // `towers` is gathered from all 30 levels, so a tower before the first or after the last
    // tilting level fails this too.
    EXPECT_EQ(between, towers) << "only the towers hold still among the levels that tilt";

    std::string claim = "levels " + std::to_string(tilting.front()) + " to " + std::to_string(tilting.back());
    for (std::size_t index = 0; index < between.size(); ++index) {
        // The first index is asked for first, because a single tower is also the last. Tilting
        // from 12 to 25 with towers at 14, 18 and 22, for example, gives "levels 12 to 25, but for
        // the towers of 14, 18 and 22"; without towers the claim ends after the range.
        claim += index == 0 ? ", but for the towers of " : index + 1 == between.size() ? " and " : ", ";
        claim += std::to_string(between[index]);
    }
    const auto readme = stage::files::readText((std::filesystem::path(LEXIROAM_SOURCE_FOLDER) / "README.md").string());
    ASSERT_TRUE(readme);
    // The README must keep this phrase on one line, since a line break would not match the space
    // in the claim.
    EXPECT_THAT(*readme, HasSubstr("in a level that tilts (" + claim + ")"));
}

}  // namespace
