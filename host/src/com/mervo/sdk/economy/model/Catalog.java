package com.mervo.sdk.economy.model;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;
import java.util.stream.Collectors;

/** Everything that can be bought, earned or owned. Lookups answer null for an unknown code. */
public final class Catalog {
    private String version;
    private List<Currency> currencies = List.of();
    private List<Good> goods = List.of();
    private List<Category> categories = List.of();
    private List<Campaign> campaigns = List.of();
    private List<Experiment> experiments = List.of();

    public String getVersion() {
        return version;
    }

    public List<Currency> getCurrencies() {
        return new ArrayList<>(currencies);
    }

    public List<Good> getGoods() {
        return new ArrayList<>(goods);
    }

    public List<Category> getCategories() {
        return new ArrayList<>(categories);
    }

    public List<Campaign> getCampaigns() {
        return new ArrayList<>(campaigns);
    }

    public List<Experiment> getExperiments() {
        return new ArrayList<>(experiments);
    }

    public Currency getCurrencyByCode(String code) {
        return Entry.find(currencies, Currency::getCode, code);
    }

    public Good getGoodByCode(String code) {
        return Entry.find(goods, Good::getCode, code);
    }

    public Category getCategoryByCode(String code) {
        return Entry.find(categories, Category::getCode, code);
    }

    public Campaign getCampaignByCode(String code) {
        return Entry.find(campaigns, Campaign::getCode, code);
    }

    public Experiment getExperimentByName(String name) {
        return Entry.find(experiments, Experiment::getName, name);
    }

    public Item getItemByCode(String code) {
        return Entry.find(getItems(), Item::getCode, code);
    }

    public List<Item> getItems() {
        return itemsWhere(item -> true);
    }

    public List<Item> getUpgradeIncentiveItems() {
        return itemsWhere(item -> item.hasTag("upgrade_incentive"));
    }

    public List<Item> getRewardAdItems() {
        return itemsWhere(item -> item.hasTag("reward_ad"));
    }

    public List<Item> getObluRewardAdItemsForSlot(String slot) {
        return itemsWhere(item -> item.hasTag("reward_ad") && item.hasTag(slot));
    }

    public List<Item> getTrialPayAdItems() {
        return itemsWhere(item -> item.hasTag("offer_ad"));
    }

    private List<Item> itemsWhere(Predicate<Item> wanted) {
        return categories.stream()
                .flatMap(category -> category.getItems().stream())
                .filter(wanted)
                .collect(Collectors.toCollection(ArrayList::new));
    }
}
