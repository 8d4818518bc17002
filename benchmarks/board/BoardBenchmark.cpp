#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/managers/LetterBag.h"
#include "support/Figures.h"
#include "support/Level.h"
#include "support/PlainWordSearch.h"

namespace {

constexpr int BOARDS = 500;
constexpr int ROUNDS = 3;

}  // namespace

int main() {
    support::Level level;
    level.startLevel(support::Level::Rows(8, "???????"));
    auto& information = level.component<game::GameboardInformationComponent>();
    support::PlainWordSearch plain;
    game::LetterBag bag(true, {});

    double searchTime = 0;
    double plainTime = 0;
    for (int board = 0; board < BOARDS; ++board) {
        for (const engine::SceneObject* const tile : level.board().getInteractableTileObjects()) {
            tile->getComponent<game::LetterTileComponent>()->setLetter(bag.getNextLetter(), false);
        }
        int plainCount = 0;
        searchTime += bench::fastestMilliseconds(ROUNDS, [&] { information.findAllWords(); });
        plainTime +=
            bench::fastestMilliseconds(ROUNDS, [&] { plainCount = plain.run(level.board()).getTotalNumberOfWords(); });
        if (plainCount != information.getAvailableWordList().getTotalNumberOfWords()) {
            std::fprintf(stderr, "The two searches disagree on board %d\n", board);
            return 1;
        }
    }
    bench::report("search.board", searchTime / BOARDS, "ms");
    bench::report("search.speedup_vs_plain", plainTime / searchTime, "ratio");
}
