#include <limits>

#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/managers/LetterBag.h"
#include "support/Figures.h"
#include "support/Level.h"
#include "support/PlainWordSearch.h"

namespace {

constexpr int BOARDS = 500;
constexpr int ROUNDS = 3;

/// The same words, each with the same cells, in the same order.
bool areSame(const game::WordList& one, const game::WordList& other) {
    if (one.getTotalNumberOfWords() != other.getTotalNumberOfWords()) return false;
    for (int length = 0; length <= static_cast<int>(game::WordList::MAX_WORD_LENGTH); ++length) {
        const auto* const these = one.getWordsOfLength(length);
        const auto* const those = other.getWordsOfLength(length);
        if (!these || !those) {
            if (these != those) return false;
            continue;
        }
        const auto isSameWord = [](const auto& a, const auto& b) { return a.text == b.text && a.path == b.path; };
        if (!std::ranges::equal(*these, *those, isSameWord)) return false;
    }
    return true;
}

}  // namespace

int main() {
    support::Level level;
    level.startLevel(support::Level::Rows(8, "???????"));
    auto& information = level.component<game::GameboardInformationComponent>();
    support::PlainWordSearch plain;
    game::LetterBag bag(true, {});

    double firstSearchTime = 0;
    double searchTime = 0;
    double plainTime = 0;
    for (int board = 0; board < BOARDS; ++board) {
        for (const engine::SceneObject* const tile : level.board().getInteractableTileObjects()) {
            tile->getComponent<game::LetterTileComponent>()->setLetter(bag.getNextLetter(), false);
        }
        // The game searches a board once, when it has changed, so the first search is the one that it waits for.
        firstSearchTime += bench::milliseconds([&] { information.findAllWords(); });

        // The two methods are compared at their best, in turns, so that both see the same load on the machine.
        double fastestSearch = std::numeric_limits<double>::max();
        double fastestPlain = fastestSearch;
        for (int round = 0; round < ROUNDS; ++round) {
            fastestSearch = std::min(fastestSearch, bench::milliseconds([&] { information.findAllWords(); }));
            fastestPlain = std::min(fastestPlain, bench::milliseconds([&] { plain.run(level.board()); }));
        }
        searchTime += fastestSearch;
        plainTime += fastestPlain;
        if (!areSame(plain.run(level.board()), information.getAvailableWordList())) {
            std::fprintf(stderr, "The two searches disagree on board %d\n", board);
            return 1;
        }
    }
    bench::report("search.board", firstSearchTime / BOARDS, "ms");
    bench::report("search.speedup_vs_plain", plainTime / searchTime, "ratio");
}
