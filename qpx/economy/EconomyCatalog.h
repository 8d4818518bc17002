/*
 * Gives read access to the catalogue held by a Java object: its lists and its lookups wrap the
 * Java answers as C++ records. A list comes back as EconomyRecords, a single lookup as a
 * unique_ptr that the caller owns and must test before use.
 */
#pragma once

#include "qpx/economy/EconomyCampaign.h"
#include "qpx/economy/EconomyCategory.h"
#include "qpx/economy/EconomyExperiment.h"
#include "qpx/economy/EconomyItem.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// Everything that can be bought or earned. Lookups answer null for an unknown code.
class EconomyCatalog : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    EconomyRecords<EconomyCategory> getCategories() const;
    EconomyRecords<EconomyCampaign> getCampaigns() const;
    EconomyRecords<EconomyExperiment> getExperiments() const;
    std::unique_ptr<EconomyCategory> getCategoryByCode(const std::string& code) const;
    // Looked up by name, not code: an experiment has getName but no getCode.
    std::unique_ptr<EconomyExperiment> getExperimentByName(const std::string& name) const;
    std::unique_ptr<EconomyCampaign> getCampaignByCode(const std::string& code) const;

    std::unique_ptr<EconomyItem> getItemByCode(const std::string& code) const;
    EconomyRecords<EconomyItem> getItems() const;
    EconomyRecords<EconomyItem> getUpgradeIncentiveItems() const;
    EconomyRecords<EconomyItem> getRewardAdItems() const;
    EconomyRecords<EconomyItem> getObluRewardAdItemsForSlot(const std::string& slot) const;
    EconomyRecords<EconomyItem> getTrialPayAdItems() const;
};

}  // namespace QPX
