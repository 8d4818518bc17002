package com.mervo.sdk.economy.model;

import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;

/** An offer of the catalogue. The "original" values are those without its campaign. */
public final class Item extends Entry {
    public enum Stereotype { PURCHASABLE, REWARD, SPEND, EXCHANGE, SUBSCRIPTION }

    private Stereotype stereotype = Stereotype.PURCHASABLE;
    private int priority;
    private List<String> tags = List.of();
    private String categoryCode;
    private String campaignCode;
    private String variantCode;
    private String variantName;
    private String variantDescription;
    private String sku;
    private Price price;
    private List<Price> virtualPrices = List.of();
    private List<AccountAdjustmentRecord> adjustments = List.of();
    private Item original;

    public Stereotype getStereotype() {
        return stereotype;
    }

    public int getPriority() {
        return priority;
    }

    public Set<String> getTags() {
        return new LinkedHashSet<>(tags);
    }

    public boolean hasTag(String tag) {
        return tags.contains(tag);
    }

    public String getCategoryCode() {
        return categoryCode;
    }

    public String getCampaignCode() {
        return campaignCode;
    }

    public boolean isCampaignActive() {
        return campaignCode != null;
    }

    public String getVariantCode() {
        return variantCode;
    }

    public String getVariantName() {
        return variantName;
    }

    public String getVariantDescription() {
        return variantDescription;
    }

    public String getSku() {
        return sku;
    }

    public Price getPrice() {
        return price;
    }

    public List<Price> getVirtualPrices() {
        return new ArrayList<>(virtualPrices);
    }

    public Price getVirtualPrice(String currencyCode) {
        return find(virtualPrices, Price::getCurrencyCode, currencyCode);
    }

    public List<AccountAdjustmentRecord> getAllAdjustments() {
        return new ArrayList<>(adjustments);
    }

    /** How much of a currency or good the item gives; negative when it takes. */
    public long getAdjustmentAmount(String code) {
        return adjustments.stream()
                .filter(adjustment -> adjustment.getCode().equals(code))
                .mapToLong(AccountAdjustmentRecord::getAmountPlusOrMinus)
                .sum();
    }

    public boolean isRealPurchaseAvailable() {
        return price != null;
    }

    public boolean isVirtualPurchaseAvailable() {
        return !virtualPrices.isEmpty();
    }

    public boolean isRealPurchaseRequired() {
        return isRealPurchaseAvailable() && !isVirtualPurchaseAvailable();
    }

    public boolean isVirtualPurchaseRequired() {
        return isVirtualPurchaseAvailable() && !isRealPurchaseAvailable();
    }

    public boolean isFree() {
        return !isRealPurchaseAvailable() && !isVirtualPurchaseAvailable();
    }

    // The local store has one language and one currency, so localizing changes nothing.

    public String getLocalizedName() {
        return getName();
    }

    public String getLocalizedDescription() {
        return getDescription();
    }

    public Price getLocalizedPrice() {
        return price;
    }

    public String getOriginalSku() {
        return original().sku;
    }

    public Price getOriginalPrice() {
        return original().price;
    }

    public Price getOriginalLocalizedPrice() {
        return original().getLocalizedPrice();
    }

    public List<Price> getOriginalVirtualPrices() {
        return original().getVirtualPrices();
    }

    public Price getOriginalVirtualPrice(String currencyCode) {
        return original().getVirtualPrice(currencyCode);
    }

    public List<AccountAdjustmentRecord> getAllOriginalAdjustments() {
        return original().getAllAdjustments();
    }

    public long getOriginalAdjustmentAmount(String code) {
        return original().getAdjustmentAmount(code);
    }

    private Item original() {
        return original == null ? this : original;
    }
}
