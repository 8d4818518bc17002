// `faults.fuzz_failures`: of the five fuzz targets, each searching for 5 minutes from its committed seeds, those that
// found a memory error, an abort or a file written outside the data folder. FUZZ_SECONDS shortens the search.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "faults/Trials.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FIGURE = "faults.fuzz_failures";
constexpr int SECONDS_PER_TARGET = 300;
const bool declared = faults::declareFigure(FIGURE);

/// Beside the JVM: it handles its own segmentation faults, and its heap is never freed.
const std::vector<std::string> OPTIONS{"-handle_segv=0", "-rss_limit_mb=0", "-detect_leaks=0"};

int searchSeconds() {
    const char* seconds = std::getenv("FUZZ_SECONDS");
    return seconds ? std::atoi(seconds) : SECONDS_PER_TARGET;
}

/// Where a target leaves the input that broke it, to become a seed and so a test once mended.
fs::path artifactFolder() { return support::buildFolder() / "fuzz-artifacts"; }

class FuzzTrials : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Targets, FuzzTrials,
                         testing::Values("SaveBlob", "PatchTable", "ServerAnswer", "Lexicon", "Trigger"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(FuzzTrials, Search) {
    const std::string target = GetParam();
    // New inputs go to a scratch folder, so that the committed seeds stay small.
    const support::TemporaryFolder found;
    fs::create_directories(artifactFolder());
    std::vector<std::string> command{(fs::read_symlink("/proc/self/exe").parent_path() / ("fuzz_" + target)).string()};
    command.insert(command.end(), OPTIONS.begin(), OPTIONS.end());
    command.push_back("-max_total_time=" + std::to_string(searchSeconds()));
    command.push_back("-artifact_prefix=" + (artifactFolder() / (target + "-")).string());
    command.push_back(found.path().string());
    command.push_back((fs::path(LEXIROAM_FUZZ_CORPUS) / target).string());

    support::Process search(command);
    const int status = search.wait();
    const std::string output = search.output();
    EXPECT_EQ(status, 0) << output.substr(output.size() - std::min<std::size_t>(output.size(), 6000));
    faults::countTrial(FIGURE, HasFailure());
}

}  // namespace
