#include "engine/globals/assetManager/Patcher.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/http/HttpClient.h"

namespace engine {
namespace {

using Item = PatcherToc::Item;
using Checksums = std::unordered_map<std::string, std::string>;  ///< By path.

constexpr int MAX_FETCH_ATTEMPTS = 4;
constexpr int MAX_ACTIVE_REQUESTS = 3;

PatcherToc packagedToc() {
    PatcherToc toc;
    toc.loadFromBundledAssets();
    return toc;
}

/// The table of the content in use: that of the applied patch, or else the package's.
PatcherToc currentToc() {
    PatcherToc toc;
    toc.loadFromFile(PatcherToc::FILENAME);
    return toc;
}

/// Empty when the writable directory has no such file.
PatcherToc writableToc(const std::string& name) {
    PatcherToc toc;
    if (FileUtilities::doesWritablePathExist(name)) toc.loadFromFile(name);
    return toc;
}

bool saveAsPartialToc(const PatcherToc& toc) {
    return toc.saveToFile(FileUtilities::getWritablePathForFilename(Patcher::PARTIAL_TOC));
}

Checksums checksumsOf(const PatcherToc& toc) {
    Checksums checksums;
    for (const Item& item : toc.getItems()) checksums[item.path] = item.checksum;
    return checksums;
}

bool isMissingFrom(const Checksums& checksums, const Item& item) {
    return valueOr(checksums, item.path) != item.checksum;
}

bool hasItemsMissingFrom(const PatcherToc& toc, const PatcherToc& other) {
    return std::ranges::any_of(toc.getItems(), std::bind_front(isMissingFrom, checksumsOf(other)));
}

void deleteWritableCopies(const PatcherToc& toc) {
    for (const Item& item : toc.getItems()) FileUtilities::deleteWritableFile(item.path);
}

/// Also true for a file that needed no download.
bool copyDownloadIntoUse(const std::string& path) {
    const std::string download = Patcher::DOWNLOAD_FOLDER + path;
    if (!FileUtilities::doesWritablePathExist(download)) return true;
    std::ifstream file(FileUtilities::getWritablePathForFilename(download), std::ios::binary);
    return FileUtilities::saveStreamToWritableFile(path, file);
}

}  // namespace

// Downloading

bool Patcher::patch(const std::string& address) {
    if (mIsInProgress) return false;
    mIsInProgress = true;
    mAddress = address;
    mRemoteToc.loadFromUrl(StringUtilities::buildUrl({address, PatcherToc::FILENAME}),
                           std::bind_front(&Patcher::onRemotePatcherTocLoaded, this));
    return true;
}

void Patcher::onRemotePatcherTocLoaded(bool succeeded, const PatcherToc& remote) {
    if (!succeeded || !checkAndHandleTOCAndPatchVersions(remote)) {
        patchingCompleted(false, false);
        return;
    }
    const std::string partialPatchTocFilename = FileUtilities::getWritablePathForFilename(PARTIAL_TOC);
    ENGINE_ASSERT(FileUtilities::doesFileExist(partialPatchTocFilename), "Attempted to patch with no partial TOC!");
    mNewToc = writableToc(PARTIAL_TOC);

    const PatcherToc local = currentToc();
    queueChangedItems(local);
    if (mQueue.empty()) {
        // An earlier run may have downloaded everything, and ended before it could save that there is new content.
        patchingCompleted(true, hasItemsMissingFrom(remote, local));
    } else {
        fetchNextItem();
    }
}

bool Patcher::checkAndHandleTOCAndPatchVersions(const PatcherToc& remote) {
    const std::int32_t packagedTimestamp = packagedToc().getTimestamp();
    const char* const start = FileUtilities::doesWritablePathExist(PARTIAL_TOC) ? PARTIAL_TOC : PatcherToc::FILENAME;
    if (FileUtilities::doesWritablePathExist(start) && writableToc(start).getTimestamp() < packagedTimestamp) {
        purgePatchedAndPartialContent();
    }
    if (remote.getTimestamp() < packagedTimestamp) return false;
    return FileUtilities::doesWritablePathExist(PARTIAL_TOC) || saveAsPartialToc(currentToc());
}

void Patcher::queueChangedItems(const PatcherToc& local) {
    Checksums onDevice = checksumsOf(mNewToc);
    onDevice.merge(checksumsOf(local));
    std::ranges::copy_if(mRemoteToc.getItems(), std::back_inserter(mQueue),
                         [&onDevice](const Item& item) { return isMissingFrom(onDevice, item); });
}

void Patcher::fetchNextItem() {
    while (!mQueue.empty() && mActiveRequests < MAX_ACTIVE_REQUESTS) {
        Item item = std::move(mQueue.back());
        mQueue.pop_back();
        if (item.fetchAttempts < MAX_FETCH_ATTEMPTS) {
            requestItem(std::move(item));
        } else {
            LOG(Error) << "[Patcher] already attempted to fetch " << item.path << " " << item.fetchAttempts
                       << "times, giving up";
            mHasGivenUpOnAnItem = true;
        }
    }
    if (mActiveRequests == 0) patchingCompleted(!mHasGivenUpOnAnItem, true);
}

void Patcher::requestItem(Item item) {
    ENGINE_ASSERT(item.path.length(), "Uh-oh, we have no path for the toc item");
    const std::string address = StringUtilities::buildUrl({mAddress, item.path});
    ++item.fetchAttempts;
    ++mActiveRequests;
    stage::HttpClient::instance().get(address,
                                      whileAlive(std::bind_front(&Patcher::onItemAnswered, this, std::move(item))));
    LOG(Info) << "[Patcher] fetching " << address << ", " << mQueue.size() << " items remaining, " << mActiveRequests
              << " active requests";
}

void Patcher::onItemAnswered(const Item& item, const stage::HttpResponse& response) {
    --mActiveRequests;
    const bool hasArrived = response.succeeded && std::ssize(response.body) == item.size &&
                            FileUtilities::saveDataToWritableFile(DOWNLOAD_FOLDER + item.path, response.body);
    if (hasArrived) {
        mNewToc.addItem(item);
        LOG(Info) << "[Patcher] successfully patched " << item.path << ", " << mQueue.size() << " items remaining";
    } else {
        mQueue.push_back(item);
    }
    mProgressSignal(static_cast<unsigned>(mNewToc.getItems().size()), static_cast<unsigned>(mQueue.size()), hasArrived);
    fetchNextItem();
}

void Patcher::patchingCompleted(bool succeeded, bool hasNewContent) {
    if (succeeded) {
        mNewToc.setTimestamp(mRemoteToc.getTimestamp());
        mNewToc.setItems(mRemoteToc.getItems());
    }
    // Also after a failure, so that the next patch starts from what has arrived.
    if (!mNewToc.getItems().empty()) succeeded &= saveAsPartialToc(mNewToc);
    LOG(Info) << "[Patcher] is done, success=" << std::boolalpha << succeeded;

    mIsInProgress = false;
    mHasGivenUpOnAnItem = false;
    mRemoteToc.clear();
    mNewToc.clear();
    mCompleteSignal(succeeded && hasNewContent);
}

// Applying and purging

bool Patcher::applyDownloads() {
    if (!FileUtilities::doesWritablePathExist(PARTIAL_TOC)) return false;
    const PatcherToc next = writableToc(PARTIAL_TOC);
    if (!std::ranges::all_of(next.getItems(), copyDownloadIntoUse, &Item::path)) return false;
    pruneDeprecatedPatcherContent(next);

    // The table goes last: once it is in place, the files that it lists are taken to be there.
    if (!copyDownloadIntoUse(PatcherToc::FILENAME)) return false;
    FileUtilities::deleteWritableFolder(DOWNLOAD_FOLDER);
    return true;
}

void Patcher::pruneDeprecatedPatcherContent(const PatcherToc& next) {
    const Checksums kept = checksumsOf(next);
    const PatcherToc current = currentToc();
    for (const Item& item : current.getItems()) {
        if (kept.contains(item.path)) continue;
        LOG(Info) << "[AssetManager] deleting deprecated asset: " << item.path;
        FileUtilities::deleteWritableFile(item.path);
    }
}

bool Patcher::purgePatchedContentIfNeeded() {
    const auto isObsolete = [](const PatcherToc& toc) {
        return !toc.getItems().empty() &&
               (toc.getTimestamp() < packagedToc().getTimestamp() || !toc.isCompatibleWithAppVersion());
    };
    if (!isObsolete(writableToc(PatcherToc::FILENAME)) && !isObsolete(writableToc(PARTIAL_TOC))) return false;
    purgePatchedAndPartialContent();
    return true;
}

void Patcher::purgePatchedAndPartialContent() {
    FileUtilities::deleteWritableFolder(DOWNLOAD_FOLDER);
    deleteWritableCopies(writableToc(PatcherToc::FILENAME));
    FileUtilities::deleteWritableFile(PatcherToc::FILENAME);
    deleteWritableCopies(packagedToc());
}

}  // namespace engine
