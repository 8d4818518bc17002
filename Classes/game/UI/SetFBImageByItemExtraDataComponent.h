#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows the face of a friend who has given the player an item.
class SetFBImageByItemExtraDataComponent : public engine::SceneComponent {
public:
    /// The item's extra data are the Facebook ids of its givers. Without any, the picture stays as it is.
    void setFBImageByItemExtraData(std::string itemKey);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    engine::SceneObject* mFriendImageContainer = nullptr;
};

}  // namespace game
