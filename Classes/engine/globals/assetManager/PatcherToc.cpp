#include "engine/globals/assetManager/PatcherToc.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/http/HttpClient.h"

namespace engine {
namespace {

constexpr char TIMESTAMP_KEY[] = "timestamp";
constexpr char APP_VERSION_KEY[] = "appVersion";
constexpr std::size_t HEADER_FIELDS = 2;
constexpr std::size_t ITEM_FIELDS = 3;
constexpr int STATUS_NOT_FOUND = 404;

std::string deviceAppVersion() { return globals().getDeviceInfoManager().appVersion(); }

/// A server that has no table for this version has no patch for it, which is the usual case, and a device that is
/// offline does not ask.
bool isExpectedFailure(const stage::HttpResponse& response) {
    return response.status == STATUS_NOT_FOUND || globals().getDeviceInfoManager().isOfflineAnswer(response.status);
}

int numberOrZero(const std::string& text) {
    int number = 0;
    StringUtilities::parse(text, number);
    return number;
}

std::string lineOf(const std::vector<std::string>& fields) { return StringUtilities::join(fields, "\t") + '\n'; }

}  // namespace

void PatcherToc::loadFromFile(const std::string& path) {
    loadFromString(stage::files::readText(FileUtilities::getWritablePathIfExists(path)).value_or(""));
}

void PatcherToc::loadFromBundledAssets() { loadFromString(stage::files::readText(FILENAME).value_or("")); }

void PatcherToc::loadFromUrl(const std::string& address, Completion completion) {
    clear();
    LOG(Info) << "[PatcherToc] Requested URL: " << address;
    stage::HttpClient::instance().get(address,
                                      whileAlive(std::bind_front(&PatcherToc::onAnswer, this, std::move(completion))));
}

void PatcherToc::onAnswer(const Completion& completion, const stage::HttpResponse& response) {
    LOG(Info) << "AssetManager URL request result: " << (response.succeeded ? "success" : "failure") << response.url;
    if (!response.succeeded) {
        LOG_AT(isExpectedFailure(response) ? logging::Info : logging::Error)
            << "AssetManager URL request error: " << response.error;
        completion(false, *this);
        return;
    }

    loadFromString(std::string(response.body.begin(), response.body.end()));
    const bool isSafe = std::ranges::all_of(mItems, FileUtilities::isSafeRelativePath, &Item::path);
    if (!isSafe) {
        LOG(Error) << "[PatcherToc] refusing a table with a path outside the writable folder";
        clear();
    }
    completion(isSafe, *this);
}

void PatcherToc::loadFromString(std::string_view text) {
    clear();
    for (const std::string& line : StringUtilities::split(text, "\n")) readLine(line);
    if (mAppVersion.empty()) mAppVersion = deviceAppVersion();
}

void PatcherToc::readLine(std::string_view line) {
    const std::vector<std::string> fields = StringUtilities::split(line, "\t");
    if (fields.size() == ITEM_FIELDS) {
        mItems.push_back({.path = fields[1], .checksum = fields[0], .size = numberOrZero(fields[2])});
    } else if (fields.size() != HEADER_FIELDS) {
        LOG(Error) << "[PatcherToc] entry is invalid";
    } else if (fields[0] == TIMESTAMP_KEY) {
        mTimestamp = numberOrZero(fields[1]);
    } else if (fields[0] == APP_VERSION_KEY) {
        mAppVersion = fields[1];
    }
}

bool PatcherToc::saveToFile(const std::string& path) const { return FileUtilities::saveStringToFile(path, toString()); }

std::string PatcherToc::toString() const {
    std::string text = lineOf({TIMESTAMP_KEY, std::to_string(mTimestamp)}) + lineOf({APP_VERSION_KEY, mAppVersion});
    for (const Item& item : mItems) text += lineOf({item.checksum, item.path, std::to_string(item.size)});
    return text;
}

bool PatcherToc::isCompatibleWithAppVersion() const { return mAppVersion == deviceAppVersion(); }

void PatcherToc::addItem(Item item) {
    std::erase_if(mItems, [&item](const Item& other) { return other.path == item.path; });
    mItems.push_back(std::move(item));
}

void PatcherToc::clear() {
    mTimestamp = 0;
    mAppVersion.clear();
    mItems.clear();
}

}  // namespace engine
