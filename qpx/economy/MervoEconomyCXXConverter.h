#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qpx/economy/EconomyEnums.h"
#include "qpx/economy/EconomyRecord.h"
#include "qpx/jni/JavaValues.h"

namespace QPX {

/// Moves the economy's values across JNI. The native type picks the conversion, and a null Java object reads as empty.
class MervoEconomyCXXConverter {
public:
    static constexpr std::string_view kJsonObject = "org.json.JSONObject";

    /// The JSON text of a `kJsonObject`; any other source is read as a String.
    static void to_cxx(JavaObject source, std::string& target, std::string_view sourceType = {});
    static void to_cxx(JavaObject source, std::vector<std::string>& target);
    static void to_cxx(JavaObject source, std::map<std::string, int>& target);
    static void to_cxx(JavaObject source, std::map<std::string, long long>& target);
    /// These two log what they read, so no credential may ever pass through them.
    static void to_cxx(JavaObject source, std::map<std::string, std::string>& target);
    static void to_cxx(JavaObject source, std::map<std::string, std::map<std::string, std::string>>& target);

    static void to_cxx(JavaObject source, bool& target);
    static void to_cxx(JavaObject source, EconomySnid& target);
    static void to_cxx(JavaObject source, EconomyErrorCode& target);

    template <class Record>
    static void to_cxx(JavaObject source, std::unique_ptr<Record>& target) {
        target = source ? std::make_unique<Record>(source) : nullptr;
    }

    /// A null element becomes a handle without a Java object, so the list never holds a null.
    template <class Record>
    static void to_cxx(JavaObject source, EconomyRecords<Record>& target) {
        forEachElement(source, [&target](jobject element) { target.push_back(std::make_unique<Record>(element)); });
    }

    static LocalRef from_cxx(const std::string& text) { return toJavaObject(text); }
    static LocalRef from_cxx(const std::vector<std::string>& texts) { return toJavaList(texts); }

    template <class Value>
    static LocalRef from_cxx(const std::map<std::string, Value>& map) {
        return toJavaMap(map);
    }

    /// Null for a value outside the enumeration.
    static LocalRef from_cxx(EconomySnid snid);
    static LocalRef from_cxx(EconomyInstallationSource source);
    static LocalRef from_cxx(EconomyTestEnvironment environment);
};

/// `to_cxx` as an expression.
template <class Native>
Native fromJava(JavaObject source) {
    Native target{};
    MervoEconomyCXXConverter::to_cxx(source, target);
    return target;
}

/// The text of a Java JSON object; empty for null.
std::string jsonText(JavaObject jsonObject);

}  // namespace QPX
