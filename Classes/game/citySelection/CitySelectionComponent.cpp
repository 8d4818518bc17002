/*
 * Runs one page of a scrolling city selector: its locked or unlocked look, its friends' pictures
 * and the two buttons that share its taps. The city's name is derived from the scene that the push
 * button leads to, and the unlocked state, page index and leaderboard all follow from that name.
 * Scroll signals drive the buttons: both are switched off while an animated scroll runs, and
 * setUpButtonBehavior picks one of them when it ends. Without a scroll view the page works alone,
 * and only the push button matters.
 */
#include "game/citySelection/CitySelectionComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/ui/scroll/ScrollViewSnapButtonComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Chance.h"
#include "game/configData/CityMapData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::globals;
using engine::PushStateButtonComponent;
using engine::ScrollViewSnapButtonComponent;
using engine::setTouchable;
using engine::SpriteComponent;

constexpr char SELECTOR_ATLAS[] = "res/art/UI/citySelector/citySelector.plist";
constexpr char GENERAL_ATLAS[] = "res/art/UI/general/general.plist";
constexpr int ALL_FRIENDS = 0;

/// A page's part of the progress bar.
struct Look {
    const char* segment;
    const char* icon;
    // Kept per look because the two icons lie in different atlases, while both segments come from
    // the selector's.
    const char* iconAtlas;
    float iconScale;
    stage::Color3 signColor;
    stage::Color3 textColor;
};

constexpr Look UNLOCKED{"midsection_green.png", "level_start_checkmark.png", GENERAL_ATLAS, 1.0f, {255, 195, 50},
                        {215, 124, 24}};
constexpr Look LOCKED{"midsection_grey.png", "icon_lock_large.png", SELECTOR_ATLAS, 0.21f,
                      {212, 212, 212},       {126, 128, 131}};

}  // namespace

REGISTER_SERIALIZED_TYPE(CitySelectionComponent);

void CitySelectionComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&CitySelectionComponent::mLockedColor>("LockedColor");
    registerMember<&CitySelectionComponent::mLockOverlay>("LockOverlay");
    registerMember<&CitySelectionComponent::mPushStateButton>("PushStateButton");
    registerMember<&CitySelectionComponent::mSnapButton>("SnapButton");
    registerMember<&CitySelectionComponent::mCityImageContainer>("CityImageContainer");
    registerMember<&CitySelectionComponent::mScrollView>("ScrollView");
    registerMember<&CitySelectionComponent::mFriendImageContainers>("FriendImageContainers");
    registerMember<&CitySelectionComponent::mProgressBarSegment>("ProgressBarSegment");
    registerMember<&CitySelectionComponent::mProgressBarIcon>("ProgressBarIcon");
    registerMember<&CitySelectionComponent::mProgressBarSign>("ProgressBarSign");
    registerMember<&CitySelectionComponent::mProgressBarSignLabel>("ProgressBarSignLabel");
    registerMember<&CitySelectionComponent::mWillSnapToThisCityTriggers>("WillSnapToThisCityTriggers");
}

void CitySelectionComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // mPages then stays null, which the other methods take as a page that does not scroll.
    if (!mScrollView) return;
    mPages = &mScrollView->requireComponent<engine::ScrollViewComponent>("ScrollView must have a ScrollViewComponent");
    // Connected once here and kept when the page leaves the scene, unlike the connections made in
    // onAddedToScene.
    mPages->getScrollViewDidScrollSignal().connect<&CitySelectionComponent::onScroll>(this);
}

void CitySelectionComponent::onAddedToScene() {
    using Self = CitySelectionComponent;
    if (mPushStateButton) {
        engine::tapsOn(mPushStateButton, "Missing the TouchComponent!").connect<&Self::onCityTapped>(this);
        ENGINE_ASSERT(mPushStateButton->getComponent<PushStateButtonComponent>(),
                      "PushStateButton must have a PushStateButtonComponent");
    }
    if (mSnapButton) {
        // setUpButtonBehavior uses this component without a check of its own.
        ENGINE_ASSERT(mSnapButton->getComponent<ScrollViewSnapButtonComponent>(),
                      "SnapButton must have a ScrollViewSnapButtonComponent");
    }

    // Must be known before the look and the buttons are set up, as both depend on it. It is not
    // updated while the page stays in the scene, so a city unlocked meanwhile shows as such only
    // after the page is added again.
    mIsUnlocked = !gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelName(getCityName()).empty();
    fetchFriends();
    initializeUIElements();

    if (mPages) {
        mPages->getScrollViewStartedAnimatedScrollSignal().connect<&Self::onAnimatedScrollStarted>(this);
        // The same method serves as the handler here and as the first setup below, so the buttons
        // follow one rule in both cases.
        mPages->getScrollViewFinishedAnimatedScrollSignal().connect<&Self::setUpButtonBehavior>(this);
    }
    // The selector's jump to the current city comes after this, and is not always the view's first scroll.
    runAtNextStep([this] { setUpButtonBehavior(); });
}

