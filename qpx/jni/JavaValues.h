#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qpx/jni/References.h"

namespace QPX {

/// A String, an Integer or a Long.
LocalRef toJavaObject(const std::string& text);
LocalRef toJavaObject(int value);
LocalRef toJavaObject(long long value);

/// An ArrayList of Strings.
LocalRef toJavaList(const std::vector<std::string>& texts);

/// A HashMap with String keys.
LocalRef toJavaMap(const std::map<std::string, std::string>& map);
LocalRef toJavaMap(const std::map<std::string, int>& map);
LocalRef toJavaMap(const std::map<std::string, long long>& map);

/// Any object's `toString`; empty for null.
std::string toText(JavaObject object);

/// Visits a List or a Set in its own order; null is empty. An element is valid only during its visit.
void forEachElement(JavaObject collection, const std::function<void(jobject element)>& visit);

/// Visits a Map likewise, with each key as its text.
void forEachEntry(JavaObject map, const std::function<void(const std::string& key, jobject value)>& visit);

}  // namespace QPX
