#pragma once

#include <string>

#include "game/mapState/LinkedNodeComponent.h"

namespace game {

/// One numbered level on a map. A tap opens its start dialog, or tells the player that no life is left.
class LevelNodeComponent : public LinkedNodeComponent {
public:
    /// Makes the node that of the level with this number. Enable or disable it first.
    void initializeNode(int number);

    /// Such as "states/levels/paris/3".
    std::string getLevelName() const;

    /// Takes only the number, in decimal.
    void setLevelName(std::string numberText) { mNumberText = std::move(numberText); }

    void showDialog() override;

    /// True when the player is out of lives, and the dialog that says so has been pushed.
    bool tryShowEnergyDialog() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void placeFriendFrame() const;
    void showGameModePicture() const;
    void updateButton() const;
    void onTapped() const;

    engine::SceneObject* mLevelLabel = nullptr;
    bool mForceFrameLeft = false;
    bool mForceFrameRight = false;
    std::string mNumberText = "1";
};

}  // namespace game
