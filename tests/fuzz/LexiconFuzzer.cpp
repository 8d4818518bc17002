// A dictionary file, as a damaged patch could leave it: looking words up and searching a board must end, in bounds.

#include <array>

#include "fuzz/FuzzedGame.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/gameboard/WordSearch.h"
#include "stage/files/Files.h"
#include "support/Folders.h"

namespace {

constexpr int SIDE = 4;
constexpr std::array<const char*, SIDE> ROWS{"etao", "insh", "rdlu", "cmfw"};
constexpr std::array<const char*, 5> WORDS{"at", "TEA", "shield", "a", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"};

// Set up on the first call and never destroyed, so the folder outlives every input. The paths must
// be set before a lexicon is initialized, which holds because each input first writes its files
// through this function.
const support::TemporaryFolder& patchFolder() {
    static const support::TemporaryFolder* const folder = [] {
        auto* made = new support::TemporaryFolder;
        stage::files::setResourceRoot((support::buildFolder() / "resources").string());
        stage::files::setWritablePath(made->path().string());
        return made;
    }();
    return *folder;
}

}  // namespace

// Both word lists get the same bytes. The answers are ignored, since any answer will do for
// damaged data: only a crash, a hang or a bad memory access counts as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* file : {"data/lexicon/lexicon", "data/lexicon/common"})
        patchFolder().write(file, fuzz::text(data, size));
    game::Lexicon lexicon;
    lexicon.initialize();
    for (const char* word : WORDS) {
        lexicon.isValid(word);
        lexicon.isCommon(word);
    }

    game::WordSearch search(lexicon, {0, 0}, [](game::WordList::Word&) {});
    for (int x = 0; x < SIDE; ++x) {
        // ROWS is indexed by row first, hence y before x.
        for (int y = 0; y < SIDE; ++y) search.setLetter({x, y}, ROWS[y][x]);
    }
    search.run();
    return 0;
}
