#pragma once

#include <cstdint>

#include "engine/componentsCore/SceneComponent.h"

namespace stage {
class Touch;
}

namespace engine {

/// Turns a quick stroke that starts on its owner into one of four directions, at most once for each touch.
class SwipeComponent : public SceneComponent {
public:
    /// As seen on the screen.
    enum class SwipeDirection { Up, Right, Down, Left };

    const SignalDispatcher<SwipeDirection>& getOnSwipeSignal() const { return mOnSwipeSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTouchBegan();
    void onTouchExit(stage::Touch* touch);

    float mSwipeMinDistance = 100.0f;
    float mSwipeMaxTime = 200.0f;  ///< In milliseconds.
    std::int64_t mStartTime = 0;   ///< 0 when no stroke is under way.
    SignalDispatcher<SwipeDirection> mOnSwipeSignal;
};

}  // namespace engine
