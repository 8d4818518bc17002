#pragma once

#include <optional>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Makes a second scroll view follow its owner's at a ratio, as a backdrop does.
class ScrollTargetScrollViewComponent : public SceneComponent {
public:
    SceneObject* getTargetScrollView() const { return mTargetScrollView; }
    bool isScrollingTheTarget() const { return mIsScrollingTheTarget; }

    /// So that both reach their ends together.
    void setScrollRatioToFitTargetSize();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onScrollViewDidScroll();
    bool isBeingScrolledByTarget() const;

    WeakPtr<SceneObject> mTargetScrollView;
    float mScrollRatio = 1.0f;
    bool mSetScrollRatioToFitTargetSize = false;

    std::optional<float> mLastOffset;
    bool mIsScrollingTheTarget = false;
};

}  // namespace engine
