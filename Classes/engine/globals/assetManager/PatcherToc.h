#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utilities/Liveness.h"

namespace stage {
struct HttpResponse;
}

namespace engine {

/// A table of contents: the files of one set of content. In its text, tabs part the fields of these lines:
///
///     timestamp   1700000000
///     appVersion  1.0.0
///     <checksum>  <path>  <size>
class PatcherToc : public virtual Liveness {
public:
    struct Item {
        std::string path;
        std::string checksum;  ///< Only ever compared with another table's.
        int size = 0;
        int fetchAttempts = 0;
    };
    using Completion = std::function<void(bool succeeded, const PatcherToc& toc)>;

    static constexpr char FILENAME[] = "patcher.toc";

    /// A relative path prefers the writable copy. A missing file leaves the table empty.
    void loadFromFile(const std::string& path);
    void loadFromBundledAssets();
    /// A table that names a file outside the content folders counts as a failed load.
    void loadFromUrl(const std::string& address, Completion completion);
    void loadFromString(std::string_view text);

    bool saveToFile(const std::string& path) const;
    std::string toString() const;

    /// The version of the content: later content has a greater one.
    std::int32_t getTimestamp() const { return mTimestamp; }
    void setTimestamp(std::int32_t timestamp) { mTimestamp = timestamp; }
    bool isCompatibleWithAppVersion() const;

    const std::vector<Item>& getItems() const { return mItems; }
    void setItems(std::vector<Item> items) { mItems = std::move(items); }
    /// Takes the place of any item with the same path.
    void addItem(Item item);
    void clear();

private:
    void readLine(std::string_view line);
    void onAnswer(const Completion& completion, const stage::HttpResponse& response);

    std::int32_t mTimestamp = 0;
    std::string mAppVersion;
    std::vector<Item> mItems;
};

}  // namespace engine
