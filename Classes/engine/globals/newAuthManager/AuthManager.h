#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/bridge/android/AuthBridge.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"
#include "engine/serialization/Serialized.h"

namespace QPX::Net {
class PlayerId;
class UserData;
struct Response;
}  // namespace QPX::Net

namespace engine {

/// Who the player is: an anonymous account from the first start on, and a Facebook account once they log in.
///
/// Any thread may call the constant getters. All else, and every signal, belongs to the game thread.
class AuthManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    static constexpr char DEFAULT_FACEBOOK_USERNAME[] = "Me";

    /// What every login and logout signal carries on success.
    static constexpr char FACEBOOK_LOGIN_SUCCESS_MSG[] = "success";
    static constexpr char FACEBOOK_LOGIN_FAILED_BAD_INTERNET[] = "no_internet_connection";
    static constexpr char FACEBOOK_LOGIN_FAILED_DEVICE_SETTINGS[] = "missing_device_setting";
    static constexpr char FACEBOOK_LOGOUT_FAILED_MSG[] = "failure";

    static constexpr char QPX_SESSION_MAP_QID_KEY[] = "qid";
    static constexpr char QPX_SESSION_MAP_USER_ID_KEY[] = "user_id";
    static constexpr char QPX_SESSION_MAP_ACCESS_TOKEN_KEY[] = "access_token";

    /// The numbers under which the web services know the networks.
    static constexpr char FACEBOOK_NETWORK_ID[] = "1";
    static constexpr char FACEBOOK_QID_NETWORK_ID[] = "18";
    static constexpr char ANONYMOUS_NETWORK_ID[] = "24";

    static constexpr int UNKNOWN_INSTALL_AGE = -1;
    using InstallAgeCallback = std::function<void(long seconds)>;

    AuthManager();
    ~AuthManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Fires after an anonymous login that succeeded, just before the anonymous-login signal.
    static const SignalDispatcher<std::string>& getLoginSignal() { return mOnLoginSignal; }
    /// Carries "success" or the social SDK's error text.
    static const SignalDispatcher<std::string>& getAnonLoginSignal() { return mOnAnonLoginSignal; }
    static const SignalDispatcher<std::string>& getFacebookLoginSignal() { return mOnFacebookLoginSignal; }
    /// A failed login ends the Facebook session too, and so also reports a logout.
    static const SignalDispatcher<std::string>& getFacebookLogoutSignal() { return mOnFacebookLogoutSignal; }
    /// Carries the result code of moving the economy account. It follows the Facebook-login signal.
    static const SignalDispatcher<int>& getVaspAccountSetupFinishedSignal() {
        return mOnVaspAccountSetupFinishedSignal;
    }

    bool isAuthenticationComplete() const { return mIsAuthenticationComplete; }
    /// Empty until the anonymous login has ended, one way or the other.
    std::string getCurrentUserPlayerID() const;
    /// The player id of the last run, which is there from the start.
    std::string getStoredUserPlayerID() const;

    std::string getCurrentUserAnonQID() const;
    std::string getCurrentUserPrimaryQID() const { return getCurrentUserAnonQID(); }
    std::string getAnonAccessToken() const;
    std::string getSessionAccessToken() const { return getAnonAccessToken(); }

    bool isAttemptingFBAuth() const { return mIsAttemptingFacebookLogin; }
    bool isFBAuthenticated() const;
    /// "fb_authed" or "fb_unauthed".
    std::string getFBAuthStatus() const;
    std::string getCurrentUserFBID() const;
    std::string getCurrentUserFBQID() const;
    std::string getFacebookAccessToken() const;
    std::string getCurrentUserFBName() const;
    void setCurrentUserFBName(const std::string& name);
    /// The Facebook Qid that the saved game is tied to, if any.
    std::string fbQIDLock() const { return mFacebookQidLock; }

    /// `UNKNOWN_INSTALL_AGE` until the service has named the time of the install.
    int getCachedSecondsSinceInstall() const;
    /// Answers once, perhaps at once. Exactly 0 means that this call has recorded the install.
    void getSecondsSinceInstall(InstallAgeCallback callback);

    static bool checkStatusCode(int status);

    void loginToAnonymous();
    /// Merges the account's saved game into ours, or takes it in place of ours when that is another account's.
    void loginToFacebook();
    void logoutOfFacebook();

    void mergeIn(const Json::Value& blob) override;
    /// The identity outlasts the progress.
    void reset() override {}

protected:
    void registerSerializedMembers() override;

private:
    using KinloopData = KinloopMasterDelegate::KinloopData;
    using Response = QPX::Net::Response;
    using Continuation = std::function<void()>;

    class SendaroKinloopUserData : public KinloopData {
    public:
        static constexpr char KINLOOP_CALLBACK_IDENTIFIER[] = "SendaroKinloopUserData";

