#include <filesystem>

#include "faults/Trials.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace faults {
namespace {

constexpr const char* TARGETS[] = {"SaveBlob", "PatchTable", "ServerAnswer", "Lexicon", "Trigger"};

/// Beside the JVM: it handles its own segmentation faults, and its heap is never freed.
const std::vector<std::string> OPTIONS{"-handle_segv=0", "-rss_limit_mb=0", "-detect_leaks=0"};

/// Where a target leaves the input that broke it, to become a seed and a test.
fs::path artifactFolder() { return support::buildFolder() / "fuzz-artifacts"; }

bool fuzz(const std::string& target, std::chrono::seconds duration) {
    // New inputs go to a scratch folder, so that the committed seeds stay small.
    const support::TemporaryFolder found;
    std::vector<std::string> command{(fs::path(thisProgram()).parent_path() / ("fuzz_" + target)).string()};
    command.insert(command.end(), OPTIONS.begin(), OPTIONS.end());
    command.push_back("-max_total_time=" + std::to_string(duration.count()));
    command.push_back("-artifact_prefix=" + (artifactFolder() / (target + "-")).string());
    command.push_back(found.path().string());
    command.push_back((fs::path(LEXIROAM_FUZZ_CORPUS) / target).string());

    support::Process run(command);
    const int status = run.wait();
    if (status != 0) reportFailedChild("fuzz_" + target, status, run.output());
    return status == 0;
}

}  // namespace

int fuzzFailures(std::chrono::seconds perTarget) {
    fs::create_directories(artifactFolder());
    int failures = 0;
    for (const char* target : TARGETS) failures += fuzz(target, perTarget) ? 0 : 1;
    return failures;
}

}  // namespace faults
