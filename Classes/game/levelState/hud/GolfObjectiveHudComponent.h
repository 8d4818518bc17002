#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Sprite.h"

namespace game {

/// A track with an icon for each goal. A tracker moves along it as the token's way to the active goal gets shorter,
/// and the track lights up behind the tracker.
class GolfObjectiveHudComponent : public engine::SceneComponent {
public:
    /// How much of the whole track lies behind the tracker, from 0 to 1.
    float getPercentPathCompleted() const { return mDistanceTravelled / mTotalLength; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// One straight piece of the track.
    struct PathInfo {
        float angle = 0.0f;  ///< In degrees, anticlockwise.
        float startDistance = 0.0f;
        stage::Vec2 start;
        stage::Vec2 end;
    };

    struct Cell {
        int x = 0;
        int y = 0;
    };

    void initializeProgressLines();
    void createClippingNode();
    void initializePathfinding();
    void initializeProgressIcon();
    void initializeGoalIcons();
    engine::SceneObject* createGoalIcon(const engine::SceneObject& goal) const;

    void onGoalActivated(engine::SceneObject* goal);
    void onTokenMoved();
    void calculatePath();
    void calculatePath(int x, int y);
    void updateHud();
    void moveIconToFinalGoal();
    void stopFollowingToken();
    void dropIdleConnection();

    /// The index of the segment that this fraction of the track lies on.
    std::size_t getPathForProgress(float fraction) const;
    stage::Vec2 getPositionForProgress(float fraction) const;
    void moveTrackerTo(float fraction, bool isGoalReached);
    void createAnimationAlongPath(std::size_t from, std::size_t to, stage::Vec2 target);
    void update() { updateClippingRegion(); }
    void updateClippingRegion();
    void onAnimationFinished();

    engine::SceneObject* getToken() const;
    std::vector<engine::SceneObject*> getGroup(const std::string& name) const;

    float mAnimationDuration = 1.0f;
    std::string mCheckmarkImagePath;
    std::string mGoalSceneObjectPath;
    engine::SceneObject* mView = nullptr;
    engine::SceneObject* mGoalIconFrame = nullptr;  ///< Its sliced sprite gives the size of the goal icons.
    engine::SceneObject* mProgressTrackerIcon = nullptr;
    engine::SceneObject* mProgressLineContainer = nullptr;
    std::vector<engine::SceneObject*> mProgressLines;

    float mTotalLength = 0.0f;
    float mDistanceTravelled = 0.0f;
    std::size_t mGoalsReached = 0;
    int mLongestPathLength = 0;  ///< In steps, since the active goal became active.
    int mCurrentPathLength = 0;
    std::optional<Cell> mPendingStart;  ///< The goal just reached, from which the next way is measured.
    int mIdleConnections = 0;           ///< One for each move of the token that the HUD has yet to show.
    bool mIsCheckmarkDue = false;
    std::vector<PathInfo> mSegments;
    stage::Ref<stage::ClippingNode> mClippingNode;
    stage::Ref<stage::Sprite> mStencil;
    stage::Ref<stage::Action> mAdvance;
    std::vector<stage::Ref<engine::SceneObject>> mCheckmarks;
    std::vector<stage::Ref<engine::SceneObject>> mGoalIcons;
    std::vector<float> mGoalPositions;  ///< Fractions of the track, ascending.
    engine::WeakPtr<engine::SceneObject> mActiveGoal;
};

}  // namespace game
