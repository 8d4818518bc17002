/*
 * Turns named C++ values into a JSON object, each Member deciding through its constructor whether
 * Body copies it or drops it.
 */
#include "qpx/net/Body.h"

#include <utility>

namespace QPX::Net {

Member::Member(const char* key, Json::Value value, bool sent) : mKey(key), mValue(std::move(value)), mSent(sent) {}

Member::Member(const char* key, const std::string& text) : Member(key, text, !text.empty()) {}

Member::Member(const char* key, const std::vector<std::string>& list) : Member(key, Json::arrayValue, !list.empty()) {
    for (const std::string& element : list) mValue.append(element);
}

// JsonCpp counts null, an empty array and an empty object as empty, so a wrapped 0, false or "" is
// still sent.
Member::Member(const char* key, const Json::Value& value) : Member(key, value, !value.empty()) {}

Member::Member(const char* key, int number) : Member(key, number, number > 0) {}

Member::Member(const char* key, bool flag) : Member(key, flag, flag) {}

Body::Body(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        if (member.mSent) mJson[member.mKey] = member.mValue;
    }
}

}  // namespace QPX::Net
