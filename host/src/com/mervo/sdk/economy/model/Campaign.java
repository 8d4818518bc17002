package com.mervo.sdk.economy.model;

/** A promotion, with the items that it offers. */
public final class Campaign extends ItemGroup {}
