/*
 * Runs a friend selector: it fetches two friend lists, draws a random choice into a grid of toggle
 * cells, tracks the ticks and sends a request to the ticked friends. Changes of the lists pass
 * through onFriendListsChanged and refreshGrid to buildGrid, which is posted to the UI thread and
 * reuses cells. The ticked and unticked ids live outside the cells, so that a rebuild can restore
 * them. After a successful send the asked friends leave the lists, and the player sees a note, or
 * a closing dialog if nobody is left.
 */
#include "engine/components/ui/mfs/MFSComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/components/layout/GridLayoutComponent.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/NetworkButtonComponent.h"
#include "engine/components/ui/TextBoxComponent.h"
#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/components/ui/mfs/MFSCellComponent.h"
#include "engine/components/ui/mfs/MFSStateParameters.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/requests/RequestInboxUtilities.h"

namespace engine {
namespace {

/// Facebook takes no more recipients in one request.
constexpr std::size_t MAX_SHOWN_FRIENDS = 50;
/// Of the friends that a word of what was sent names; the others are counted.
constexpr std::size_t MAX_NAMED_RECIPIENTS = 3;
constexpr char SENT_MESSAGE_OBJECT[] = "Message";
constexpr char FRIENDS_SYMBOL[] = "[friends]";
constexpr char MESSAGE_SYMBOL[] = "[message]";
constexpr char COUNT_SYMBOL[] = "[count]";

// A key registered in registerValues must also be listed in onRemovedFromScene, because its
// callback captures the component.
constexpr char SELECTED_COUNT_KEY[] = "MFSComponent::getNumberOfCellsSelected";
constexpr char SURFACED_EVENT_KEY[] = "MFSComponent::getSurfacedEventName";
constexpr char CLOSE_STATE_KEY[] = "MFSComponent::getCloseState";

TouchComponent& touchOf(const SceneObject& button) {
    return button.requireComponent<TouchComponent>("mSendButton should have a TouchComponent");
}

bool contains(const RequestManager::Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

/// Whether the list held the friend.
bool removeFirst(std::vector<FriendManager::FacebookFriendUserData>& friends, const std::string& id) {
    const auto found = std::ranges::find(friends, id, &FriendManager::FacebookFriendUserData::id);
    if (found == friends.end()) return false;
    friends.erase(found);
    return true;
}

// Searches depth first, also beneath nodes that are not scene objects, and gives null if no label
// is found under the name.
LabelComponent* findLabel(const stage::Node& node, std::string_view name) {
    for (stage::Node* const child : node.getChildren()) {
        auto* const object = dynamic_cast<SceneObject*>(child);
        if (object && object->getName() == name) return object->getComponent<LabelComponent>();
        if (LabelComponent* const found = findLabel(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(MFSComponent);

void MFSComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&MFSComponent::mScrollView>("ScrollView");
    registerMember<&MFSComponent::mSearchTextBox>("SearchTextBox");
    registerMember<&MFSComponent::mSendButton>("SendButton");
    registerMember<&MFSComponent::mSelectAllButton>("SelectAllButton");
    registerMember<&MFSComponent::mHeaderContainer>("HeaderContainer");
    registerMember<&MFSComponent::mNote>("Note");
    registerMember<&MFSComponent::mNotConnectedText>("NotConnectedText");
    registerMember<&MFSComponent::mNobodyToAskText>("NobodyToAskText");
    registerMember<&MFSComponent::mSentNote>("SentNote");
    registerMember<&MFSComponent::mSentText>("SentText");
    registerMember<&MFSComponent::mOtherFriendsText>("OtherFriendsText");
    registerMember<&MFSComponent::mListSeparator>("ListSeparator");
    registerMember<&MFSComponent::mLastListSeparator>("LastListSeparator");
}

void MFSComponent::onInitialize() {
    using FriendsDelegate = FriendManager::FriendsDelegate;
    // The delegates must exist before onAddedToScene, which starts the fetches with them.
    mSendDelegate = RequestManager::SendDelegate::create<&MFSComponent::onSendRequestFinished>(this);
    mAppFriendsDelegate = FriendsDelegate::create<&MFSComponent::onFetchedAppUsingFacebookFriends>(this);
    mInvitableFriendsDelegate = FriendsDelegate::create<&MFSComponent::onFetchedInvitableFacebookFriends>(this);
}

void MFSComponent::onAddedToScene() {
    // The opener's request, header path and result callback all come from here. The steps below
    // and the callbacks read mParameters, so it is set first.
    mParameters = getOwner()->getSceneState()->getSceneStateParameters<MFSStateParameters>();
    ENGINE_ASSERT(mScrollView, "Must have Scroll View");
    ENGINE_ASSERT(mParameters, "No Scene Params exist.");
    ENGINE_ASSERT(mHeaderContainer, "Header Container must exist");
    ENGINE_ASSERT(mSearchTextBox && mSendButton && mSelectAllButton, "Search box, send and select-all must exist");

    // The header is made once; entering the scene again must not add a second one.
    if (!mHeader) {
        mHeader = globals().getSceneFactory().createSceneObject(mParameters->getHeaderPath());
        mHeaderContainer->addChild(mHeader);
    }
    connectSignals();
    registerValues();
    refreshFriendList();
    // The signal tells only of changes, so the present status is asked for here.
    onUpdateNetworkStatus(globals().getDeviceInfoManager().isOnline());
    refreshNote();
}

void MFSComponent::onRemovedFromScene() {
    disconnectSignals();
    // Null if the component never got as far as registerValues.
    if (!mValues) return;
    for (const char* const key : {SELECTED_COUNT_KEY, SURFACED_EVENT_KEY, CLOSE_STATE_KEY})
        mValues->unregisterValue(key);
}

void MFSComponent::connectSignals() {
    mSearchTextBox->getTextChangedSignal().connect<&MFSComponent::onSearchTextBoxChanged>(this);
    mSelectAllButton->getToggledSignal().connect<&MFSComponent::onSelectAllButtonToggled>(this);
    touchOf(*mSendButton).getTappedSignal().connect<&MFSComponent::onSendButtonTapped>(this);
    const FriendManager& friends = globals().getFriendManager();
    friends.getFriendListPermissionGrantedSignal().connect<&MFSComponent::onFriendListPermissionGranted>(this);
    const BaseDeviceInfoManager& device = globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().connect<&MFSComponent::onUpdateNetworkStatus>(this);
}

// Mirrors connectSignals. A connection added there must be dropped here too, or entering the scene
// again would connect it twice.
void MFSComponent::disconnectSignals() {
    mSearchTextBox->getTextChangedSignal().disconnect<&MFSComponent::onSearchTextBoxChanged>(this);
    mSelectAllButton->getToggledSignal().disconnect<&MFSComponent::onSelectAllButtonToggled>(this);
    touchOf(*mSendButton).getTappedSignal().disconnect<&MFSComponent::onSendButtonTapped>(this);
    const FriendManager& friends = globals().getFriendManager();
    friends.getFriendListPermissionGrantedSignal().disconnect<&MFSComponent::onFriendListPermissionGranted>(this);
    const BaseDeviceInfoManager& device = globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().disconnect<&MFSComponent::onUpdateNetworkStatus>(this);
}

void MFSComponent::registerValues() {
    mValues = &requireRootComponent<ValueRegistryComponent>("The selector's root must have a ValueRegistryComponent");
    mValues->registerValue<int>(SELECTED_COUNT_KEY, [this] { return getNumberOfCellsSelected(); });
    mValues->registerValue<std::string>(SURFACED_EVENT_KEY, [this] { return mParameters->getSurfacedEventName(); });
    mValues->registerValue<std::string>(CLOSE_STATE_KEY, [this] { return getCloseState(); });
}

// The two lists are fetched separately, and each answer rebuilds the grid with what is known by
// then.
void MFSComponent::refreshFriendList() {
    globals().getFriendManager().fetchAppUsingFacebookFriends(mAppFriendsDelegate);
    globals().getFriendManager().fetchInvitableFacebookFriends(mInvitableFriendsDelegate);
}

void MFSComponent::onFetchedAppUsingFacebookFriends(bool, const FriendManager::Friends& friends) {
    mAppFriends = withoutExcluded(friends);
    onFriendListsChanged();
}

void MFSComponent::onFetchedInvitableFacebookFriends(bool, const FriendManager::Friends& friends) {
    mInvitableFriends = withoutExcluded(friends);
    onFriendListsChanged();
}

MFSComponent::FriendList MFSComponent::withoutExcluded(const FriendManager::Friends& friends) const {
    FriendList list;
    for (const auto& [id, user] : friends) {
        if (!contains(mParameters->getRequestArgs().excludedIds, id)) list.push_back(user);
    }
    return list;
}

void MFSComponent::onFriendListsChanged() {
    // Tells lists that came back empty, or were used up, from lists not yet fetched. If the first
    // answer is empty this is true until the second brings friends.
    mHasNoFriendsLeft = mAppFriends.empty() && mInvitableFriends.empty();
    refreshGrid(true);
}

void MFSComponent::refreshGrid(bool defaultSelected) {
    // Empty lists are fetched again only while they are not known to be final. Without the flag,
    // an empty answer would lead to a fetch, that to another empty answer, and so on without end.
    if (mAppFriends.empty() && mInvitableFriends.empty() && !mHasNoFriendsLeft) {
        refreshFriendList();
    } else {
        UIUtilities::runOnUiThread(this, [this, defaultSelected] { buildGrid(defaultSelected); });
    }
}

GridLayoutComponent& MFSComponent::getGrid() const {
    const auto* const content = dynamic_cast<SceneObject*>(mScrollView->getScrollView()->getContainer());
    auto* const grid = content ? content->getComponent<GridLayoutComponent>() : nullptr;
    ENGINE_ASSERT(grid, "Scroll View Content must have GridLayoutComponent");
    return *grid;
}

void MFSComponent::buildGrid(bool defaultSelected) {
    // This runs posted, so the selector may have left the scene since.
    if (!getOwner()->isInScene()) return;

    // The selection starts empty and is refilled by onCellToggled as the toggles are set below. A
    // ticked friend who is not drawn again thus drops out, and nobody invisible is sent a request.
    const std::set<std::string> formerSelection = std::exchange(mSelectedIds, {});
    const FriendList chosen = chooseFriends();
    // Set before the toggles, because each of them makes refreshSelectAllButton compare against
    // this count.
    mNumberOfShownCells = chosen.size();
    while (mCells.size() < chosen.size()) addCell();

    // Surplus cells are kept but disabled: with 12 cells and 8 friends, cells 0 to 7 are enabled
    // and 8 to 11 become empty places. This precedes the toggles, since enabling a cell makes both
    // of its views tappable.
    for (std::size_t index = 0; index < mCells.size(); ++index) mCells[index]->setEnabled(index < chosen.size());
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        const std::string& id = chosen[index].id;
        // The id must be in the cell before its toggle is set, because onCellToggled reads it from
        // there.
        mCells[index]->setFriendData(chosen[index]);
        // A friend ticked before the rebuild stays ticked. Others are ticked only if that is the
        // default and the player has not unticked them.
        mCells[index]->getToggle().setToggledOn(formerSelection.contains(id) ||
                                                (defaultSelected && !mUntickedIds.contains(id)));
    }
    refreshSelectAllButton();
    fitScrollView();
    refreshSendButton();
    refreshNote();
}

void MFSComponent::refreshNote() {
    if (!mNote) return;
    // Without the login the friend lists never arrive.
    const bool isConnected = globals().getAuthManager().isFBAuthenticated();
    // The count of shown cells holds the note back until the rebuild has cleared the last friends
    // from the grid.
    mNote->setVisible(!isConnected || (mHasNoFriendsLeft && mNumberOfShownCells == 0));
    mNote->requireComponent<LabelComponent>("The note must have a LabelComponent")
        .setString(isConnected ? mNobodyToAskText : mNotConnectedText, true);
}

MFSComponent::FriendList MFSComponent::chooseFriends() const {
    const int places = getGrid().getNumberOfRows() * getGrid().getNumberOfColumns();
    // The percentage is used as a fraction and the product is cut to a whole number. With 6 rows,
    // 5 columns and 0.25, 30 places give 7.5, so 7 for app friends and 23 for invitable ones.
    // Places that app friends cannot fill are not passed on.
    const auto appPlaces = static_cast<int>(mParameters->getAppFriendsPercentage() * static_cast<float>(places));

    FriendList chosen;
    drawFriends(mAppFriends, appPlaces, chosen);
    drawFriends(mInvitableFriends, places - appPlaces, chosen);
    // Cuts from the end, so invitable friends are dropped before app friends. A shorter list keeps
    // its length.
    chosen.resize(std::min(chosen.size(), MAX_SHOWN_FRIENDS));
    return chosen;
}

// Draws at random without repeats. The pool is a copy, so the member lists stay whole, and every
// drawn friend leaves it whether or not he passes the search, which guarantees an end. A count of
// zero or less draws nobody.
void MFSComponent::drawFriends(FriendList pool, int count, FriendList& chosen) const {
    while (count > 0 && !pool.empty()) {
        // lrand48 is never negative, so the remainder is a valid index: 13 in a pool of 5 gives 3.
        const auto drawn = pool.begin() + lrand48() % std::ssize(pool);
        if (searchTextBoxFilter(*drawn)) {
            chosen.push_back(std::move(*drawn));
            --count;
        }
        pool.erase(drawn);
    }
}

bool MFSComponent::searchTextBoxFilter(const Friend& user) const {
    const std::string text = mSearchTextBox->getText();
    // Compares only as many characters as were typed, from the start of the name and ignoring
    // case: "an" finds "Andrew" but not "Hannah". An empty box lets everyone through.
    return StringUtilities::compareIgnoreCase(user.name, text, 0, text.size()) == 0;
}

void MFSComponent::addCell() {
    SceneObject* const object = globals().getSceneFactory().createSceneObject(MFS_CELL_PATH);
    auto& cell = object->requireComponent<MFSCellComponent>("Cell Component must exist");
    cell.getToggle().getToggledSignal().connect<&MFSComponent::onCellToggled>(this);

    // The cell's index in mCells fixes its place, filling row by row: with 4 columns, index 9 goes
    // to column 1 of row 2.
    const auto index = static_cast<int>(mCells.size());
    const int columns = getGrid().getNumberOfColumns();
    getGrid().addObjectAtLocation(object, index % columns, index / columns);
    mCells.push_back(&cell);
}

// The grid's cell height is negative, so that its rows run down from the top of the content.
void MFSComponent::fitScrollView() {
    GridLayoutComponent& grid = getGrid();
    // An empty grid is measured as one cell, so the content never shrinks to nothing.
    const int cells = std::max(static_cast<int>(mNumberOfShownCells), 1);
    const int columns = std::min(cells, grid.getNumberOfColumns());
    // Rounds up to whole rows: 10 cells in 4 columns give 9 / 4 + 1 = 3, while 8 cells give 7 / 4
    // + 1 = 2.
    const int rows = (cells - 1) / grid.getNumberOfColumns() + 1;
    const stage::Size size{static_cast<float>(columns) * std::abs(grid.getCellWidth()),
                           static_cast<float>(rows) * std::abs(grid.getCellHeight())};

    mScrollView->getScrollView()->setContentSize(size);
    // The first row starts from the top edge of the content, so the offset must follow each change
    // of height.
    grid.setOffset(0.0f, size.height);
    mScrollView->getScrollView()->setContentOffset({0.0f, -size.height}, false);
}

void MFSComponent::onCellToggled(bool on, ToggleButtonComponent* toggle) {
    // The toggle and the cell component must sit on the same object.
    const std::string& id = toggle->getOwner()->getComponent<MFSCellComponent>()->getFbid();
    // A rebuild sets each toggle as these sets say, so that what it sets here changes neither.
    if (on) {
        mSelectedIds.insert(id);
        mUntickedIds.erase(id);
    } else {
        mSelectedIds.erase(id);
        mUntickedIds.insert(id);
    }
    // While all cells are being set, the select-all button must not be recomputed from a
    // half-finished selection. That would also clear the flag in the middle of the loop.
    if (!mIsSettingToggles) refreshSelectAllButton();
    refreshSendButton();
}

void MFSComponent::onSelectAllButtonToggled(bool on, ToggleButtonComponent*) {
    // refreshSelectAllButton also fires this signal. Without the guard, unticking one of 10 cells
    // would switch select-all off, and that would untick the other 9.
    if (std::exchange(mIsSettingToggles, true)) return;
    // Each toggle goes through onCellToggled, which keeps the id sets and the send button up to
    // date.
    for (std::size_t index = 0; index < mNumberOfShownCells; ++index) mCells[index]->getToggle().setToggledOn(on);
    mIsSettingToggles = false;
}

void MFSComponent::refreshSelectAllButton() {
    mIsSettingToggles = true;
    // The sizes can be compared because buildGrid leaves only ids of shown cells in the selection.
    // With no cells, 0 equals 0 and the button is on.
    mSelectAllButton->setToggledOn(mSelectedIds.size() == mNumberOfShownCells);
    mIsSettingToggles = false;
}

void MFSComponent::onUpdateNetworkStatus(bool isOnline) {
    mIsOnline = isOnline;
    refreshSendButton();
}

void MFSComponent::refreshSendButton() {
    // A send in progress is not considered here; onSendButtonTapped turns such taps away itself.
    const bool canSend = mIsOnline && !mSelectedIds.empty();
    touchOf(*mSendButton).setEnabled(canSend);
    mSendButton->requireComponent<NetworkButtonComponent>("mSendButton should have a NetworkButtonComponent")
        .setEnabled(canSend);
}

void MFSComponent::onSendButtonTapped() {
    // mIsSending stays set until onSendRequestFinished, so that a second tap cannot ask the same
    // friends twice.
    if (!mIsOnline || mIsSending) return;
    mIsSending = true;
    // A copy, so that the ticked ids are not added to the opener's arguments and each send starts
    // from the same ones.
    RequestManager::requestArgs args = mParameters->getRequestArgs();
    args.type = game::RequestInboxUtilities::getRequestTypeForStringIdentifier(mParameters->getRequestID());
    args.friendIds.insert(args.friendIds.end(), mSelectedIds.begin(), mSelectedIds.end());
    globals().getRequestManager().sendFBRequest(std::move(args), mSendDelegate);
}

void MFSComponent::onSendRequestFinished(const RequestManager::requestArgs& args, int code) {
    // Cleared for every result, so that a failed send can be tried again.
    mIsSending = false;
    // Before the opener hears of it, since it may close the selector, which reports this.
    if (code == RESULT_SUCCESS && !args.friendIds.empty()) mCloseState = tracking::CLOSE;
    // The opener hears of failures too, whereas everything below is for a success.
    invokeIfWanted(mParameters->getResultCallback(), args, code);
    if (code != RESULT_SUCCESS) return;

    // The names are looked up in the friend lists, so this must come before the friends are
    // removed from them.
    noteAskedFriends(args.friendIds);
    for (const std::string& id : args.friendIds) {
        if (!removeFirst(mAppFriends, id)) removeFirst(mInvitableFriends, id);
    }
    onFriendListsChanged();
    refreshSendButton();
    if (args.friendIds.empty()) return;
    // With friends left the selector stays open for another send and shows the word in a note.
    // Otherwise it closes and a dialog carries the word.
    if (mHasNoFriendsLeft) {
        closeWithWord(describeSend(args.type));
    } else {
        showSentNote(describeSend(args.type));
    }
}

// Names are added to those of earlier sends, so the word covers everyone asked so far. An id found
// in neither list adds no name.
void MFSComponent::noteAskedFriends(const RequestManager::Ids& ids) {
    for (const std::string& id : ids) {
        for (const FriendList* const list : {&mAppFriends, &mInvitableFriends}) {
            const auto found = std::ranges::find(*list, id, &Friend::id);
            if (found == list->end()) continue;
            mAskedNames.push_back(StringUtilities::stringBeforeWhitespace(found->name));
            break;
        }
    }
}

std::string MFSComponent::describeAskedFriends() const {
    // Sorting and cutting work on a copy, since mAskedNames must stay complete for the next send.
    std::vector<std::string> names = mAskedNames;
    std::ranges::sort(names);
    if (names.size() > MAX_NAMED_RECIPIENTS) {
        // One named place is given up for the count. Three names are all shown; of five, two stay
        // and 5 - 2 = 3 are counted. The count is therefore at least 2.
        const std::size_t others = names.size() - (MAX_NAMED_RECIPIENTS - 1);
        names.resize(MAX_NAMED_RECIPIENTS - 1);
        names.push_back(StringUtilities::replaceSymbol(mOtherFriendsText, COUNT_SYMBOL, std::to_string(others)));
    }
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The last separator stands only before the final entry: three entries take one ordinary
        // separator and then the last one, two take just the last one, and a single entry takes
        // none.
        if (index > 0) text += index + 1 == names.size() ? mLastListSeparator : mListSeparator;
        text += names[index];
    }
    return text;
}

std::string MFSComponent::describeSend(RequestManager::Type type) const {
    // The names come last, so that a friend who calls himself by a symbol is shown as he is.
    const std::string message = game::RequestInboxUtilities::getFacebookMessageTextForRequestType(type);
    return StringUtilities::replaceSymbol(StringUtilities::replaceSymbol(mSentText, MESSAGE_SYMBOL, message),
                                          FRIENDS_SYMBOL, describeAskedFriends());
}

void MFSComponent::showSentNote(const std::string& word) {
    if (!mSentNote) return;
    mHeaderContainer->setVisible(false);
    mSentNote->setVisible(true);
    mSentNote->requireComponent<LabelComponent>("The sent note must have a LabelComponent").setString(word, true);
}

void MFSComponent::closeWithWord(const std::string& word) {
    // popState removes whichever state is on top, and the opener's callback may already have
    // closed the selector or opened something over it.
    if (!UIUtilities::isSceneObjectInCurrentState(getOwner())) return;
    // Popped before the push, so that the dialog takes the selector's place instead of lying on
    // top of it.
    globals().getStateManager().popState();
    const std::shared_ptr<SceneState> dialog = pushSceneState(REQUEST_SENT_DIALOG);
    // A dialog without such a label is still shown, with its own text.
    if (LabelComponent* const message = findLabel(*dialog->getRoot(), SENT_MESSAGE_OBJECT)) {
        message->setString(word, true);
    }
}

}  // namespace engine
