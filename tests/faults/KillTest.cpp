#include "support/KillTrial.h"
#include "support/LevelTest.h"

namespace support {
namespace {

class KillTest : public LevelTest, public testing::WithParamInterface<std::uint32_t> {};
// One seed for each kind of moment.
INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(1u, 6u));

TEST_P(KillTest, AKillAtAnyMomentLosesNothingThatWasAcknowledged) {
    EXPECT_THAT(KillTrial(*this).run(GetParam()), testing::IsEmpty());
}

}  // namespace
}  // namespace support
