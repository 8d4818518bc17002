#pragma once

#include <json/json.h>

#include <optional>

namespace game {

class BaseItem;

/// The item that a package of the catalogue holds besides its tokens.
struct BundledItem {
    /// The extra data comes from the economy service: nothing unless it names one of our items and an amount above 0.
    static std::optional<BundledItem> fromExtraData(const Json::Value& extraData);

    const BaseItem* definition = nullptr;
    int amount = 0;
};

}  // namespace game
