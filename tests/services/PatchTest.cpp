/*
 * Runs the content patcher against a test server and checks which content the game reads after
 * each launch. One launch downloads a patch into a staging folder, and the following launch puts
 * it to use, unless the player agrees to the dialog and has it applied at once. The price and the
 * content version show which content is live, while the recorded requests show what was
 * downloaded. Two further tests cover the parsing of the table and the fetching of single assets.
 */
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/FileUtilities.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Fault;
using support::Recorder;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string PRICE = "data/content/configData/price.json";
const std::string DOWNLOADS = "GET /patches";

std::string priceRecord(int price) { return R"({"SerializedInt": {"Value": )" + std::to_string(price) + "}}"; }

/// A package of timestamp 100, with a price of 1, on a device whose second launch has patching switched on.
class PatchTest : public support::GameTest {
protected:
    void SetUp() override {
        setResource(PRICE, priceRecord(1));
        setPackageTimestamp(100);
        server.setVariant(experiments::CONTENT_DORVENT, 2);
        server.setVariant(experiments::CONTENT_UPDATE_DIALOG, 2);
        boot();
    }

    void setPackageTimestamp(int timestamp) {
        setResource("patcher.toc",
                    "timestamp\t" + std::to_string(timestamp) + "\nc1\t" + PRICE + "\t1\nc2\told.txt\t1\n");
    }

    void publishVersionTwo() {
        // Timestamp 200 beats the package's 100. The entry without content, old.txt, causes no
        // download, so this patch costs three requests: the table, the price and
        // patch_version.txt, whose text becomes the content version.
        server.publishPatch(200, {{PRICE, priceRecord(2)}, {"patch_version.txt", "v2"}, {"old.txt", std::nullopt}});
    }

    /// Launches again, and gives what the patch of that launch completes with.
    std::vector<bool> relaunch() {
        restartHost();
        // Request counts taken after relaunch() then cover this launch alone.
        server.forgetRequests();
        launch();
        // Connected before the first step, because a completion signalled earlier would not be in
        // its calls.
        const Recorder completions(assets().getPatchingCompleteSignal());
        stepSeconds(1);
        settle();
        return completions.calls();
    }

    // Leaves the test with a patch that is downloaded but not yet in use, and with the dialog on
    // screen. Publishing has to come before the relaunch that fetches it.
    void showDialog() {
        setContent(AssetManager::CONTENT_UPDATE_DIALOG, R"({
            "components": {"ContentUpdateDialogComponent": {"ButtonOk": "Ok", "Background": "Back"}},
            "children": {"Ok": {"base": "pad", "position": [100, 500]}, "Back": {"base": "pad", "position": [300, 500]}}})");
        setContent("pad", R"({"components": {"TouchComponent": {
            "Bounds": {"RectangleBounds": {"Rectangle": [-50, -50, 100, 100]}}}}})");
        publishVersionTwo();
        relaunch();
        ASSERT_TRUE(assets().shouldDisplayContentUpdateDialog());
        pushScene("{}");
        assets().displayContentUpdateDialog();
        step();
    }

    static AssetManager& assets() { return globals().getAssetManager(); }
    static int price() { return config<SerializedInt>("price").getValue(); }
    static bool isOnDevice(const std::string& name) { return FileUtilities::doesWritablePathExist(name); }
    static std::string onDevice(const std::string& name) { return FileUtilities::getWritablePathForFilename(name); }
};

TEST_F(PatchTest, APatchIsUsedFromTheNextLaunchUntilANewerPackageArrives) {
    EXPECT_THAT(server.requests(DOWNLOADS), IsEmpty());
    publishVersionTwo();
    EXPECT_THAT(relaunch(), ElementsAre(true));
    // One request for the table and one for each of the two files with content. The new price
    // waits on the device, so this launch still reads 1.
    EXPECT_THAT(server.requests(DOWNLOADS), SizeIs(1 + 2));
    EXPECT_EQ(assets().getContentVersion(), "local");
    EXPECT_EQ(price(), 1);

    relaunch();
    EXPECT_EQ(globals().getGlobalValueRegistry().retrieveValueAsString("AssetManager::getContentVersion"), "v2");
    EXPECT_EQ(price(), 2);
    EXPECT_FALSE(isOnDevice("patcher_tmp"));

    EXPECT_THAT(relaunch(), ElementsAre(false));
    EXPECT_THAT(server.requests(DOWNLOADS), SizeIs(1));

    // A package of 300 is newer than the installed 200, so the patched price 2 gives way to the
    // packaged 1.
    setPackageTimestamp(300);
    EXPECT_THAT(relaunch(), ElementsAre(false));
    EXPECT_EQ(assets().getContentVersion(), "local");
    EXPECT_EQ(price(), 1);
}

