/*
 * Gives C++ access to a catalog held in Java, in two kinds of method: those that return a list of
 * records, and those that look up one record by its code or name. Each passes its arguments to the
 * Java method of the same name and converts the result with `fromJava`, whose template argument
 * picks the C++ type. Nothing is kept between calls, so a caller that needs a list repeatedly does
 * better to hold on to the result.
 */
#include "qpx/economy/EconomyCatalog.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Catalog">;

}  // namespace

EconomyRecords<EconomyCategory> EconomyCatalog::getCategories() const {
    // JNI signatures leave out a list's element type, so `List` is the same for categories,
    // campaigns and items. Nothing in the signature would reveal a wrong record type in the
    // template argument.
    return fromJava<EconomyRecords<EconomyCategory>>(Java::call<"getCategories", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyCampaign> EconomyCatalog::getCampaigns() const {
    return fromJava<EconomyRecords<EconomyCampaign>>(Java::call<"getCampaigns", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyExperiment> EconomyCatalog::getExperiments() const {
    return fromJava<EconomyRecords<EconomyExperiment>>(Java::call<"getExperiments", "()Ljava/util/List;">(javaPeer()));
}

// The caller owns the returned wrapper.
std::unique_ptr<EconomyCategory> EconomyCatalog::getCategoryByCode(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyCategory>>(
        Java::call<"getCategoryByCode", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Category;">(javaPeer(),
                                                                                                      code));
}

std::unique_ptr<EconomyExperiment> EconomyCatalog::getExperimentByName(const std::string& name) const {
    // The signature takes one string and returns an `Experiment`; the class named there and the
    // C++ type in `fromJava` must be changed together.
    return fromJava<std::unique_ptr<EconomyExperiment>>(
        Java::call<"getExperimentByName", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Experiment;">(javaPeer(),
                                                                                                          name));
}

std::unique_ptr<EconomyCampaign> EconomyCatalog::getCampaignByCode(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyCampaign>>(
        Java::call<"getCampaignByCode", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Campaign;">(javaPeer(),
                                                                                                      code));
}

std::unique_ptr<EconomyItem> EconomyCatalog::getItemByCode(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyItem>>(
        Java::call<"getItemByCode", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Item;">(javaPeer(), code));
}

EconomyRecords<EconomyItem> EconomyCatalog::getItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(Java::call<"getItems", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyItem> EconomyCatalog::getUpgradeIncentiveItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(
        Java::call<"getUpgradeIncentiveItems", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyItem> EconomyCatalog::getRewardAdItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(Java::call<"getRewardAdItems", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyItem> EconomyCatalog::getObluRewardAdItemsForSlot(const std::string& slot) const {
    // The slot goes to Java as it is, and the choice of items for it is made there.
    return fromJava<EconomyRecords<EconomyItem>>(
        Java::call<"getObluRewardAdItemsForSlot", "(Ljava/lang/String;)Ljava/util/List;">(javaPeer(), slot));
}

EconomyRecords<EconomyItem> EconomyCatalog::getTrialPayAdItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(Java::call<"getTrialPayAdItems", "()Ljava/util/List;">(javaPeer()));
}

}  // namespace QPX
