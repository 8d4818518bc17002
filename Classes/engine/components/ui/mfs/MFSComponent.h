#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/requestManager/RequestManager.h"

namespace engine {

class GridLayoutComponent;
class MFSCellComponent;
class ScrollViewComponent;
class TextBoxComponent;
class ToggleButtonComponent;
class ValueRegistryComponent;

/// The multi-friend selector: a searchable grid of friends, to whom one tap sends the request that the state's
/// `MFSStateParameters` describe. An empty grid says why it is empty. A send says what went to whom: in the header's
/// place while friends are left to ask, and in a notice that takes the selector's place once nobody is.
class MFSComponent : public SceneComponent {
public:
    using Friend = FriendManager::FacebookFriendUserData;

    static constexpr char MFS_CELL_PATH[] = "objects/UI/requests/mfsCell";
    static constexpr char REQUEST_SENT_DIALOG[] = "states/UI/requests/requestSentDialog";

    void refreshFriendList();
    /// Draws friends afresh, in the next frame. Those who were selected stay so, and so do those whom the player
    /// unticked; `defaultSelected` decides for the others.
    void refreshGrid(bool defaultSelected);
    void refreshSendButton();
    /// Whether the friend's name begins with the search text, in any case.
    bool searchTextBoxFilter(const Friend& user) const;

    int getNumberOfCellsSelected() const { return static_cast<int>(mSelectedIds.size()); }
    /// For analytics: whether anything has been sent.
    std::string getCloseState() const { return mCloseState; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    using FriendList = std::vector<Friend>;

    void connectSignals();
    void disconnectSignals();
    void registerValues();

    void onFriendListPermissionGranted() { refreshFriendList(); }
    void onFetchedAppUsingFacebookFriends(bool success, const FriendManager::Friends& friends);
    void onFetchedInvitableFacebookFriends(bool success, const FriendManager::Friends& friends);
    FriendList withoutExcluded(const FriendManager::Friends& friends) const;
    void onFriendListsChanged();

    GridLayoutComponent& getGrid() const;
    void buildGrid(bool defaultSelected);
    FriendList chooseFriends() const;
    void drawFriends(FriendList pool, int count, FriendList& chosen) const;
    void addCell();
    void fitScrollView();

    void onSearchTextBoxChanged() { refreshGrid(true); }
    void onCellToggled(bool on, ToggleButtonComponent* toggle);
    void onSelectAllButtonToggled(bool on, ToggleButtonComponent*);
    void refreshSelectAllButton();

    void refreshNote();

    void onUpdateNetworkStatus(bool isOnline);
    void onSendButtonTapped();
    void onSendRequestFinished(const RequestManager::requestArgs& args, int code);
    /// Keeps the first names of the friends whom a send reached, before they leave the lists.
    void noteAskedFriends(const RequestManager::Ids& ids);
    /// "Ada, Bo and Cy": every friend asked since the selector opened, by first name in order.
    std::string describeAskedFriends() const;
    std::string describeSend(RequestManager::Type type) const;
    void showSentNote(const std::string& word);
    void closeWithWord(const std::string& word);

    ScrollViewComponent* mScrollView = nullptr;
    TextBoxComponent* mSearchTextBox = nullptr;
    SceneObject* mSendButton = nullptr;
    ToggleButtonComponent* mSelectAllButton = nullptr;
    SceneObject* mHeaderContainer = nullptr;
    SceneObject* mNote = nullptr;  ///< A label over the grid that says why it is empty for good.
    std::string mNotConnectedText;
    std::string mNobodyToAskText;
    SceneObject* mSentNote = nullptr;  ///< A label that takes the header's place after a send that leaves friends.
    std::string mSentText;             ///< With the symbols for the friends and the request's message.
    std::string mOtherFriendsText;     ///< With the symbol for their count.
    std::string mListSeparator;
    std::string mLastListSeparator;

    std::shared_ptr<MFSStateParameters> mParameters;
    WeakPtr<SceneObject> mHeader;
    WeakPtr<ValueRegistryComponent> mValues;
    std::string mCloseState = tracking::CLOSE_WITHOUT_SENDING;
    bool mIsOnline = true;

    FriendList mAppFriends;
    FriendList mInvitableFriends;
    bool mHasNoFriendsLeft = false;        ///< Tells empty lists from lists that have not arrived.
    std::vector<std::string> mAskedNames;  ///< By the sends since the selector opened, so that its word names them all.

    std::vector<MFSCellComponent*> mCells;  ///< Row by row; the shown ones come first.
    std::size_t mNumberOfShownCells = 0;
    std::set<std::string> mSelectedIds;
    std::set<std::string> mUntickedIds;  ///< By the player, since the selector opened; shown or not.
    bool mIsSettingToggles = false;      ///< The cells and the select-all button move each other, but not back again.

    std::shared_ptr<RequestManager::SendDelegate> mSendDelegate;
    bool mIsSending = false;  ///< From a tap on Send until its answer, so that a second tap asks nobody twice.
    std::shared_ptr<FriendManager::FriendsDelegate> mAppFriendsDelegate;
    std::shared_ptr<FriendManager::FriendsDelegate> mInvitableFriendsDelegate;
};

}  // namespace engine
