#pragma once

#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Java.h"
#include "support/Json.h"
#include "support/Stage.h"

namespace support {

/// The fixture for everything that needs the running game. A test, or a derived fixture, begins with `boot()`.
/// Any content that the test loads with a key which no member reads fails it.
class GameTest : public testing::Test, public Game {
protected:
    GameTest();
    ~GameTest() override;
};

}  // namespace support
