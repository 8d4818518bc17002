#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class GroupsComponent;
}

namespace game {

/// The tile that the player guides to the goals of a golf level. The camera follows it.
class TokenTileComponent : public engine::SceneComponent {
public:
    /// Shrinks the token away.
    void clearToken();

    /// Fires when the token has come to rest.
    const engine::SignalDispatcher<>& getTokenMovedSignal() const { return mTokenMovedSignal; }

protected:
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onLeftGroup(engine::GroupsComponent* groups, const std::string& name);

    engine::SignalDispatcher<> mTokenMovedSignal;
};

}  // namespace game
