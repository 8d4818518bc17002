#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "game/levelState/hazards/BaseHazardTileComponent.h"
#include "game/levelState/hazards/TrafficLightStates.h"

namespace game {

/// Cycles through go, warning and stop as words are played, skipping any that its scene file leaves out. At stop the
/// tile cannot be played.
class TrafficLightHazardTileComponent : public BaseHazardTileComponent {
public:
    static constexpr char GO_STATE[] = "GoState";
    static constexpr char WARNING_STATE[] = "WarningState";
    static constexpr char STOP_STATE[] = "StopState";

    virtual bool canBeSelected() const { return getPhase().isSelectable(); }

    const std::shared_ptr<TrafficLightGoState>& getGoState() const { return mGoState; }
    const std::shared_ptr<TrafficLightWarningState>& getWarningState() const { return mWarningState; }
    const std::shared_ptr<TrafficLightStopState>& getStopState() const { return mStopState; }

    /// Passes over those that are null; false when all are.
    bool enterFirstOf(std::initializer_list<BaseTrafficLightState*> states);

    void initializeStates();
    void onPostTriggered();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    BaseTrafficLightState& getPhase() const { return *static_cast<BaseTrafficLightState*>(getCurrentState()); }
    BaseTrafficLightState* findStartingState() const;

    std::string mStartingState = GO_STATE;
    std::shared_ptr<TrafficLightGoState> mGoState;
    std::shared_ptr<TrafficLightWarningState> mWarningState;
    std::shared_ptr<TrafficLightStopState> mStopState;
    bool mAreStatesInitialized = false;
};

}  // namespace game
