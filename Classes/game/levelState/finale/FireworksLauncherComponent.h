#pragma once

#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class NumberOfMovesLabelComponent;

/// Sends fireworks from its owner to random letter tiles, and counts the HUD's moves down as they leave. The level's
/// real number of moves stays, for the statistics of the win.
class FireworksLauncherComponent : public engine::SceneComponent {
public:
    /// No more than there are letter tiles.
    void launchFireworks(unsigned count);

    void queueFirework();
    void launchFirework();
    void playMovesHudFlash() const;
    void onLastFireworkFinishedLaunching();

    /// Fires when every firework has landed.
    const engine::SignalDispatcher<>& getAllFireworksFinishedLaunchingSignal() const { return mAllFinishedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    bool hasMoreToLaunch() const { return mFireworksToLaunch > 0 && !mCandidates.empty(); }
    engine::SceneObject& getFirstMemberOf(const char* group, const char* messageIfEmpty) const;
    void onFireworkLanded();

    float mLaunchFireworksIntervalSeconds = 0.2f;

    bool mIsLaunching = false;
    unsigned mFireworksToLaunch = 0;
    unsigned mFireworksInFlight = 0;
    std::vector<stage::Ref<engine::SceneObject>> mCandidates;
    NumberOfMovesLabelComponent* mMovesLabel = nullptr;
    engine::SignalDispatcher<> mAllFinishedSignal;
};

}  // namespace game
