/*
 * Presents one offer as a read-only object: what it is called, how it is grouped, what it costs
 * and what it gives. The getPrice family gives a single EconomyPrice, while virtual prices come as
 * a list or one at a time by currency code. Prices, SKU and adjustments also have an original
 * form, so the effect of a campaign can be seen by comparing the two.
 */
#pragma once

#include "qpx/economy/EconomyAccountAdjustmentRecord.h"
#include "qpx/economy/EconomyPrice.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// An offer of the catalogue. The "original" values are those without its campaign.
class EconomyItem : public EconomyRecord {
public:
    // Matched to Java by name in EconomyItem.cpp, so the order here need not follow Java's, but a
    // new value needs a row there.
    enum class Stereotype { PURCHASABLE, REWARD, SPEND, EXCHANGE, SUBSCRIPTION };

    using EconomyRecord::EconomyRecord;

    std::string getCode() const;
    std::string getName() const;
    std::string getLocalizedName() const;
    std::string getDescription() const;
    std::string getLocalizedDescription() const;
    int getPriority() const;
    Stereotype getStereotype() const;
    std::string getXData() const;
    std::vector<std::string> getTags() const;
    bool hasTag(const std::string& tag) const;

    std::string getCategoryCode() const;
    std::string getCampaignCode() const;
    bool isCampaignActive() const;
    std::string getVariantCode() const;
    std::string getVariantName() const;
    std::string getVariantDescription() const;
    std::string getSku() const;
    std::string getOriginalSku() const;

    bool isFree() const;
    bool isRealPurchaseRequired() const;
    bool isRealPurchaseAvailable() const;
    bool isVirtualPurchaseRequired() const;
    bool isVirtualPurchaseAvailable() const;
    std::unique_ptr<EconomyPrice> getPrice() const;
    std::unique_ptr<EconomyPrice> getOriginalPrice() const;
    std::unique_ptr<EconomyPrice> getLocalizedPrice() const;
    std::unique_ptr<EconomyPrice> getOriginalLocalizedPrice() const;
    EconomyRecords<EconomyPrice> getVirtualPrices() const;
    EconomyRecords<EconomyPrice> getOriginalVirtualPrices() const;
    std::unique_ptr<EconomyPrice> getVirtualPrice(const std::string& currencyCode) const;
    std::unique_ptr<EconomyPrice> getOriginalVirtualPrice(const std::string& currencyCode) const;

    /// How much of a currency or good the item gives.
    long long getAdjustmentAmount(const std::string& code) const;
    // Comparing this with getAdjustmentAmount shows what a campaign adds: 120 now against 100
    // originally is 20 extra.
    long long getOriginalAdjustmentAmount(const std::string& code) const;
    EconomyRecords<EconomyAccountAdjustmentRecord> getAllAdjustments() const;
    EconomyRecords<EconomyAccountAdjustmentRecord> getAllOriginalAdjustments() const;
};

}  // namespace QPX
