/*
 * Grants tokens once as a reward for connecting to Facebook, and tells the caller how it went
 * through a delegate held weakly. If payments have started, the grant is made at once; otherwise
 * it waits for the signal that the payments account is set up. The granted flag bars a second
 * grant, and it is stored in the blob and merged with other records so that it lasts.
 */
#include "game/globals/FacebookIncentiveManager.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/serialization/SerializedValues.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::AuthManager;
using engine::globals;

constexpr char GRANT_REASON[] = "FacebookIncentive";
constexpr char GRANTED_MESSAGE[] = "Token Grant Completed Successfully";
constexpr char REFUSED_MESSAGE[] = "Token Grant Failed";
constexpr char NO_ECONOMY_MESSAGE[] = "Token Grant Failed due to Economy Startup Failure!";

}  // namespace

void FacebookIncentiveManager::registerSerializedMembers() {
    registerMember<&FacebookIncentiveManager::mHasBeenGrantedIncentive>("HasBeenGrantedIncentive");
}

void FacebookIncentiveManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &FacebookIncentiveManager::initialize,
                  globals().getAuthManager(), globals().getBlobStorageManager(), globals().getGlobalValueRegistry(),
                  globals().getCacheManager(), gameGlobals().getLevelProgressionManager());
}

void FacebookIncentiveManager::initialize() {
    connectToBlobConflictManagerSignals();
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    mValues.addNumber("FacebookIncentiveManager::isEligibleForIncentive", [this] { return isEligibleForIncentive(); });
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

bool FacebookIncentiveManager::isEligibleForIncentive() const {
    if (globals().getAuthManager().isFBAuthenticated() || mHasBeenGrantedIncentive) return false;
    const int gate = engine::config<engine::SerializedInt>(LEVEL_GATE_DATA_FILE).getValue();
    // A negative gate turns the incentive off altogether. With a gate of 10, a player whose
    // highest unlocked level is 9 is refused, and one at 10 is eligible.
    return gate >= 0 && gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelNumberOfAllCities() >= gate;
}

int FacebookIncentiveManager::getIncentiveRewardAmount() const {
    return engine::config<engine::SerializedInt>(TOKEN_GRANT_DATA_FILE).getValue();
}

void FacebookIncentiveManager::tryGrantIncentiveReward(std::weak_ptr<GrantDelegate> delegate) {
    // There is room for one delegate only: a second request made before the first is answered
    // takes its place.
    mResultDelegate = std::move(delegate);
    if (globals().getPaymentsManager().hasStarted()) return performTokenGrant();
    AuthManager::getVaspAccountSetupFinishedSignal().connectOnce<&FacebookIncentiveManager::onPaymentsAccountSwitched>(
        this);
}

void FacebookIncentiveManager::onPaymentsAccountSwitched(int code) {
    AuthManager::getVaspAccountSetupFinishedSignal().disconnect<&FacebookIncentiveManager::onPaymentsAccountSwitched>(
        this);
    if (code == engine::RESULT_SUCCESS) return performTokenGrant();
    // A caller that has gone matters only on this failing path; after a successful setup the
    // tokens are granted even if no one is left to hear of it.
    if (mResultDelegate.expired()) return;
    LOG(FailedAction) << NO_ECONOMY_MESSAGE;
    invokeIfWanted(mResultDelegate, false, NO_ECONOMY_MESSAGE);
}

void FacebookIncentiveManager::performTokenGrant() {
    const int amount = getIncentiveRewardAmount();
    // The full eligibility check can't be repeated here, since it refuses players who are logged
    // in, as they are by now. The flag is still tested because a merge may have set it since the
    // request. An amount of zero or less also counts as a refusal.
    if (amount < 1 || mHasBeenGrantedIncentive) return invokeIfWanted(mResultDelegate, false, REFUSED_MESSAGE);

    globals().getPaymentsManager().grantTokenAmount(amount, GRANT_REASON);
    // Set before the save, so that the stored record includes it; otherwise a later session could
    // grant the reward again.
    mHasBeenGrantedIncentive = true;
    globals().getBlobStorageManager().saveBlob();
    invokeIfWanted(mResultDelegate, true, GRANTED_MESSAGE);
}

void FacebookIncentiveManager::mergeIn(const Json::Value& blob) {
    FacebookIncentiveManager other;
    // A grant recorded on either side counts, and a merge can never clear the flag: true here
    // stays true even if the other record says false. If no record can be read, nothing changes.
    if (readRecord(blob, BLOB_KEY, other)) mHasBeenGrantedIncentive |= other.mHasBeenGrantedIncentive;
}

}  // namespace game
