/*
 * Reads the item that comes with a package out of JSON, checking the amount before looking up the
 * name.
 */
#include "game/purchases/BundledItem.h"

#include "engine/utilities/JsonUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

std::optional<BundledItem> BundledItem::fromExtraData(const Json::Value& extraData) {
    const Json::Value& amount = engine::JsonUtilities::member(extraData, "amount");
    // isInt() has to come first, because JsonCpp's asInt() fails on values such as text.
    if (!amount.isInt() || amount.asInt() <= 0) return std::nullopt;

    const BaseItem* const definition =
        gameGlobals().getItemManager().getItem(engine::JsonUtilities::text(extraData, "name"));
    if (!definition) return std::nullopt;
    return BundledItem{definition, amount.asInt()};
}

}  // namespace game
