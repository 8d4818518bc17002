#pragma once

#include <map>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Keeps an item's quantity, or what is missing to its cap, in the owner's label.
class ItemQuantityLabelUpdateComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onItemQuantityChanged(unsigned quantity, const std::string& reason);
    std::string formatQuantity(unsigned quantity) const;

    std::string mItemName;
    std::string mQuantityChangedText;  ///< When set, it is shown in place of any number.
    std::map<std::string, std::string> mQuantityOverrideTextMap;
    bool mShowDifferenceFromMax = false;
};

}  // namespace game
