#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Measures how long its owner is in the scene in a session.
class SessionTimerComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void startTimer();
    void stopTimer();

    std::string mKingdom;
    std::string mClass;
    std::optional<std::int64_t> mStartTime;  ///< Set while the timer runs.
};

}  // namespace engine
