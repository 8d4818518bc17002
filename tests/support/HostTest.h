#pragma once

#include <gmock/gmock.h>

#include "support/Device.h"
#include "support/Java.h"
#include "support/Json.h"

namespace support {

/// The fixture for code that needs Java or the server, but no running game.
class HostTest : public testing::Test, public Device {};

}  // namespace support
