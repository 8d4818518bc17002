/*
 * Turns a tap into a Facebook request: the tap fires its triggers, the arguments are gathered, and
 * the request manager takes over with the selector's parameters. The answer comes back later
 * through one delegate, which is made at initialization and shared by all taps. Subclasses can add
 * to the arguments through populateArgs.
 */
#include "game/requests/RequestButtonComponent.h"

#include <algorithm>

#include "engine/components/ui/mfs/MFSStateParameters.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/SoftPromptManager.h"
#include "game/requests/RequestInboxUtilities.h"
#include "game/requests/RequestTracking.h"

namespace game {

using engine::globals;
using Vocabulary = RequestInboxUtilities;

REGISTER_SERIALIZED_TYPE(RequestButtonComponent);

void RequestButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&RequestButtonComponent::mTaxonomyCategory>("TaxonomyCategory");
    registerMember<&RequestButtonComponent::mTaxonomySubcategory>("TaxonomySubcategory");
    registerMember<&RequestButtonComponent::mMFSStateParamsPath>("MFSStateParamsPath");
    registerMember<&RequestButtonComponent::mOnTappedTriggers>("OnTappedTriggers");
}

void RequestButtonComponent::onInitialize() {
    TapButton::onInitialize();
    mRequestCallback = engine::RequestManager::SendDelegate::create<&RequestButtonComponent::requestCallback>(this);
}

void RequestButtonComponent::onTapped() {
    trigger(mOnTappedTriggers);
    performMFSCall();
}

void RequestButtonComponent::performMFSCall() {
    RequestArgs args;
    populateArgs(args);

    auto parameters =
        globals().getSerializedFactory().createSerializedObject<engine::MFSStateParameters>(mMFSStateParamsPath);
    // The type is set after populateArgs, so the request ID in the parameters decides it, whatever
    // a subclass has put there. The throttle list below is looked up by this type, so it has to be
    // known first.
    args.type = Vocabulary::getRequestTypeForStringIdentifier(parameters->getRequestID());

    engine::RequestManager& requests = globals().getRequestManager();
    for (const std::string& id : requests.getThrottleFBIDs(args.type)) {
        // Keeps the exclusions free of duplicates: if populateArgs left out A and B, and B and C
        // are throttled, the list ends as A, B, C.
        if (std::ranges::count(args.excludedIds, id) == 0) args.excludedIds.push_back(id);
    }

    parameters->setRequestArgs(std::move(args));
    parameters->setResultCallback(mRequestCallback);
    requests.sendFBRequestWithCustomMFS(std::move(parameters));
}

void RequestButtonComponent::requestCallback(const RequestArgs& args, int code) {
    if (code == engine::RESULT_SUCCESS) {
        gameGlobals().getSoftPromptManager().showSoftPrompt(SoftPromptManager::SurfacingLocationType::SENT_VIRALS);
    }
    // Tracked for failures too, unlike the prompt above, and under the type that was answered.
    trackSelectorRequest(args, code, mTaxonomyCategory, mTaxonomySubcategory,
                         Vocabulary::getStringIdentifierForRequestType(args.answeredType));
}

}  // namespace game
