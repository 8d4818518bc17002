#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "support/Folders.h"
#include "tools/lexicon/LexiconBuilder.h"
#include "tools/lexicon/WordList.h"

namespace {

using testing::IsEmpty;

constexpr char REFRESH[] = "; the list is made afresh with `cmake --build build/test --target marked-words`";

std::vector<std::string> wordsOnlyIn(const tools::WordList& these, const tools::WordList& those) {
    std::vector<std::string> words;
    std::ranges::set_difference(these.words(), those.words(), std::back_inserter(words));
    return words;
}

// The build removes the kept list rather than what the installed spelling dictionaries mark, so that a new package
// cannot change the game's words unseen. This says when the two have drifted apart.
TEST(MarkedWordsTest, TheKeptListHoldsWhatTheInstalledSpellingDictionariesMark) {
    const support::TemporaryFolder folder;
    std::ostringstream errors;
    ASSERT_EQ(tools::keepMarkedWords({folder.path() / "marked.txt"}, errors), 0) << errors.str();
    tools::WordList installed;
    installed.add(folder.path() / "marked.txt");
    tools::WordList kept;
    kept.add(std::filesystem::path(LEXIROAM_SOURCE_FOLDER) / "content/words/marked.txt");

    EXPECT_GT(kept.words().size(), 100u);
    EXPECT_THAT(wordsOnlyIn(installed, kept), IsEmpty()) << "marked now, but not kept" << REFRESH;
    EXPECT_THAT(wordsOnlyIn(kept, installed), IsEmpty()) << "kept, but no longer marked" << REFRESH;
}

}  // namespace
