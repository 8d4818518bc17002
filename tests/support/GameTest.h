#pragma once

#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Java.h"
#include "support/Json.h"
#include "support/Stage.h"

namespace support {

/// The fixture for everything that needs the running game. A test, or a derived fixture, begins with `boot()`.
class GameTest : public testing::Test, public Game {};

}  // namespace support
