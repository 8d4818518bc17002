#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LabelComponent;
class TouchComponent;
}  // namespace engine

namespace game {

/// The dialog that asks whether notifications are welcome. Its scene closes it; this acts on the answer.
class SoftPromptDialogComponent : public engine::SceneComponent {
public:
    void setTitle(const std::string& title);
    void setDescription(const std::string& description);

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onOKButtonTapped();
    void onNotNowButtonTapped();

    engine::TouchComponent* mOKButton = nullptr;
    engine::TouchComponent* mNotNowButton = nullptr;
    engine::LabelComponent* mTitle = nullptr;
    engine::LabelComponent* mDescription = nullptr;
};

}  // namespace game
