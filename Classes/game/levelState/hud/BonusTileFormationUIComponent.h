#pragma once

#include <string>
#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class BonusTileFormationComponent;

/// The bonus meter: a cell for each tile that the next bonus tile costs, and a picture of that tile.
///
/// While the finger is on a playable word, the meter already shows what the word would bring.
class BonusTileFormationUIComponent : public engine::BaseTriggerComponent {
public:
    /// In world space. Index 0 is the first cell that is not really filled yet.
    stage::Vec2 getAbsoluteCenterPositionOfNextCell(int index) const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void setupMeter();
    /// Gives its width.
    float addPiece(const char* name, float x, float cellOffset);
    void refreshMeter();
    void refreshCells(int filledCells, stage::Color3 color);
    void refreshBonusImage();
    void setFull(bool isFull);
    void clearMeter();
    BonusTileFormationComponent& getBonusFormation() const;

    void onTileDeselected();
    void onPreValidWordPlayed() { mRefreshesOnDeselection = false; }
    void onWordFormationStarted() { mRefreshesOnDeselection = true; }

    engine::SceneObject* mMeterContainer = nullptr;
    float mLeftCellOffset = 0.0f;  ///< These three count from the middle of the cell's piece.
    float mMiddleCellOffset = 0.0f;
    float mRightCellOffset = 0.0f;
    stage::Color3 mUnfilledColor{255, 127, 0};
    stage::Color3 mFilledColor{0, 255, 0};
    engine::SceneObject* mBonusImageContainer = nullptr;
    engine::SceneObject* mBonusImageBackground = nullptr;
    engine::MessageTriggers mOnBecomeFullTriggers;
    engine::MessageTriggers mOnBecomeNotFullTriggers;

    std::vector<stage::Ref<engine::SceneObject>> mMeterBackgroundObjects;  ///< From the left.
    std::vector<stage::Ref<engine::SceneObject>> mCells;                   ///< A child of its piece while filled.
    std::string mBonusImageName;
    stage::Ref<engine::SceneObject> mBonusImage;
    bool mIsFull = false;
    bool mRefreshesOnDeselection = true;  ///< Off while a played word's tiles go, or the meter would dip and jump.
};

}  // namespace game
