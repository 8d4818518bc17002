#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/friendManager/FriendManager.h"

namespace engine {

class PlayerImageUIComponent;
class ToggleButtonComponent;

/// One friend in the multi-friend selector: a picture and a first name, on an object that is also a toggle.
///
/// A disabled cell is an empty place in the grid.
class MFSCellComponent : public SceneComponent {
public:
    void setFriendData(const FriendManager::FacebookFriendUserData& user);

    const std::string& getFbid() const { return mFbid; }
    SceneObject* getFriendImageObject() const { return mFriendImage; }
    SceneObject* getFriendNameLabelObject() const { return mNameLabel; }
    ToggleButtonComponent& getToggle() const;

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    PlayerImageUIComponent& getPicture() const;
    void setShown(bool shown);

    SceneObject* mFriendImage = nullptr;
    SceneObject* mNameLabel = nullptr;
    std::string mFbid;
};

}  // namespace engine
