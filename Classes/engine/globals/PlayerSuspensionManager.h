#pragma once

#include <memory>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/serialization/Serialized.h"

namespace engine {

class SceneState;

/// Blocks the game for a player whose account is suspended. Suspending and lifting are edits of the server's blob.
class PlayerSuspensionManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "PlayerSuspensionManager";
    static constexpr char SUSPENDED_ACCOUNT_STATE[] = "states/UI/initialization/suspendedAccountState";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    bool isPlayerSuspended() const { return mSuspensionTimestamp != 0; }

    /// The screen comes up at the next frame, and stays until the suspension is lifted.
    void showSuspensionDialog();

    void mergeIn(const Json::Value& blob) override;
    void reset() override { mSuspensionTimestamp = 0; }

protected:
    void registerSerializedMembers() override;

private:
    void initialize();
    void pushScreen();
    void update();

    unsigned mSuspensionTimestamp = 0;
    std::weak_ptr<SceneState> mScreen;
};

}  // namespace engine
