#pragma once

#include <json/json.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace QPX::Net {

/// One member of a request's JSON body. The API reads an absent member as its default, so an empty text,
/// list or value, a number below 1 and a clear flag are left out.
class Member {
public:
    Member(const char* key, const std::string& text);
    Member(const char* key, const std::vector<std::string>& list);
    Member(const char* key, const Json::Value& value);
    Member(const char* key, int number);
    Member(const char* key, bool flag);

    /// For the members that follow a rule of their own.
    static Member always(const char* key, const Json::Value& value) { return {key, value, true}; }
    static Member onlyIf(bool sent, const char* key, const Json::Value& value) { return {key, value, sent}; }

private:
    friend class Body;

    Member(const char* key, Json::Value value, bool sent);

    const char* mKey;
    Json::Value mValue;
    bool mSent;
};

/// A request's JSON body: an object, or null when no member is sent.
class Body {
public:
    Body() = default;
    Body(std::initializer_list<Member> members);

    const Json::Value& json() const { return mJson; }

private:
    Json::Value mJson;
};

}  // namespace QPX::Net
