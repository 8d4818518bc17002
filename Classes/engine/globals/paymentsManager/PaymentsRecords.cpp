#include "engine/globals/paymentsManager/PaymentsRecords.h"

#include "engine/utilities/DecimalText.h"
#include "engine/utilities/StringUtilities.h"
#include "qpx/economy/EconomyManager.h"

namespace engine {
namespace {

constexpr int PRICE_DECIMALS = 2;

struct PriceTexts {
    std::string amount;
    std::string currencyCode;
    std::string display;
};

PriceTexts readPrice(const std::unique_ptr<QPX::EconomyPrice>& price) {
    if (!price) return {};
    return {toDecimalText(price->getPrice(), PRICE_DECIMALS), price->getCurrencyCode(), price->getDisplayPrice()};
}

}  // namespace

std::unique_ptr<QPX::EconomyItem> findCatalogItem(const std::string& itemCode) {
    const auto catalog = QPX::EconomyManager::getSharedManager()->getCatalog();
    return catalog ? catalog->getItemByCode(itemCode) : nullptr;
}

PaymentsManager::SendaroPaymentsItem readCatalogItem(const QPX::EconomyItem& item) {
    const PriceTexts original = readPrice(item.getOriginalPrice());
    const PriceTexts price = readPrice(item.getPrice());
    const PriceTexts localized = readPrice(item.getLocalizedPrice());
    const PriceTexts originalLocalized = readPrice(item.getOriginalLocalizedPrice());
    return {
        .localizedDescription = item.getLocalizedDescription(),
        .description = item.getDescription(),
        .code = item.getCode(),
        .name = item.getName(),
        .localizedName = item.getLocalizedName(),
        .variantCode = item.getVariantCode(),
        .variantName = item.getVariantName(),
        .variantDescription = item.getVariantDescription(),
        .sku = item.getSku(),
        .originalSku = item.getOriginalSku(),
        .categoryCode = item.getCategoryCode(),
        .campaignCode = item.getCampaignCode(),
        .originalPriceAmount = original.amount,
        .originalPriceCurrencyCode = original.currencyCode,
        .priceAmount = price.amount,
        .priceCurrencyCode = price.currencyCode,
        .localizedPriceAmount = localized.amount,
        .localizedPriceCurrencyCode = localized.currencyCode,
        .originalLocalizedPriceAmount = originalLocalized.amount,
        .originalLocalizedPriceCurrencyCode = originalLocalized.currencyCode,
        .tokenAmount = std::to_string(item.getAdjustmentAmount(PaymentsManager::TOKEN_CURRENCY)),
        .extraData = item.getXData(),
        .localizedDisplayPrice = localized.display,
    };
}

PaymentsManager::SendaroPaymentsPurchasedItem readPurchase(const QPX::EconomyRealMoneyPurchase& purchase) {
    const PriceTexts localized = readPrice(purchase.getItemLocalizedPrice());
    const PriceTexts price = readPrice(purchase.getItemPrice());
    return {
        .itemCode = purchase.getItemCode(),
        .transactionIdentifier = purchase.getTransactionIdentifier(),
        .receiptUser = purchase.getReceiptUser(),
        .itemDescription = purchase.getItemDescription(),
        .localizedPriceAmount = localized.amount,
        .localizedPriceCurrencyCode = localized.currencyCode,
        .priceAmount = price.amount,
        .priceCurrencyCode = price.currencyCode,
        .itemName = purchase.getItemName(),
        .itemSku = purchase.getItemSku(),
        .itemVariantCode = purchase.getItemVariantCode(),
        .itemExtraData = purchase.getItemXData(),
        .quantity = std::to_string(purchase.getQuantity()),
        .receiptData = purchase.getReceiptData(),
        .receiptSignature = purchase.getReceiptSignature(),
    };
}

std::string PaymentsManager::SendaroPaymentsItem::getDisplayPrice() const {
    if (!localizedDisplayPrice.empty()) return StringUtilities::replaceAllSymbols(localizedDisplayPrice, " ", "");

    double amount = 0.0;
    StringUtilities::parse(localizedPriceAmount, amount);
    return QPX::EconomyManager::getSharedManager()->getPriceInStoreLocale(amount, localizedPriceCurrencyCode);
}

}  // namespace engine
