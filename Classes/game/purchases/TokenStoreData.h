#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// Which packages the token store sells, in what order, and how it presents them.
class TokenStoreData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "tokenStoreData";

    const std::vector<std::string>& getPackageCodes() const { return mPackageCodes; }
    const std::string& getPackageCodeAtIndex(int index) const;

    /// Pictures go by the row that is shown, not by the package.
    const std::string& getTokenSpriteFileNameAtIndex(int index) const;
    const std::string& getTokenSpriteAtlasName() const { return mTokenSpriteAtlasName; }

    const std::string& getMostPopularItemCode() const { return mMostPopularItemCode; }
    const std::string& getBestValueItemCode() const { return mBestValueItemCode; }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::string> mPackageCodes;
    std::vector<std::string> mTokenSpriteFileNames;
    std::string mTokenSpriteAtlasName;
    std::string mMostPopularItemCode;
    std::string mBestValueItemCode;
};

}  // namespace game