        using KinloopData::KinloopData;
        std::string getUserDataIdentifier() const override { return KINLOOP_CALLBACK_IDENTIFIER; }

        std::string playerId;  ///< As it was when the connect or disconnect began.
    };

    static constexpr int TRACKING_PRIORITY = 300;

    void initializeLoadLocalBlob();
    void initializeMain();
    void postSignal(SignalDispatcher<std::string>& signal, const std::string& text);

    void onConnectToSN(const std::string& qid, KinloopData* data);
    void onDisconnectFromSN(int status, KinloopData* data);
    void onError(int code, const std::string& message, KinloopData* data);

    void setupAnonymousAuthOnMobile();
    void onAnonLoginSuccess();
    void onAnonLoginFailure(const std::string& message);
    void onAnonLoginEnd();

    void setupPlayerID(const Continuation& continuation);
    void onPlayerIdLookedUp(const Continuation& continuation, const Response& response);
    void onPlayerIdAssigned(const Continuation& continuation, const Response& response);
    void setCurrentUserPlayerID(const std::string& id);

    bool shouldReattemptAuth() const;
    void onNoAuthDetected();
    void onNetworkConnectionStatusChanged(bool isOnline);
    void onBlobSaveAttempted();

    void onInstallLookedUp(const InstallAgeCallback& callback, const Response& response);
    void onInstallRecorded(const InstallAgeCallback& callback, const Response& response);
    void sendConnectTracking();
    void sendInstallTracking();
    void trackDeviceMapping(const char* network, const std::vector<std::string>& otherIdentity) const;

    // These stand in AuthManagerFacebook.cpp.
    void restoreFacebookSession();
    void setupFacebookSessionOnMobile(const std::string& qid, const SendaroKinloopUserData& data);
    void setupFacebookProfileData();
    void onFetchFacebookUserData(int code, const FriendManager::FacebookFriendUserData& user);
    void onIdentitiesLogin(const std::string& formerPlayerId, const Response& response);
    void onBlobFetchForMerge(int code, const std::string& blob);
    void onBlobFetchForReplace(int code, const std::string& blob);
    void onFacebookLoginSuccess();
    void onFacebookLoginFailure(int code);
    void onFacebookLoginEnd();

    void mergePayments();
    void resetPayments();
    void mergeWithVaspAccountFinished(int code, const std::string& message);
    void replaceVaspAccountFinished(int code, const std::string& message);
    void onVaspAccountSetupFinished(int code);

    void onDisassociated(const Response& response);
    void disconnectFromKinloopFacebook();
    void onFacebookLogoutSuccess();
    void onFacebookLogoutFailure();

    void sendFacebookConnectTracking(const std::string& formerPlayerId);
    void sendFacebookDisconnectTracking(const std::string& formerPlayerId);

    static inline SignalDispatcher<std::string> mOnLoginSignal;
    static inline SignalDispatcher<std::string> mOnAnonLoginSignal;
    static inline SignalDispatcher<std::string> mOnFacebookLoginSignal;
    static inline SignalDispatcher<std::string> mOnFacebookLogoutSignal;
    static inline SignalDispatcher<int> mOnVaspAccountSetupFinishedSignal;

    mutable std::mutex mTextsMutex;  ///< Guards the two texts below, which Java threads read.
    std::string mPlayerId;
    mutable std::string mFacebookName = DEFAULT_FACEBOOK_USERNAME;

    std::string mPendingPlayerId;  ///< The Facebook account's, until its saved game has arrived.
    std::string mFacebookQidLock;
    bool mIsPlayerIdSetupNeeded = false;

    std::atomic<bool> mIsAuthenticationComplete = false;
    std::atomic<bool> mIsAttemptingFacebookLogin = false;
    bool mIsMainInitialized = false;
    bool mIsAnonLoginInProgress = false;
    bool mIsFacebookRelogin = false;
    bool mIsBridgeInitialized = false;
    std::int64_t mAnonLoginStartMilliseconds = 0;

    // One for each network, since calls to the two may overlap.
    SendaroKinloopUserData mAnonymousUserData{QPX::KinloopSNIDType::Anonymous};
    SendaroKinloopUserData mFacebookUserData{QPX::KinloopSNIDType::Facebook};

    std::unique_ptr<QPX::Net::PlayerId> mPlayerIdClient;
    std::unique_ptr<QPX::Net::UserData> mUserDataClient;
    AuthBridge mAuthBridge;

    std::shared_ptr<FriendManager::UserDataDelegate> mFetchUserDataDelegate;
    std::shared_ptr<ResultDelegate> mMergeFetchDelegate;
    std::shared_ptr<ResultDelegate> mReplaceFetchDelegate;
    std::shared_ptr<ResultDelegate> mMergeFinishedDelegate;
    std::shared_ptr<ResultDelegate> mReplaceFinishedDelegate;
};

}  // namespace engine
