#pragma once

#include <map>
#include <string>

#include "engine/serialization/Serialized.h"

namespace engine {

/// How many tweets each template record has given. It is saved, so that the turn goes on across sessions.
class TwitterManagerData : public Serialized {
public:
    int getIndexForPath(const std::string& recordName) { return mIndexMap[recordName]; }
    void incrementIndexForPath(const std::string& recordName) { ++mIndexMap[recordName]; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, int> mIndexMap;
};

}  // namespace engine
