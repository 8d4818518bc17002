package com.mervo.sdk.economy.model;

import java.util.ArrayList;
import java.util.List;

/** A named list of items. */
public abstract class ItemGroup extends Entry {
    private List<Item> items = List.of();

    public List<Item> getItems() {
        return new ArrayList<>(items);
    }
}
