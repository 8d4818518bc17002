#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// Names the package of the catalogue that is sold as the starter pack.
class StarterPackBundleData : public engine::Serialized {
public:
    /// Empty switches the offer off.
    const std::string& getVaspId() const { return mVaspId; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mVaspId;
};

}  // namespace game
