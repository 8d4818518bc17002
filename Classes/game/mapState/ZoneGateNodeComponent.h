#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scenesCore/ISceneStateParameters.h"
#include "engine/utilities/InputLock.h"
#include "game/mapState/LinkedNodeComponent.h"

namespace game {

/// A gate on a map, between two levels or at the city's end. It keeps no record of its own: it has been passed once
/// the level beyond it is unlocked.
class ZoneGateNodeComponent : public LinkedNodeComponent {
public:
    const std::string& getZoneGateName() const { return mZoneGateName; }
    const std::string& getZoneGateID() const { return mZoneGateId; }

    /// In the whole city.
    int getStarsEarned() const;

    /// Under the experiment, the first call fits the requirement to the player and saves it.
    int getStarsRequired();

    bool isGateOpen() const { return mIsGateOpen; }

    /// True once the level beyond is unlocked, which a merge can do behind a gate that still looks closed.
    bool isWayAheadUnlocked() const;

    /// Only opening with the animation unlocks the level beyond, and tells the map at its end.
    void setGateOpen(bool open, bool immediately);

    void showDialog() override;
    std::string getZoneGateStateFileName() const;
    std::shared_ptr<engine::ISceneStateParameters> getZoneGateSceneStateParameters() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onRemovedFromScene() override { mOpeningInputLock.reset(); }
    void onTriggersFinished(int listId) override;

private:
    /// Empty at the end of the last city.
    std::string getLevelAhead() const;
    void unlockWayAhead() const;
    void showMatchingView() const;
    const engine::PushStateButtonComponent& requireViewButton() const;

    int mStarsRequired = 0;
    int mDynamicStarRequirementThreshold = -1;  ///< Negative keeps the requirement fixed.
    std::string mZoneGateId;
    std::string mZoneGateName;
    engine::SceneObject* mOpenView = nullptr;
    engine::MessageTriggers mOpenedTriggers;

    bool mIsGateOpen = false;
    std::optional<engine::InputLock> mOpeningInputLock;  ///< Held while the opening plays.
};

}  // namespace game
