/*
 * Runs the Java asset build as a process of its own on a temporary content folder and checks what
 * it leaves. A test writes sources with write(), calls build(), and only then reads results with
 * built() and pixel(), or messages with errors(). The builds of one test share an output folder,
 * so a second one meets the files of the first.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cstdlib>
#include <pugixml.hpp>

#include "stage/files/Files.h"
#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real asset build on a small content folder of the test's own.
class AssetBuildTest : public testing::Test {
protected:
    AssetBuildTest() {
        write("studio/palette.txt", "red #ff0000\nblue #0000ff\nshade #000000\n");
        write("studio/library/shapes.svg", R"(<svg><defs><rect id="all" width="99" height="99"/></defs></svg>)");
    }

    void write(const std::string& name, const std::string& text) { mFolder.write("content/" + name, text); }

    bool build() {
        std::ostringstream command;
        // Streaming a path puts it in quotes, so a folder with spaces stays one argument. The 77
        // comes back as the timestamp in patcher.toc. The shell empties the error file at each
        // run, so errors() tells of the latest build alone.
        command << "java -cp " << support::buildFolder() / "lib/asset-build.jar"
                << " com.mervo.assets.AssetBuild " << mFolder.path() / "content" << ' ' << mOutput << " 77 2>"
                << mFolder.path() / "errors";
        return std::system(command.str().c_str()) == 0;
    }

    std::string errors() const { return stage::files::readText((mFolder.path() / "errors").string()).value(); }
    std::string built(const std::string& name) const {
        return stage::files::readText((mOutput / name).string()).value();
    }

    /// The colour, as 0xRRGGBBAA, at an offset from the top left of a frame of the atlas "res/kit".
    std::uint32_t pixel(const std::string& frame, int dx, int dy) const {
        pugi::xml_document list;
        list.load_string(built("res/kit.plist").c_str());
        // Takes the first x or y key after the frame's own key and the integer after that, which
        // relies on a frame's numbers following its name in the list.
        const auto number = [&](const std::string& key) {
            const std::string path = "//key[.='" + frame + "']/following::key[.='" + key + "']/following::integer";
            return list.select_node(path.c_str()).node().text().as_int();
        };
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface file(IMG_Load((mOutput / "res/kit.png").c_str()), SDL_FreeSurface);
        // A value of this packed format reads as 0xRRGGBBAA whatever the byte order, and a row is
        // exactly w values long, as the index below needs.
        const Surface image(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface);
        return static_cast<const std::uint32_t*>(image->pixels)[(number("y") + dy) * image->w + number("x") + dx];
    }

    support::TemporaryFolder mFolder;
    // Has to stay below mFolder, from which it is initialised.
    const fs::path mOutput = mFolder.path() / "resources";
};

TEST_F(AssetBuildTest, OneTemplateBecomesFramesWithExtrudedEdgesAndStraightAlpha) {
    write("res/kit.atlas/dots.svg", R"(<svg><svg id="dot_$n" width="8" height="6" each="n c o: a red 1, b blue .2">
        <use href="#all" fill="{$c}" opacity="$o"/></svg></svg>)");
    ASSERT_TRUE(build()) << errors();
    // The frame is 8 by 6, so (0, 0) and (7, 5) are its corners, while (-2, -2) and (9, 7) lie two
    // pixels outside, in the extruded edge. Opacity .2 gives alpha 0.2 * 255 = 51 = 0x33, and blue
    // stays ff because alpha is not multiplied into it.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {7, 5}, {-2, -2}, {9, 7}}) {
        EXPECT_EQ(pixel("dot_a.png", dx, dy), 0xff0000ffu);
        EXPECT_EQ(pixel("dot_b.png", dx, dy), 0x0000ff33u);
    }
}

TEST_F(AssetBuildTest, ALoopHasItsExactLengthAndItsNotesTheirPitch) {
    write("res/tunes.sounds", "tune.mp3 step=0.25 loop=4 room=0\n    flute: A4*3\n");
    ASSERT_TRUE(build()) << errors();

    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open((mOutput / "res/tune.mp3").c_str(), SFM_READ, &info), sf_close);
    ASSERT_TRUE(file);
    // Four steps of 0.25 seconds make one second, which has as many frames as the sample rate.
    ASSERT_EQ(info.frames, info.samplerate);
    std::vector<short> halfSecond(info.frames / 2);
    // This counts samples, not frames, so it reads half a second only from a file with one
    // channel.
    sf_read_short(file.get(), halfSecond.data(), std::ssize(halfSecond));
    int periods = 0;
    // Each rise through zero is one period: A4 at 440 Hz has 220 in half a second, give or take
    // one at the ends.
    for (std::size_t i = 1; i < halfSecond.size(); ++i) periods += halfSecond[i - 1] < 0 && halfSecond[i] >= 0;
    EXPECT_NEAR(periods, 220, 1);
}

TEST_F(AssetBuildTest, ARebuildFollowsEditsAndDeletionsAndLeavesTheRestAlone) {
    for (const std::string name : {"kept", "edited", "deleted"}) write("data/" + name + ".json", "{}");
    ASSERT_TRUE(build()) << errors();
    const auto keptSince = fs::last_write_time(mOutput / "data/kept.json");

    write("data/edited.json", "123456789");
    fs::remove(mFolder.path() / "content/data/deleted.json");
    ASSERT_TRUE(build()) << errors();

    EXPECT_EQ(built("data/edited.json"), "123456789");
    EXPECT_FALSE(fs::exists(mOutput / "data/deleted.json"));
    EXPECT_TRUE(fs::last_write_time(mOutput / "data/kept.json") == keptSince);
    // A line holds checksum, name and size: cbf43926 is the CRC-32 of the nine bytes "123456789".
    EXPECT_EQ(built("patcher.toc"), "timestamp\t77\ncbf43926\tdata/edited.json\t9\na3a6bf43\tdata/kept.json\t2\n");
}

TEST_F(AssetBuildTest, AMistakeFailsTheBuildAndIsNamed) {
    const std::array<std::string, 3> cases[] = {
        {"a.svg", R"(<svg><g fill="{mauve}"/></svg>)", "a.svg: the palette has no colour \"mauve\""},
        {"b.svg", R"(<svg><g x="$y" each="x: 1"/></svg>)", "b.svg: no \"each\" defines $y"},
        {"c.svg", R"(<svg><svg id="c" width="1" height="1" each="n: 1..2"/></svg>)", "two sources make res/c.png"},
        {"d.sounds", "d.wav\n    bell: C5 H5\n", "d.sounds:2: \"H5\" is not a note"},
    };
    for (const auto& [name, text, message] : cases) {
        write("res/" + name, text);
        EXPECT_FALSE(build());
        EXPECT_THAT(errors(), HasSubstr(message));
        // Left in place, this mistake would fail the builds of the cases after it as well.
        fs::remove(mFolder.path() / "content/res" / name);
    }
}

}  // namespace
