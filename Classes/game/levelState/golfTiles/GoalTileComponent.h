#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class TokenTileComponent;

/// A goal of a golf level. While it is the active one, it pulls in the token that comes to rest beside it.
class GoalTileComponent : public engine::BaseTriggerComponent {
public:
    bool isActive() const { return mIsActive; }
    void setActive(bool isActive);
    /// Where the goal stands along the HUD's path, from 0 to 1. Goals are taken in this order.
    float getHudPositionPercent() const { return mHudPositionPercent; }
    /// Whether the goal hands its cell over to the token. The last one stays.
    void setShouldBeRemoved(bool shouldBeRemoved) { mShouldBeRemoved = shouldBeRemoved; }

    /// Null once the token has left the board.
    engine::SceneObject* getToken() const;
    /// Also plays the goal's triggers when the answer is yes.
    bool hasTokenReachedGoal();
    /// Starts the token's move, and absorbs it after that many fall steps. False when this goal does not want it.
    bool queueAbsorbTokenTile(engine::SceneObject* token, int steps);
    void absorbTokenTile(engine::SceneObject* token);

    const engine::SignalDispatcher<engine::SceneObject*>& getGoalTileActivatedSignal() const {
        return mGoalTileActivatedSignal;
    }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { stopWatchingToken(); }

private:
    void watchToken();
    void stopWatchingToken();
    void onTokenMoved();

    float mHudPositionPercent = 1.0f;
    bool mIsActive = false;
    bool mShouldBeRemoved = true;
    engine::MessageTriggers mGoalActivatedTriggers;
    engine::MessageTriggers mGoalReachedTriggers;
    engine::WeakPtr<TokenTileComponent> mWatchedToken;
    engine::SignalDispatcher<engine::SceneObject*> mGoalTileActivatedSignal;
};

}  // namespace game
