#pragma once

#include <map>
#include <string>
#include <vector>

#include "qpx/jni/References.h"
#include "qpx/social/KinloopTypes.h"

namespace QPX {

/// Carries the social module's arguments into Java and its answers back. A null payload reads as empty.
class KinloopConverter {
public:
    using TextList = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;

    static KinloopConverter* sharedInstance();
    virtual ~KinloopConverter() = default;

    static LocalRef fromCXXMapToBundle(const TextMap& map);
    /// Each list becomes a String array.
    static LocalRef fromCXXMapOfObjectsToBundle(const std::map<std::string, TextList>& map);
    static LocalRef fromCXXVectorToJSONArray(const TextList& texts);
    static LocalRef fromCXXMapToMap(const TextMap& map);

    static bool readBoolFromPayload(JavaObject payload);
    static int readIntFromPayload(JavaObject payload);
    static std::string readStringFromPayload(JavaObject payload);
    static TextMap readStringMapFromPayload(JavaObject payload);
    static TextList readKinloopPermissionVectorFromPayload(JavaObject payload);
    static KinloopFriendList readKinloopFriendVectorFromPayload(JavaObject payload);
    static KinloopFriendMap readKinloopFriendMapFromPayload(JavaObject payload);
};

}  // namespace QPX
