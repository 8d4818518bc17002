/*
 * Sends login and tweet requests to static Java methods and routes each answer to the delegate
 * that asked. The requests share one template, which attaches a handle and a request number; Java
 * returns that number with a JSON text holding a code and a message. Checking and clearing the
 * session are plain calls without such an answer.
 */
#include "engine/globals/bridge/android/BridgeTwitterManager.h"

#include "engine/globals/bridge/android/JavaDelegate.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/globals/bridge/android/PendingRequests.h"
#include "engine/utilities/JsonUtilities.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.TwitterManager");

/// Code 0 and no message for an answer that cannot be read.
BaseTwitterManager::result readResult(const std::string& text) {
    // A text that does not parse becomes a null value, so the check of the code below covers it
    // too. The value is kept in a local because `code` may refer into it.
    const Json::Value answer = JsonUtilities::parse(text).value_or(Json::Value());
    const Json::Value& code = JsonUtilities::member(answer, "resultCode");
    if (!code.isInt()) return {};
    return {code.asInt(), JsonUtilities::text(answer, "message")};
}

}  // namespace

/// Pairs the answers from Java with those who asked.
class BridgeTwitterManager::Impl : public virtual Liveness {
public:
    template <typename... Args>
    void request(std::weak_ptr<TweetDelegate> caller, const char* method, const Args&... args) {
        // The method's own arguments come first, then the handle and the number: "update" receives
        // text, handle, number, while "login" receives only the last two. The request is recorded
        // before Java is entered.
        JAVA.callStatic(method, args..., mCompletion.getHandle(), mRequests.add(std::move(caller)));
    }

private:
    void onCallback(int requestId, const std::string& text) { mRequests.answer(requestId, readResult(text)); }

    PendingRequests<result> mRequests;
    // Declared last, so it is destroyed before the requests that its callback uses.
    JavaDelegate mCompletion{JavaDelegate::Target::create<&Impl::onCallback>(this)};
};

BridgeTwitterManager::BridgeTwitterManager() : mImpl(std::make_unique<Impl>()) {}

BridgeTwitterManager::~BridgeTwitterManager() = default;

bool BridgeTwitterManager::hasSession() const { return JAVA.callStatic<bool>("hasSession"); }

void BridgeTwitterManager::clearSession() { JAVA.callStatic("clearSession"); }

void BridgeTwitterManager::login(std::weak_ptr<TweetDelegate> caller) { mImpl->request(std::move(caller), "login"); }

void BridgeTwitterManager::loginAndTweet(const std::string& text, std::weak_ptr<TweetDelegate> caller) {
    mImpl->request(std::move(caller), "loginAndTweet", text);
}

void BridgeTwitterManager::update(const std::string& text, std::weak_ptr<TweetDelegate> caller) {
    mImpl->request(std::move(caller), "update", text);
}

}  // namespace engine