TEST_F(PatchTest, AFileThatALaterPatchDropsIsDeletedAndAnOlderTableIsRefused) {
    publishVersionTwo();
    relaunch();
    relaunch();

    server.publishPatch(99, {{PRICE, priceRecord(9)}, {"old.txt", std::nullopt}});
    EXPECT_THAT(relaunch(), ElementsAre(false));

    // This table no longer lists patch_version.txt. The copy from the earlier patch has to go, or
    // the version would still read v2 beside the new price 3. One relaunch downloads, the other
    // applies.
    server.publishPatch(250, {{PRICE, priceRecord(3)}, {"old.txt", std::nullopt}});
    relaunch();
    relaunch();
    EXPECT_EQ(price(), 3);
    EXPECT_EQ(assets().getContentVersion(), "local");
}

TEST_F(PatchTest, AChangedFileThatNeverArrivesFailsThePatchAndTheNextOneResumes) {
    publishVersionTwo();
    server.fail("price.json", Fault::Truncated);
    EXPECT_THAT(relaunch(), ElementsAre(false));
    // The first request and three repeats, after which this launch gives up the patch.
    EXPECT_THAT(server.requests("price.json"), SizeIs(4));

    server.heal();
    EXPECT_THAT(relaunch(), ElementsAre(true));
    // This file arrived during the failed launch, so the second attempt takes the staged copy and
    // downloads what it lacked.
    EXPECT_THAT(server.requests("patch_version.txt"), IsEmpty());

    // As if the game had been killed before it could save that there is new content.
    assets().setShouldPatchOnNextInitialization(false);
    // With the flag cleared this launch does not apply the patch, but it finds the staged files
    // and reports true again, so the launch after it can.
    EXPECT_THAT(relaunch(), ElementsAre(true));
    relaunch();
    EXPECT_EQ(assets().getContentVersion(), "v2");
}

TEST_F(PatchTest, ATableThatLeadsOutOfTheWritableFolderIsRefusedWhole) {
    for (const std::string path : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt"}) {
        // Each table also lists an ordinary fine.txt. The single request is the table itself, so
        // one bad row keeps the good one from being downloaded too.
        server.answer("patcher.toc", 200, "timestamp\t200\nc\tfine.txt\t1\nc\t" + path + "\t1\n");
        EXPECT_THAT(relaunch(), ElementsAre(false)) << path;
        EXPECT_THAT(server.requests(DOWNLOADS), SizeIs(1)) << path;
    }
}

TEST_F(PatchTest, AServerWithoutATableHasNoPatchForUsAndOnlyAFailedAnswerIsAnError) {
    // The quiet cases stand first, so an error line logged by a later case cannot turn up in their
    // log.
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool isError;
    } cases[] = {
        {"no table for this version", [] {}, false},
        {"offline", [&] { setOnline(false); }, false},
        {"status 500", [&] { server.fail("patcher.toc", Fault::Error); }, true},
        {"connection refused", [&] { server.fail("patcher.toc", Fault::Refused); }, true},
    };
    for (const auto& c : cases) {
        c.arrange();
        EXPECT_THAT(relaunch(), ElementsAre(false)) << c.name;
        EXPECT_EQ(log().find("E/Brevark: AssetManager URL request error") != std::string::npos, c.isError) << c.name;
        server.heal();
        setOnline(true);
    }
}

