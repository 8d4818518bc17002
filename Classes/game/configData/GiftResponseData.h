#pragma once

#include <string>

#include "engine/globals/requestManager/RequestManager.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// What goes back to a friend whose gift is accepted.
class GiftResponseData : public engine::Serialized {
public:
    /// A gift in return, which ends the exchange.
    static constexpr char TYPE_ONCE[] = "once";
    /// A gift that is answered in its turn.
    static constexpr char TYPE_PINGPONG[] = "pingpong";

    engine::RequestManager::Type getGiftResponseType() const;

protected:
    void registerSerializedMembers() override;

private:
    std::string mGiftResponseType;
};

}  // namespace game
