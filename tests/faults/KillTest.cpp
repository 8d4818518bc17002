#include "support/KillTrial.h"
#include "support/LevelTest.h"

namespace support {
namespace {

class KillTest : public LevelTest, public testing::WithParamInterface<std::uint32_t> {};
INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Values(1u, 2u, 3u));

TEST_P(KillTest, AKillAtAnyMomentLosesNothingThatWasAcknowledged) {
    EXPECT_THAT(KillTrial(*this).run(GetParam()), testing::IsEmpty());
}

}  // namespace
}  // namespace support