TEST_F(PatchTest, AWriteThatFailsIsTriedAgainAtTheNextLaunch) {
    // A folder in a file's place makes every write of that file fail.
    const auto block = [](const std::string& name) { std::filesystem::create_directories(onDevice(name) + "/x"); };
    publishVersionTwo();
    block("patcher_tmp/patch_version.txt");
    EXPECT_THAT(relaunch(), ElementsAre(false));
    FileUtilities::deleteWritableFolder("patcher_tmp/patch_version.txt");
    EXPECT_THAT(relaunch(), ElementsAre(true));

    // At the file's final place the block makes the applying fail, not the download. The installed
    // table must then be absent and the flag still set, so that the next launch tries again.
    block("patch_version.txt");
    relaunch();
    EXPECT_FALSE(isOnDevice("patcher.toc"));
    EXPECT_TRUE(assets().shouldPatchOnNextInitialization());
    FileUtilities::deleteWritableFolder("patch_version.txt");
    relaunch();
    EXPECT_EQ(assets().getContentVersion(), "v2");
}

TEST_F(PatchTest, AgreeingToTheDialogAppliesThePatchAndReturnsToTheLandingPage) {
    showDialog();
    const Recorder closings(assets().getContentUpdateDialogCloseSignal());
    EXPECT_EQ(price(), 1);
    tap("Ok");
    step(2);
    EXPECT_THAT(closings.calls(), ElementsAre(true));
    EXPECT_EQ(states(), "landingPageState");
    EXPECT_EQ(price(), 2);
    EXPECT_FALSE(assets().shouldPatchOnNextInitialization());
}

TEST_F(PatchTest, DismissingTheDialogLeavesThePatchForTheNextLaunch) {
    showDialog();
    const Recorder closings(assets().getContentUpdateDialogCloseSignal());
    tap("Back");
    step(2);
    EXPECT_THAT(closings.calls(), ElementsAre(false));
    EXPECT_EQ(find("Ok"), nullptr);
    EXPECT_FALSE(assets().shouldDisplayContentUpdateDialog());
    EXPECT_EQ(price(), 1);

    relaunch();
    EXPECT_EQ(price(), 2);
    EXPECT_FALSE(assets().hasDismissedContentUpdatePrompt());
}

TEST_F(PatchTest, ATableIsReadLenientlyAndWrittenInOneForm) {
    PatcherToc toc;
    // The doubled tab before a counts as one. The blank line, nonsense and the unknown key are
    // skipped, the size big becomes 0, and the second timestamp replaces the first. Adding a again
    // replaces its row by path, so c1 with 12 becomes c3 with 5.
    toc.loadFromString("timestamp\t1\n\nc1\t\ta\t12\nnonsense\nother\tkey\nc2\tb\tbig\ntimestamp\t2\nappVersion\t0.1");
    toc.addItem({.path = "a", .checksum = "c3", .size = 5});
    EXPECT_EQ(toc.toString(), "timestamp\t2\nappVersion\t0.1\nc2\tb\t0\nc3\ta\t5\n");
    EXPECT_FALSE(toc.isCompatibleWithAppVersion());
}

TEST_F(PatchTest, AnAssetIsFetchedOnceADayAndOnlyIntoTheWritableFolder) {
    const std::string address = setting("patchUrl") + "/face.png";
    server.answer("face.png", 200, "pixels");
    const auto fetch = [&](const std::string& fileName, const std::string& contentType = "") {
        const Recorder<int, std::string> answers;
        assets().fetchAsset(address, fileName, answers.delegate(), contentType);
        settle();
        return answers.calls();
    };
    const auto fails = ElementsAre(FieldsAre(1, _));
    std::filesystem::create_directories(onDevice("folder/x"));

    EXPECT_THAT(fetch("../face.png"), fails);
    EXPECT_THAT(fetch("/face.png"), fails);
    EXPECT_THAT(fetch("face.png", "image/png"), fails);
    EXPECT_THAT(fetch("folder"), fails);
    server.forgetRequests();

    // The waits add up to 0, 23 and 25 hours. The first fetch downloads, the second is answered
    // from the device, and the third is past a day and downloads again: two requests for three
    // successes.
    for (const auto wait : {0h, 23h, 2h}) {
        advanceClock(wait);
        EXPECT_THAT(fetch("face.png"), ElementsAre(FieldsAre(0, onDevice("face.png"))));
    }
    EXPECT_THAT(server.requests("face.png"), SizeIs(2));
    EXPECT_EQ(FileUtilities::getStringFromFile("face.png"), "pixels");
}

}  // namespace
}  // namespace engine
