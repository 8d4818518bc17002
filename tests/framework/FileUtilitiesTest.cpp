/*
 * Checks how files are found, saved, copied and deleted across two roots, a package folder and a
 * writable folder, which both lie in a temporary folder made anew for each test. The tests put
 * packaged files on disk through the fixture and writable ones mostly through the calls under
 * test. The roots, the source of variant names and the aliases are static state, so the
 * constructor sets the roots and the destructor clears the other two.
 */
#include "engine/utilities/FileUtilities.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <fstream>

#include "engine/globals/ExperimentNames.h"
#include "stage/files/Files.h"
#include "support/Folders.h"

namespace engine {
namespace {

using Files = FileUtilities;

const std::string ENERGY = "data/content/configData/items/resources/energy";

class FileUtilitiesTest : public testing::Test {
protected:
    FileUtilitiesTest() {
        stage::files::setResourceRoot((root.path() / "package").string());
        stage::files::setWritablePath((root.path() / "writable").string());
    }

    // The variant source and the aliases would otherwise outlive the test and steer the lookups of
    // the next one in the same process.
    ~FileUtilitiesTest() override {
        Files::setVariantNameSource(nullptr);
        Files::removeAllFileAliases();
    }

    // Any experiment but the chosen one gets an empty name. The name is captured by copy, because
    // the source is called long after this function has returned.
    static void putInVariant2(const std::string& chosen) {
        Files::setVariantNameSource(
            [chosen](const std::string& experiment) { return experiment == chosen ? "Variant2" : ""; });
    }

    void package(const std::string& path, std::string_view text = "") { root.write("package/" + path, text); }

