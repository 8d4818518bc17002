#pragma once

#include <optional>
#include <string>

#include "engine/components/fsm/FSMComponent.h"
#include "engine/utilities/InputLock.h"

namespace game {

/// The celebration of a won level: the bonus tiles that are left explode, each spare move becomes a firework, and then
/// the win is stored and its dialog opens. The steps are in FinaleStates.h.
class FinaleComponent : public engine::FSMComponent {
public:
    class AnnounceFinaleState;
    class ExplodeBonusTilesState;
    class LaunchFireworksState;
    class ExplodeFireworksState;
    class FinishLevelState;

    /// Pops every state above the level's.
    void closeAllDialogs() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    float mExplodeFireworksIntervalSeconds = 0.3f;
    float mPostExplodeFireworksDelaySeconds = 0.5f;
    std::string mFinaleAnnouncementName;

    std::optional<engine::InputLock> mInputLock;
};

}  // namespace game
