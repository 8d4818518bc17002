#pragma once

#include <memory>

#include "engine/globals/requestManager/RequestManager.h"
#include "game/UI/TapButton.h"

namespace game {

/// Sends a life to every friend of the gifting dialog, and closes it.
class GiftSendAllButtonComponent : public TapButton<> {
protected:
    void onInitialize() override;
    void onTapped() override;

private:
    void onRequestComplete(const engine::RequestManager::requestArgs& args, int code);

    std::shared_ptr<engine::RequestManager::SendDelegate> mRequestCompleteCallback;
};

}  // namespace game
