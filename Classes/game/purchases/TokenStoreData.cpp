/*
 * Registers the token store's config record for loading and guards its indexed lookups with bounds
 * checks.
 */
#include "game/purchases/TokenStoreData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TokenStoreData);

void TokenStoreData::registerSerializedMembers() {
    registerMember<&TokenStoreData::mPackageCodes>("PackageCodes");
    registerMember<&TokenStoreData::mTokenSpriteFileNames>("TokenSpriteFileNames");
    registerMember<&TokenStoreData::mTokenSpriteAtlasName>("TokenSpriteAtlasName");
    registerMember<&TokenStoreData::mMostPopularItemCode>("MostPopularItemCode");
    registerMember<&TokenStoreData::mBestValueItemCode>("BestValueItemCode");
}

// Valid indexes run from 0 to size - 1: with three codes, 2 passes and 3 fails the assertion.
const std::string& TokenStoreData::getPackageCodeAtIndex(int index) const {
    ENGINE_ASSERT(index >= 0 && index < std::ssize(mPackageCodes), "Index is not in bounds of mPackageCodes");
    return mPackageCodes[index];
}

// The data source passes the shown row, so the config needs at least as many pictures as there can
// be rows.
const std::string& TokenStoreData::getTokenSpriteFileNameAtIndex(int index) const {
    ENGINE_ASSERT(index >= 0 && index < std::ssize(mTokenSpriteFileNames),
                  "Index is not in bounds of mTokenSpriteFileNames");
    return mTokenSpriteFileNames[index];
}

}  // namespace game
