/*
 * Fills one row of the token store with a package and turns touches on its background into
 * triggers. The data source calls populateDataForPaymentsItem() each time it hands out a cell, new
 * or reused, and that call stores the package code and whether the row has a tag. Touches that
 * come later use the stored tag state to choose between the plain and the tagged set of triggers.
 * The touch signals and the text offer are set up once, at initialization, and not again on reuse.
 */
#include "game/purchases/TokenStoreTableViewCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "game/UI/Views.h"

namespace game {

namespace {

constexpr char BACKGROUND_ATLAS[] = "res/art/UI/inbox/inbox.plist";
constexpr char PLAIN_BACKGROUND[] = "cell_inactive.png";
constexpr char TAGGED_BACKGROUND[] = "cell_timer_inactive.png";

/// By the value of the tag.
constexpr const char* TAG_TEXTS[] = {"", "You Need", "Most Popular", "Best Value"};

}  // namespace

REGISTER_SERIALIZED_TYPE(TokenStoreTableViewCellComponent);

void TokenStoreTableViewCellComponent::onRegisterSerializedMembers() {
    using Cell = TokenStoreTableViewCellComponent;
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&Cell::mValueDescriptorObject>("ValueDescriptorObject");
    registerMember<&Cell::mNumTokensObject>("NumTokensObject");
    registerMember<&Cell::mTokenImageObject>("TokenImageObject");
    registerMember<&Cell::mPriceObject>("PriceObject");
    registerMember<&Cell::mCellBackgroundObject>("CellBackgroundObject");
    registerReadOnlyMember<&Cell::mTappedTriggers>("TappedTriggers");
    registerReadOnlyMember<&Cell::mTapCancelledTriggers>("TapCancelledTriggers");
    registerReadOnlyMember<&Cell::mTouchBeganInsideTriggers>("TouchBeganInsideTriggers");
    registerReadOnlyMember<&Cell::mHasDescriptorTappedTriggers>("HasDescriptorTappedTriggers");
    registerReadOnlyMember<&Cell::mHasDescriptorTapCancelledTriggers>("HasDescriptorTapCancelledTriggers");
    registerReadOnlyMember<&Cell::mHasDescriptorTouchBeganInsideTriggers>("HasDescriptorTouchBeganInsideTriggers");
}

// A cell leaves and rejoins the scene whenever it is reused, so all this holds for its whole life.
void TokenStoreTableViewCellComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // The lambda reads mPackageCode when it is called, so after reuse it gives the code of the
    // package now shown.
    offerText(*this, "TokenStoreTableViewCellComponent::getVaspPackageId", [this] { return mPackageCode; });

    // A missing background object and a background without a TouchComponent both end up as null,
    // so the one assertion below covers both.
    const auto* const touch =
        mCellBackgroundObject ? mCellBackgroundObject->getComponent<engine::TouchComponent>() : nullptr;
    ENGINE_ASSERT(touch, "mCellBackgroundObject should have a TouchComponent");
    touch->getTappedSignal().connect<&TokenStoreTableViewCellComponent::onTapped>(this);
    touch->getTapCancelledSignal().connect<&TokenStoreTableViewCellComponent::onTapCancelled>(this);
    touch->getTouchBeganInsideSignal().connect<&TokenStoreTableViewCellComponent::onTouchBeganInside>(this);
}

// A reused cell still carries its former package's look, so everything that depends on the package
// or tag is set again, including the untagged case.
void TokenStoreTableViewCellComponent::populateDataForPaymentsItem(
    const engine::PaymentsManager::SendaroPaymentsItem& item, ValueDescriptionType tag,
    const std::string& spriteFileName, const std::string& atlasName) {
    mPackageCode = item.code;
    mHasDescriptor = tag != ValueDescriptionType::None;

    engine::LabelComponent& descriptor = labelOf(mValueDescriptorObject, "mValueDescriptorObject");
    descriptor.setEnabled(mHasDescriptor);
    // The enum value is the index into TAG_TEXTS: MostPopular is 2 and gives "Most Popular". None
    // never gets here, and its label is disabled above instead.
    if (mHasDescriptor) descriptor.setString(TAG_TEXTS[static_cast<int>(tag)], true);

    spriteOf(mCellBackgroundObject, "mCellBackgroundObject")
        .setTexture(mHasDescriptor ? TAGGED_BACKGROUND : PLAIN_BACKGROUND, BACKGROUND_ATLAS);
    labelOf(mNumTokensObject, "mNumTokensObject").setString(item.tokenAmount, true);
    engine::SpriteComponent& picture = spriteOf(mTokenImageObject, "mTokenImageObject");
    picture.setTexture(spriteFileName, atlasName);
    labelOf(mPriceObject, "mPriceObject").setString(item.getDisplayPrice(), true);
}

}  // namespace game
