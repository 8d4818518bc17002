/*
 * Implements the getters shared by categories and campaigns once, with the Java class name as a
 * template argument. The bodies stand outside the header, so they exist only for the names
 * instantiated at the end.
 */
#include "qpx/economy/EconomyItemGroup.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {

template <Literal JavaClassName>
std::string EconomyItemGroup<JavaClassName>::getName() const {
    // Since the class depends on a template parameter, the word template is needed here to keep <
    // from reading as less-than.
    return JavaClass<JavaClassName>::template call<"getName", "()Ljava/lang/String;">(javaPeer());
}

template <Literal JavaClassName>
std::string EconomyItemGroup<JavaClassName>::getCode() const {
    return JavaClass<JavaClassName>::template call<"getCode", "()Ljava/lang/String;">(javaPeer());
}

template <Literal JavaClassName>
std::string EconomyItemGroup<JavaClassName>::getXData() const {
    return jsonText(JavaClass<JavaClassName>::template call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

template <Literal JavaClassName>
std::string EconomyItemGroup<JavaClassName>::getDescription() const {
    return JavaClass<JavaClassName>::template call<"getDescription", "()Ljava/lang/String;">(javaPeer());
}

template <Literal JavaClassName>
EconomyRecords<EconomyItem> EconomyItemGroup<JavaClassName>::getItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(
        JavaClass<JavaClassName>::template call<"getItems", "()Ljava/util/List;">(javaPeer()));
}

// A new group needs a line here too, or its getters fail to link.
template class EconomyItemGroup<kJavaCategory>;
template class EconomyItemGroup<kJavaCampaign>;

}  // namespace QPX
