// One of the services that the game calls while it starts answers with outside text; the game must start and play.
// The first byte chooses the service and the second the status, so that every answer reaches its own reader.

#include <algorithm>
#include <set>
#include <vector>

#include "fuzz/FuzzedGame.h"
#include "support/Game.h"

namespace {

constexpr std::size_t CHOICE_BYTES = 2;
constexpr int STATUSES[] = {200, 200, 200, 201, 204, 400, 404, 500};

/// "METHOD /path" for each service that start-up and the landing page ask, in a fixed order.
const std::vector<std::string>& services() {
    static const std::vector<std::string> list = [] {
        std::set<std::string> seen;
        for (const support::Exchange& exchange : fuzz::game().server.requests()) {
            const std::string path = exchange.target.substr(0, exchange.target.find('?'));
            // The patch has a fuzzer of its own, and its files count as content once accepted.
            if (!path.starts_with("/patches")) seen.insert(exchange.method + " " + path);
        }
        return std::vector(seen.begin(), seen.end());
    }();
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < CHOICE_BYTES) return -1;
    support::Game& game = fuzz::game();
    const std::string& service = services()[data[0] % services().size()];
    const int status = STATUSES[data[1] % std::size(STATUSES)];
    game.server.answer(service, status, fuzz::text(data + CHOICE_BYTES, size - CHOICE_BYTES));
    game.restart();
    game.server.heal();
    fuzz::checkNothingWrittenOutside();
    return 0;
}
