#pragma once

#include <optional>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Tints a tile that a bonus tile is about to blow up.
class TintTileComponent : public engine::SceneComponent {
public:
    void markForBonusTileExplosion(stage::Color3 color);
    void unmarkForBonusTileExplosion();
    void reset();

    bool isMarkedForExplosion() const { return mMarkColor.has_value(); }
    bool usesTintForSelection() const { return mUsesTintForSelection; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    static constexpr float DEFAULT_TINT_TIME = 0.4f;

    stage::Node* findSprite() const;
    void tintTo(stage::Color3 color, float seconds);

    float mBonusTileExplosionTintOnTime = DEFAULT_TINT_TIME;
    float mBonusTileExplosionTintOffTime = DEFAULT_TINT_TIME;
    float mMinimumLengthTintOnTime = DEFAULT_TINT_TIME;  ///< These two are accepted from content, but have no effect.
    float mMinimumLengthTintOffTime = DEFAULT_TINT_TIME;
    bool mUsesTintForSelection = false;

    std::optional<stage::Color3> mMarkColor;
    stage::Ref<stage::Action> mTintAction;
};

}  // namespace game