    support::TemporaryFolder root;
};

TEST_F(FileUtilitiesTest, AWritableCopyWinsOverThePackagedFile) {
    package("a/b.txt", "packaged");
    EXPECT_EQ(Files::getStringFromFile("a/b.txt"), "packaged");

    // The zero in the middle shows that bytes are kept by count, not cut off where a C string
    // would end.
    ASSERT_TRUE(Files::saveDataToWritableFile("a/b.txt", {'n', 0, 'w'}));
    EXPECT_THAT(Files::getDataFromFile("a/b.txt"), testing::ElementsAre('n', 0, 'w'));
    // With false, the lookup passes over the writable copy, which is still there.
    EXPECT_EQ(Files::getStringFromFile("a/b.txt", false), "packaged");
    EXPECT_DEATH(Files::getStringFromFile("a/c.txt"), "File Not Found: a/c.txt");
}

TEST_F(FileUtilitiesTest, EachBetterVariantReplacesTheOneBefore) {
    putInVariant2(experiments::LIFE_RECHARGE_TIME);
    // Each file stays when the next is added, so every round shows the newest ending winning over
    // all those before it.
    for (const char* ending : {".json", "_Variant2.json", "_PlatformAndroid.json", "_PlatformAndroid_Variant2.json"}) {
        package(ENERGY + ending);
        EXPECT_EQ(Files::getVariantPath(ENERGY + ".json"), ENERGY + ending);
    }

    putInVariant2(experiments::LOGIN_STREAK);
    // The file for platform and variant still exists, but this experiment does not govern energy,
    // so the platform's plain file is the best match.
    EXPECT_EQ(Files::getVariantPath(ENERGY + ".json"), ENERGY + "_PlatformAndroid.json");
}

TEST_F(FileUtilitiesTest, LevelsFollowTheirAliasOnceAndThenTheirVariant) {
    const std::string level = "data/content/states/levels/paris/";
    putInVariant2(experiments::LEVEL_VARIANT_TESTING);
    Files::setFileAlias(level + "1.json", level + "2.json");
    Files::setFileAlias(level + "2.json", level + "3.json");
    // One step only: 1 leads to 2, and the alias from 2 to 3 is not followed.
    EXPECT_EQ(Files::getVariantPath(level + "1.json"), level + "2.json");

    // The variant is sought under the aliased name, so 1.json leads to 2.json and then to
    // 2_Variant2.json.
    Files::saveStringToWritableFile(level + "2_Variant2.json", "{}");
    EXPECT_EQ(Files::getVariantPath(level + "1.json"), Files::getWritablePath() + level + "2_Variant2.json");
    EXPECT_EQ(Files::getVariantPath(level + "2_Variant2.json"), level + "2_Variant2.json");

    Files::removeFileAlias(level + "1.json");
    EXPECT_EQ(Files::getVariantPath(level + "1.json"), level + "1.json");
}

TEST_F(FileUtilitiesTest, DamagedJsonIsFatalOnlyWhenThePackageCannotStandIn) {
    package("good.json", R"({"Value": 5})");
    // An empty text, one cut off before its value, and 5000 arrays opened and never closed. The
    // packaged 5 must stand in for each.
    for (const std::string& damage : {std::string(), std::string(R"({"Value": )"), std::string(5000, '[')}) {
        Files::saveStringToWritableFile("good.json", damage);
        EXPECT_EQ((*Files::getJsonFromFile("good.json"))["Value"], 5);
    }

    package("bad.json", "{");
    Files::saveStringToWritableFile("new.json", "{");
    EXPECT_DEATH(Files::getJsonFromFile("bad.json"), "parsingSuccessful.*bad.json");
    EXPECT_DEATH(Files::getJsonFromFile("new.json"), "parsingSuccessful");
}

TEST_F(FileUtilitiesTest, NamesCannotLeadOutOfTheWritableDirectory) {
    package("keep.txt");
    EXPECT_FALSE(Files::saveStringToWritableFile("../x", "x"));
    // This name first goes down into a folder, so a check of its beginning alone would let it
    // through.
    EXPECT_FALSE(Files::saveDataToWritableFile("a/../../x", {1}));
    EXPECT_FALSE(Files::copyToWritableFolder(stage::files::resourceRoot(), "../x"));
    EXPECT_FALSE(Files::deleteWritableFolder("../package"));
    // The explicit length keeps the zero and the x after it. A C call would stop at the zero and
    // see only "..", the parent folder.
    EXPECT_FALSE(Files::deleteWritableFolder(std::string("..\0x", 4)));

    EXPECT_FALSE(std::filesystem::exists(root.path() / "x"));
    EXPECT_TRUE(Files::doesFileExist("keep.txt"));
    // Two dots lead upwards only as a whole part of a path, so names that merely contain them are
    // allowed.
    EXPECT_TRUE(Files::saveStringToWritableFile("a..b/..c", "x"));
}

TEST_F(FileUtilitiesTest, AFailedSaveLeavesTheOldFileAndNoLitter) {
    Files::saveStringToWritableFile("saves/game", "old");
    std::ifstream unreadable("/no/such/file");

    EXPECT_FALSE(Files::saveStreamToWritableFile("saves/game", unreadable));
    // The first name needs a folder where a file stands, the second a file where a folder stands.
    EXPECT_FALSE(Files::saveStringToWritableFile("saves/game/below-a-file", "x"));
    EXPECT_FALSE(Files::saveStringToWritableFile("saves", "in place of a folder"));

    EXPECT_EQ(Files::getStringFromFile("saves/game"), "old");
    const std::filesystem::recursive_directory_iterator everything(Files::getWritablePath());
    // The two entries are the folder saves and the file game in it. A temporary file left by a
    // failed save would be a third.
    EXPECT_EQ(std::distance(begin(everything), end(everything)), 2);
}

TEST_F(FileUtilitiesTest, FoldersAreCopiedWholeOrReportedAsNot) {
    const std::string large(100'000, 'x');
    root.write("patch/data/deep/large", large);
    root.write("patch/empty", "");
    const std::string patch = root.path() / "patch";

    EXPECT_TRUE(Files::copyToWritableFolder(patch, "copy"));
    EXPECT_EQ(Files::getStringFromFile("copy/data/deep/large"), large);
    EXPECT_TRUE(Files::doesWritablePathExist("copy/empty"));

    Files::saveStringToWritableFile("blocked/data", "a file where a folder must go");
    EXPECT_FALSE(Files::copyToWritableFolder(patch, "blocked"));
    EXPECT_FALSE(Files::copyToWritableFolder(patch + "-missing", "copy"));

    EXPECT_TRUE(Files::deleteWritableFolder("copy"));
    EXPECT_FALSE(Files::doesWritablePathExist("copy"));
    // Deleting reports whether there was something to delete, so the second call fails.
    EXPECT_FALSE(Files::deleteWritableFolder("copy"));
}

}  // namespace
}  // namespace engine
