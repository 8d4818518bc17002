#pragma once

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace support {

/// The running game, for a player who logs in and out of Facebook.
class AccountTest : public GameTest {
protected:
    static engine::AuthManager& auth() { return engine::globals().getAuthManager(); }
    static engine::Storage& storage() { return engine::globals().getStorage(); }

    /// Gives the account, whether or not the login has succeeded.
    User logIn(const std::string& name = "Alex") {
        const User user = server.facebookUser(name);
        setSetting("facebookUser", name);
        auth().loginToFacebook();
        settle();
        return user;
    }

    void logOut() {
        auth().logoutOfFacebook();
        settle();
    }

    void goOnline(bool online) {
        setOnline(online);
        settle();
    }

    int countRequests(const std::string& match) const { return static_cast<int>(server.requests(match).size()); }
};

}  // namespace support