void CitySelectionComponent::onRemovedFromScene() {
    using Self = CitySelectionComponent;
    mLeaderboardDelegate.reset();
    // Undoes the connection from onAddedToScene; otherwise adding the page again would connect the
    // handler a second time.
    if (mPushStateButton) engine::tapsOn(mPushStateButton).disconnect<&Self::onCityTapped>(this);
    if (mPages) {
        mPages->getScrollViewStartedAnimatedScrollSignal().disconnect<&Self::onAnimatedScrollStarted>(this);
        mPages->getScrollViewFinishedAnimatedScrollSignal().disconnect<&Self::setUpButtonBehavior>(this);
    }
}

std::string CitySelectionComponent::getCityName() const {
    const auto* const button = mPushStateButton ? mPushStateButton->getComponent<PushStateButtonComponent>() : nullptr;
    if (!button) return "";
    const auto transition =
        std::dynamic_pointer_cast<engine::LoadingTransitionStateParameters>(button->getSceneStateParameters());
    // A button that goes through a loading transition names the city in its parameters. With no
    // parameters, or others, the cast gives null and the button's own state file is the city.
    return transition ? transition->getSceneToLoadName() : button->getStateFileName();
}

int CitySelectionComponent::getCityIndex() const {
    return LevelProgressionManager::getCityMapData().getCityIndex(getCityName());
}

void CitySelectionComponent::initializeUIElements() {
    // Set for both states, so an unlocked city also hides an overlay that the scene left visible.
    engine::setShownAndTouchable(mLockOverlay, !mIsUnlocked);
    showProgressBar();
    // The progress bar above has a look for either state; what follows is for locked cities only.
    if (mIsUnlocked) return;
    if (mPushStateButton) mPushStateButton->setVisible(false);
    if (mCityImageContainer) setLockedColorOnNodeAndAllChildren(mCityImageContainer);
}

void CitySelectionComponent::showProgressBar() const {
    // These four parts are required whether or not the city is unlocked.
    ENGINE_ASSERT(mProgressBarSegment, "City must have a ProgressBarSegment");
    ENGINE_ASSERT(mProgressBarIcon, "City must have a ProgressBarIcon");
    ENGINE_ASSERT(mProgressBarSign, "City must have a ProgressBarSign");
    ENGINE_ASSERT(mProgressBarSignLabel, "City must have a ProgressBarSignLabel");

    const Look& look = mIsUnlocked ? UNLOCKED : LOCKED;
    mProgressBarSegment->requireComponent<SpriteComponent>("ProgressBarSegment must have a SpriteComponent")
        .setTexture(look.segment, SELECTOR_ATLAS);
    auto& icon = mProgressBarIcon->requireComponent<SpriteComponent>("ProgressBarIcon must have a SpriteComponent");
    icon.setTexture(look.icon, look.iconAtlas);
    // Both looks set a scale, because the lock is drawn at 0.21 of its size and the checkmark at
    // full size.
    icon.setScale(look.iconScale);
    mProgressBarSign->requireComponent<SpriteComponent>("ProgressBarSign must have a SpriteComponent")
        .setColor(look.signColor);
    mProgressBarSignLabel->requireComponent<engine::LabelComponent>("ProgressBarSignLabel must have a LabelComponent")
        .setTextColor(stage::withAlpha(look.textColor));
}

void CitySelectionComponent::setLockedColorOnNodeAndAllChildren(stage::Node* node) const {
    node->setColor(mLockedColor);
    // Goes down the whole subtree, so nested sprites and labels are tinted as well.
    for (const auto& child : node->getChildren()) setLockedColorOnNodeAndAllChildren(child);
}

