#pragma once

#include <memory>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "game/UI/TapButton.h"

namespace game {

/// A button that opens the friend selector, to send the request that the selector's parameters name.
class RequestButtonComponent : public TapButton<engine::BaseTriggerComponent> {
public:
    using RequestArgs = engine::RequestManager::requestArgs;

    const std::string& getMFSStateParamsPath() const { return mMFSStateParamsPath; }
    void setMFSStateParamsPath(std::string path) { mMFSStateParamsPath = std::move(path); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onTapped() override;

    virtual void performMFSCall();

    /// For a request that carries texts, or leaves out more friends than those who were asked lately.
    virtual void populateArgs(RequestArgs&) {}

private:
    void requestCallback(const RequestArgs& args, int code);

    std::shared_ptr<engine::RequestManager::SendDelegate> mRequestCallback;
    std::string mTaxonomyCategory = " ";
    std::string mTaxonomySubcategory = " ";
    std::string mMFSStateParamsPath;
    engine::MessageTriggers mOnTappedTriggers;
};

}  // namespace game
