#pragma once

#include <string>
#include <vector>

#include "engine/globals/assetManager/PatcherToc.h"
#include "engine/messages/SignalDispatcher.h"

namespace engine {

/// Downloads the files in which the patch server's content differs from the device's. They wait in a folder of their
/// own, with a partial table from which an interrupted patch carries on, until they are applied.
class Patcher : public virtual Liveness {
public:
    /// The items in the new table, those still queued, and whether the last download succeeded.
    using ProgressSignal = SignalDispatcher<unsigned, unsigned, bool>;

    /// Both lie in the writable directory.
    static constexpr char DOWNLOAD_FOLDER[] = "patcher_tmp/";
    static constexpr char PARTIAL_TOC[] = "patcher_tmp/patcher.toc";

    /// False when a patch is running already.
    bool patch(const std::string& address);

    /// Moves the downloads into use. After a failure they are all still there, so it can be tried again.
    static bool applyDownloads();
    /// Deletes patches that an update of the application has made obsolete; true when there were any.
    static bool purgePatchedContentIfNeeded();
    static void purgePatchedAndPartialContent();

    const ProgressSignal& getProgressSignal() const { return mProgressSignal; }
    /// Carries true when the patch succeeded and brought new content.
    const SignalDispatcher<bool>& getCompleteSignal() const { return mCompleteSignal; }

private:
    static void pruneDeprecatedPatcherContent(const PatcherToc& next);
    static bool checkAndHandleTOCAndPatchVersions(const PatcherToc& remote);

    void onRemotePatcherTocLoaded(bool succeeded, const PatcherToc& remote);
    void queueChangedItems(const PatcherToc& local);
    void fetchNextItem();
    void requestItem(PatcherToc::Item item);
    void onItemAnswered(const PatcherToc::Item& item, const stage::HttpResponse& response);
    void patchingCompleted(bool succeeded, bool hasNewContent);

    std::string mAddress;
    PatcherToc mRemoteToc;
    PatcherToc mNewToc;                    ///< What the device will hold once the downloads so far are applied.
    std::vector<PatcherToc::Item> mQueue;  ///< Taken from its end.
    int mActiveRequests = 0;
    bool mHasGivenUpOnAnItem = false;
    bool mIsInProgress = false;
    ProgressSignal mProgressSignal;
    SignalDispatcher<bool> mCompleteSignal;
};

}  // namespace engine
