package com.mervo.sdk.economy.model;

/** A shelf of the store. */
public final class Category extends ItemGroup {}
