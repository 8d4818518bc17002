#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// A present of tokens, of an item or of both, with its picture.
class ItemGrantData : public engine::Serialized {
public:
    int getTokenQuantity() const { return mTokenQuantity; }
    /// The item's key; empty when the grant holds none.
    const std::string& getResourceName() const { return mResourceName; }
    int getQuantity() const { return mQuantity; }
    /// The number beside the picture. 0 means that the grant gives nothing.
    int getDisplayQuantity() const { return mTokenQuantity + mQuantity; }

    const std::string& getIconPath() const { return mIconPath; }
    const std::string& getAtlasPath() const { return mAtlasPath; }
    float getIconScale() const { return mIconScale; }

protected:
    void registerSerializedMembers() override;

private:
    int mTokenQuantity = 0;
    std::string mResourceName;
    int mQuantity = 0;
    std::string mIconPath;
    std::string mAtlasPath;
    float mIconScale = 1.0f;
};

}  // namespace game
