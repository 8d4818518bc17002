/*
 * Checks a badge that answers each state of the saved game by playing a list of triggers. Each
 * list calls Show with its own number: 0 succeeded, 1 failed, 2 online, 3 syncing, 4 offline, and
 * a recorder keeps the numbers in order. The states come either straight from the test or from
 * real saves and connection changes.
 */
#include "engine/components/messages/triggers/SyncStateTriggerComponent.h"
#include "services/SavedGameTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Fault;
using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BlobStorageManager::SyncState;

/// A badge that plays a list of messages for each state of the saved game.
class SyncStateTriggerTest : public support::SavedGameTest {
protected:
    /// Each list announces its state; that of syncing then takes a second.
    void show(const std::string& progressionOnly) {
        bootSynced();
        pushScene(R"json({"children": {"Badge": {"components": {"SyncStateTriggerComponent": {
            "SyncSucceedTriggers": ["Show(0)"], "SyncFailTriggers": ["Show(1)"], "OnlineStateTriggers": ["Show(2)"],
            "SyncStateTriggers": ["Show(3)", "Wait(1.0)"], "OfflineStateTriggers": ["Show(4)"],
            "ProgressionSyncsOnly": )json" +
                  progressionOnly + "}}}}}");
        badge = get<SceneObject>("Badge").getComponent<SyncStateTriggerComponent>();
        // The recorder needs the badge's owner, which exists only once the scene is pushed; hence
        // the optional.
        shown.emplace(*badge->getOwner(), "Show");
    }

    SyncStateTriggerComponent* badge = nullptr;
    std::optional<Recorder<int>> shown;
};

TEST_F(SyncStateTriggerTest, ListsPlayOneAtATimeAndAStateWaitsOnlyOnce) {
    show("false");
    // The first Syncing plays at once and holds the badge for a second. Synced, Syncing and
    // Offline then wait in line, while the second Synced adds nothing because one is waiting
    // already. So 3 plays at 0 s, 0 and 3 at 1 s, and 4 at 2 s.
    for (const auto state : {Syncing, Synced, Syncing, Synced, Offline}) badge->onSyncStateChange(state);
    EXPECT_THAT(shown->calls(), ElementsAre(3));
    stepSeconds(2.2f);
    EXPECT_THAT(shown->calls(), ElementsAre(3, 0, 3, 4));
}

TEST_F(SyncStateTriggerTest, NeitherBeingDisabledNorLeavingInAPauseJamsIt) {
    show("false");
    badge->setEnabled(false);
    // Arrives while the badge is disabled and must leave no trace: no 1 is recorded, even after
    // enabling.
    badge->onSyncStateChange(SyncFailed);
    badge->setEnabled(true);
    badge->onSyncStateChange(Syncing);
    badge->onSyncStateChange(Online);

    // Keeps the badge alive between leaving its parent and joining it again.
    const stage::Ref<SceneObject> owner(badge->getOwner());
    stage::Node* const parent = owner->getParent();
    owner->removeFromParent();
    parent->addChild(owner);
    stepSeconds(1.2f);
    EXPECT_THAT(shown->calls(), ElementsAre(3, 0));
}

TEST_F(SyncStateTriggerTest, AProgressionBadgeShowsOnlyProgressAndRemembersWhatIsOwed) {
    show("true");
    save();
    stepSeconds(1.2f);
    // Forgets what the first plain save showed; the second one must show nothing.
    shown->clear();
    save();
    EXPECT_THAT(shown->calls(), IsEmpty());

    server.fail(SAVE, Fault::Error);
    blob().saveBlob({}, true);
    stepSeconds(1.2f);
    setOnline(false);
    settle();
    // The manager reports nothing pending here, so the last 1 below cannot rest on this flag.
    EXPECT_FALSE(blob().isProgressionSyncPending());
    setOnline(true);
    settle();
    // 3 and 1 come from the failed progression save, 4 from going offline, and the last 1 follows
    // the return of the connection.
    EXPECT_THAT(shown->calls(), ElementsAre(3, 1, 4, 1));
}

}  // namespace
}  // namespace engine
