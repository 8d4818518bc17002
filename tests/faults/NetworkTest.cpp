#include "support/LevelTest.h"
#include "support/NetworkTrial.h"

namespace support {
namespace {

using Phase = NetworkTrial::Phase;

class NetworkTest : public LevelTest, public testing::WithParamInterface<NetworkTrial::Case> {};

// A few of the whole matrix, which the faults bench runs: the first requests of a launch, a save, a patch file, and for
// a player logged in to Facebook, the login and the inbox.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkTest,
    testing::Values(NetworkTrial::Case{"/social/login/anonymous", Fault::Truncated, Phase::StartUp},
                    NetworkTrial::Case{"/playerid/get", Fault::WrongTypes, Phase::StartUp},
                    NetworkTrial::Case{"PUT /storage", Fault::Error, Phase::InPlay},
                    NetworkTrial::Case{"/patches/production/1.0/android/data", Fault::Truncated, Phase::StartUp},
                    NetworkTrial::Case{"/social/login/facebook", Fault::WrongTypes, Phase::StartUp, true},
                    NetworkTrial::Case{"/me/apprequests", Fault::Truncated, Phase::InPlay, true}));

TEST_P(NetworkTest, TheGameStartsAndPlaysAndItsNextSaveArrivesOnceTheServerHeals) {
    EXPECT_THAT(NetworkTrial(*this).run(GetParam()), testing::IsEmpty()) << GetParam();
}

}  // namespace
}  // namespace support
