package com.mervo.sdk.economy.model;

import java.util.ArrayList;
import java.util.List;

/** A pricing experiment, and the variant that this player is in. */
public final class Experiment extends Entry {
    private int activeVariantNumber;
    private List<ExperimentVariant> variants = List.of();

    public int getActiveVariantNumber() {
        return activeVariantNumber;
    }

    public List<ExperimentVariant> getVariants() {
        return new ArrayList<>(variants);
    }

    public int getVariantsCount() {
        return variants.size();
    }

    public ExperimentVariant getActiveVariant() {
        return variants.stream().filter(variant -> variant.getNumber() == activeVariantNumber).findFirst().orElse(null);
    }
}
