package com.mervo.sdk.economy;

import com.google.gson.Gson;
import com.google.gson.JsonObject;
import com.mervo.host.StateFile;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord.Type;
import com.mervo.sdk.economy.model.Catalog;
import com.mervo.sdk.economy.model.Price;
import com.mervo.server.http.Json;
import java.nio.file.Path;
import java.util.List;

/** What the stand-in store sells. A file "catalog.json" in the economy's folder, of the same shape, replaces it. */
final class StoreCatalog {
    private static final String TOKEN = "token";

    private StoreCatalog() {}

    static Catalog load(Path economyFolder) {
        return StateFile.read(economyFolder.resolve("catalog.json"), Catalog.class).orElseGet(StoreCatalog::builtIn);
    }

    private static Catalog builtIn() {
        List<JsonObject> packages = List.of(tokenPackage(10, 0.99), tokenPackage(50, 3.99), tokenPackage(100, 6.99),
                tokenPackage(250, 14.99), tokenPackage(500, 24.99));
        JsonObject catalog = Json.object("version", "1");
        catalog.add("currencies",
                Json.of(List.of(Json.object("code", TOKEN, "nameSingular", "Token", "namePlural", "Tokens"))));
        catalog.add("categories",
                Json.of(List.of(
                        category("tokens", "Tokens", packages), category("offers", "Offers", List.of(starterPack())))));
        return new Gson().fromJson(catalog, Catalog.class);
    }

    private static JsonObject tokenPackage(int tokens, double dollars) {
        return item("tokens_" + tokens, tokens + " Tokens", tokens, dollars);
    }

    private static JsonObject starterPack() {
        JsonObject pack = item("starter_pack", "Starter Pack", 100, 2.99);
        // The game grants this item itself; the economy counts only the tokens.
        pack.add("extraData", Json.object("amount", 3, "name", "items/powerUps/HammerPowerUp"));
        return pack;
    }

    private static JsonObject item(String code, String name, int tokens, double dollars) {
        var price = new Price(dollars, "USD", true);
        price.setDisplayPrice(price.inStoreLocale());
        var grant = new AccountAdjustmentRecord(Type.GRANT_CURRENCY, TOKEN, tokens);
        return Json.object("code", code, "name", name, "description", name, "sku", "lexiroam." + code, "price", price,
                "adjustments", List.of(grant));
    }

    private static JsonObject category(String code, String name, List<JsonObject> items) {
        items.forEach(item -> item.addProperty("categoryCode", code));
        return Json.object("code", code, "name", name, "description", name, "items", items);
    }
}
