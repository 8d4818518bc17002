#pragma once

#include <gmock/gmock.h>

#include "support/Level.h"

namespace support {

/// The fixture for everything that happens inside a level. A test begins with `startLevel`.
class LevelTest : public testing::Test, public Level {};

}  // namespace support
