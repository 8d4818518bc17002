#include "qpx/jni/JavaValues.h"

#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using JavaArrayList = JavaClass<"java/util/ArrayList">;
using JavaCollection = JavaClass<"java/util/Collection">;
using JavaEntry = JavaClass<"java/util/Map$Entry">;
using JavaHashMap = JavaClass<"java/util/HashMap">;
using JavaIterator = JavaClass<"java/util/Iterator">;
using JavaMap = JavaClass<"java/util/Map">;

template <typename Value>
LocalRef toHashMap(const std::map<std::string, Value>& entries) {
    LocalRef map = JavaHashMap::create();
    for (const auto& [key, value] : entries) {
        JavaHashMap::call<"put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;">(map, key,
                                                                                             toJavaObject(value));
    }
    return map;
}

}  // namespace

LocalRef toJavaObject(const std::string& text) { return LocalRef(JNIContext::toJString(text)); }

LocalRef toJavaObject(int value) { return LocalRef(JNIContext::toIntObject(value)); }

LocalRef toJavaObject(long long value) { return LocalRef(JNIContext::toLongObject(value)); }

LocalRef toJavaList(const std::vector<std::string>& texts) {
    LocalRef list = JavaArrayList::create();
    for (const std::string& text : texts) JavaArrayList::call<"add", "(Ljava/lang/Object;)Z">(list, text);
    return list;
}

LocalRef toJavaMap(const std::map<std::string, std::string>& map) { return toHashMap(map); }

LocalRef toJavaMap(const std::map<std::string, int>& map) { return toHashMap(map); }

LocalRef toJavaMap(const std::map<std::string, long long>& map) { return toHashMap(map); }

std::string toText(JavaObject object) {
    return JavaClass<"java/lang/Object">::call<"toString", "()Ljava/lang/String;">(object);
}

void forEachElement(JavaObject collection, const std::function<void(jobject element)>& visit) {
    const int count = JavaCollection::call<"size", "()I">(collection);
    const LocalRef iterator = JavaCollection::call<"iterator", "()Ljava/util/Iterator;">(collection);
    for (int i = 0; i < count; ++i) visit(JavaIterator::call<"next", "()Ljava/lang/Object;">(iterator).get());
}

void forEachEntry(JavaObject map, const std::function<void(const std::string& key, jobject value)>& visit) {
    forEachElement(JavaMap::call<"entrySet", "()Ljava/util/Set;">(map), [&](jobject entry) {
        visit(toText(JavaEntry::call<"getKey", "()Ljava/lang/Object;">(entry)),
              JavaEntry::call<"getValue", "()Ljava/lang/Object;">(entry).get());
    });
}

}  // namespace QPX
