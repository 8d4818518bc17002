#pragma once

#include "online/AccountTest.h"

namespace support {

/// Alex's friends: Bo and Cy play, Di does not.
class SocialTest : public AccountTest {
protected:
    void SetUp() override {
        server.removeFacebookUsers();
        alex = server.facebookUser("Alex");
        bo = server.facebookUser("Bo");
        cy = server.facebookUser("Cy");
        server.facebookUser("Di", false);
        boot();
    }

    User alex, bo, cy;
};

}  // namespace support