void CitySelectionComponent::fetchFriends() {
    // Without a Facebook login or a city name nothing is requested, and the friend containers stay
    // as the scene set them.
    if (!globals().getAuthManager().isFBAuthenticated() || getCityName().empty()) return;
    mLeaderboardDelegate =
        engine::LeaderboardManager::RankingDelegate::create<&CitySelectionComponent::onCityLeaderboardFetched>(this);
    globals().getLeaderboardManager().getTopFacebookFriendsInLeaderboard(ALL_FRIENDS, getCityName(),
                                                                         mLeaderboardDelegate);
}

void CitySelectionComponent::onCityLeaderboardFetched(int, engine::LeaderboardManager::Ranking ranking) const {
    // The ranking is a copy, so its order can be changed freely. Shuffling makes the slots show a
    // random choice of friends instead of the same leading ones.
    engine::shuffleInPlace(ranking);
    const std::string ownId = globals().getAuthManager().getCurrentUserFBID();
    // The player may be in the ranking too and must not take up a friend's slot.
    std::erase_if(ranking, [&ownId](const auto& entry) { return entry.userId == ownId; });

    for (std::size_t i = 0; i < mFriendImageContainers.size(); ++i) {
        engine::SceneObject& slot = *mFriendImageContainers[i];
        // With three slots and five entries, one of them the player's, four remain and the first
        // three are shown. With two remaining, the third slot is hidden.
        if (i < ranking.size()) {
            slot.sendMessage(engine::PlayerImageUIComponent::MESSAGE_LOAD_PLAYER_IMAGE, ranking[i].userId);
        } else {
            slot.setVisible(false);
        }
    }
}

/// A city that is not on the journey counts as the last page.
int CitySelectionComponent::getPage() const {
    // Needs mPages. Both callers see to that: onScroll is connected only to an existing view, and
    // setUpButtonBehavior returns early without one.
    const int index = getCityIndex();
    return index == CityMapData::NOT_FOUND ? mPages->getMaxIndex() : index;
}

void CitySelectionComponent::onScroll(int page) {
    // Stores the new page and hands back the previous one in a single step, so the cases below can
    // compare the two.
    const std::optional<int> lastPage = std::exchange(mLastScrollIndex, page);
    // The first report only shows where the view stands. It sets up the buttons but does not count
    // as a move to this city.
    if (!lastPage) {
        setUpButtonBehavior();
    } else if (page != *lastPage && page == getPage()) {
        // Plays on the change alone: for page 2, the reports 1, 2, 2 trigger it once, at the first
        // 2.
        trigger(mWillSnapToThisCityTriggers);
    }
}

void CitySelectionComponent::onAnimatedScrollStarted() const {
    // Taps in mid-scroll would act on a page that is about to change; setUpButtonBehavior decides
    // again when the scroll has finished.
    setTouchable(mPushStateButton, false);
    setTouchable(mSnapButton, false);
}

void CitySelectionComponent::setUpButtonBehavior() {
    // With no view to turn or no button to turn it, the page has no side position, and the city
    // can be opened whenever it is unlocked.
    if (!mPages || !mSnapButton) {
        setTouchable(mPushStateButton, mIsUnlocked);
        return;
    }
    const bool isInMiddle = mPages->getCurrentIndex() == getPage();
    // The snap button works only at the side, where the push button is switched off, so a tap
    // cannot do both.
    setTouchable(mSnapButton, !isInMiddle);
    // The position is checked again inside the delayed call, since the view may have moved on
    // within that step.
    if (isInMiddle) {
        // Not yet: the tap that has turned the page must not open the city too.
        runAtNextStep(
            [this] { setTouchable(mPushStateButton, mIsUnlocked && mPages->getCurrentIndex() == getPage()); });
    } else {
        // For page 3, a view at 1 gives 1 < 3 and snaps to the next page; a view at 4 gives false
        // and snaps back.
        mSnapButton->getComponent<ScrollViewSnapButtonComponent>()->setShouldSnapNext(mPages->getCurrentIndex() <
                                                                                      getPage());
        setTouchable(mPushStateButton, false);
    }
}

void CitySelectionComponent::onCityTapped() const {
    // Only records which city was chosen; the change of scene is left to the
    // PushStateButtonComponent on the same button.
    gameGlobals().getLevelProgressionManager().setCurrentCityName(getCityName());
}

}  // namespace game
