/*
 * Builds the Java bundles, JSON arrays and maps that outgoing calls need, and reads Java payloads
 * back into C++ values. The readers build on one another: a friend map is read as one friend list
 * per key, and a list as one friend per element. The conversions share no state, so their order
 * doesn't matter.
 */
#include "qpx/social/KinloopConverter.h"

#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaValues.h"
#include "qpx/jni/NeverDestroyed.h"

namespace QPX {
namespace {

using JavaBundle = JavaClass<"android/os/Bundle">;
using JavaFriend = JavaClass<"com/mervo/core/util/Friend">;
using JavaJsonArray = JavaClass<"org/json/JSONArray">;
using JavaUtil = JavaClass<"com/mervo/sdk/cxx/CXXUtil">;

// Goes through text: the friend's `toString` is taken as JSON, a Java helper parses it into a map,
// and that map is copied to C++. A null element becomes an empty friend, which keeps the later
// ones at their Java positions.
KinloopFriend readFriend(JavaObject javaFriend) {
    if (!javaFriend) return {};
    const std::string json = JavaFriend::call<"toString", "()Ljava/lang/String;">(javaFriend);
    return KinloopConverter::readStringMapFromPayload(
        JavaUtil::callStatic<"convertFromJSONToMap", "(Ljava/lang/String;)Ljava/util/Map;">(json));
}

}  // namespace

KinloopConverter* KinloopConverter::sharedInstance() {
    static NeverDestroyed<KinloopConverter> instance;
    return &*instance;
}

// An empty map gives an empty Bundle, not null.
LocalRef KinloopConverter::fromCXXMapToBundle(const TextMap& map) {
    LocalRef bundle = JavaBundle::create();
    for (const auto& [key, value] : map) {
        JavaBundle::call<"putString", "(Ljava/lang/String;Ljava/lang/String;)V">(bundle, key, value);
    }
    return bundle;
}

LocalRef KinloopConverter::fromCXXMapOfObjectsToBundle(const std::map<std::string, TextList>& map) {
    LocalRef bundle = JavaBundle::create();
    for (const auto& [key, texts] : map) {
        const LocalRef array(JNIContext::createStringArrayFromVector(texts));
        // `putStringArray` needs a real Java String array; a JSON array wouldn't match its
        // descriptor.
        JavaBundle::call<"putStringArray", "(Ljava/lang/String;[Ljava/lang/String;)V">(bundle, key, array);
    }
    return bundle;
}

LocalRef KinloopConverter::fromCXXVectorToJSONArray(const TextList& texts) {
    LocalRef array = JavaJsonArray::create();
    // `put` appends, so order and duplicates are kept. Its descriptor names `Object` because that
    // is the overload that takes strings.
    for (const std::string& text : texts)
        JavaJsonArray::call<"put", "(Ljava/lang/Object;)Lorg/json/JSONArray;">(array, text);
    return array;
}

LocalRef KinloopConverter::fromCXXMapToMap(const TextMap& map) { return toJavaMap(map); }

// Answers arrive as objects, so booleans and ints come boxed and are unwrapped here.
bool KinloopConverter::readBoolFromPayload(JavaObject payload) { return JNIContext::booleanValue(payload.get()); }

int KinloopConverter::readIntFromPayload(JavaObject payload) { return JNIContext::intValue(payload.get()); }

std::string KinloopConverter::readStringFromPayload(JavaObject payload) {
    return JNIContext::getUTFString(payload.get());
}

KinloopConverter::TextMap KinloopConverter::readStringMapFromPayload(JavaObject payload) {
    return JNIContext::getStringMap(payload.get());
}

KinloopConverter::TextList KinloopConverter::readKinloopPermissionVectorFromPayload(JavaObject payload) {
    TextList permissions;
    // A `JSONArray` is not a Java collection, so it is walked by length and index. A length of 0
    // gives an empty list.
    const int count = JavaJsonArray::call<"length", "()I">(payload);
    for (int i = 0; i < count; ++i)
        permissions.push_back(JavaJsonArray::call<"getString", "(I)Ljava/lang/String;">(payload, i));
    return permissions;
}

KinloopFriendList KinloopConverter::readKinloopFriendVectorFromPayload(JavaObject payload) {
    KinloopFriendList friends;
    forEachElement(payload, [&](jobject element) { friends.push_back(readFriend(element)); });
    return friends;
}

KinloopFriendMap KinloopConverter::readKinloopFriendMapFromPayload(JavaObject payload) {
    KinloopFriendMap lists;
    // The values are themselves lists: a key "k" with two friends gives `lists["k"]` with two
    // elements.
    forEachEntry(payload,
                 [&](const std::string& key, jobject list) { lists[key] = readKinloopFriendVectorFromPayload(list); });
    return lists;
}

}  // namespace QPX
