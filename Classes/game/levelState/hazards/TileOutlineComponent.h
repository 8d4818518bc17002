#pragma once

#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Shows a count as that many pieces of a ring round a tile.
class TileOutlineComponent : public engine::BaseTriggerComponent {
public:
    /// The first `count` pieces, or as many as there are.
    void showPieces(std::size_t count);
    void removeAllPieces();
    void onClear() { trigger(mClearTriggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void setOutlinePieces(const std::vector<engine::SceneObject*>& pieces) {
        mOutlinePieces.assign(pieces.begin(), pieces.end());
    }

    std::vector<stage::Ref<engine::SceneObject>> mOutlinePieces;
    engine::MessageTriggers mClearTriggers;
    stage::Node* mContainer = nullptr;  ///< The first piece's parent in the scene file.
};

}  // namespace game
