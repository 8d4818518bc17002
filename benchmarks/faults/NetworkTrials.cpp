// `faults.network_failures`: of every endpoint that the game calls, by every fault, at start-up and in play, the cases
// where the game did not start and play, left input off, left a screen that trapped the player
// (`support::TrapWatch`), or lost its first save after the server healed.

#include "faults/Trials.h"
#include "support/LevelTest.h"
#include "support/NetworkTrial.h"

namespace {

constexpr const char* FIGURE = "faults.network_failures";
const bool declared = faults::declareFigure(FIGURE);

class NetworkTrials : public support::LevelTest, public testing::WithParamInterface<support::NetworkTrial::Case> {};
INSTANTIATE_TEST_SUITE_P(Cases, NetworkTrials, testing::ValuesIn(support::NetworkTrial::everyCase()));

TEST_P(NetworkTrials, Fault) {
    EXPECT_THAT(support::NetworkTrial(*this).run(GetParam()), testing::IsEmpty()) << GetParam();
    faults::countTrial(FIGURE, HasFailure());
}

}  // namespace
