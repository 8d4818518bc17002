package com.mervo.host;

import com.mervo.server.Secrets;
import java.util.function.Supplier;

/** The entries of the settings file, and what each is set to on first start. See also {@link Dialog}. */
public enum Setting {
    SERVER_PORT("serverPort", () -> "0"),
    TIME_PORT("timePort", () -> "0"),
    REST_URL("restUrl", () -> "http://127.0.0.1:${serverPort}"),
    GRAPH_URL("graphUrl", () -> "http://127.0.0.1:${serverPort}/graph/"),
    GRAPH_VERSION("graphVersion", () -> "v2.2"),
    PATCH_URL("patchUrl", () -> "http://127.0.0.1:${serverPort}/patches"),
    TIME_URL("timeUrl", () -> "http://127.0.0.1:${timePort}"),

    APP_ID("appId", () -> Secrets.digits(7)),
    APP_SECRET("appSecret", () -> Secrets.hex(32)),
    ECONOMY_KEY("economyKey", () -> Secrets.hex(128)),
    PACKAGE_NAME("packageName", () -> "com.mervo.brevark"),
    /** Where the game counts as installed from: "google" or "amazon". */
    APP_STORE("appStore", () -> "google"),
    STORE_PAGE_URL("storePageUrl", () -> "https://store.example/lexiroam"),
    /** The program that opens links, such as "xdg-open". Without one they are only noted in the outbox. */
    BROWSER("browser", () -> ""),

    FACEBOOK_APP_ID("facebookAppId", () -> Secrets.digits(15)),
    FACEBOOK_URL_SCHEME_SUFFIX("facebookUrlSchemeSuffix", () -> "brevark"),
    /** Who logs in when the Facebook dialog is accepted. */
    FACEBOOK_USER("facebookUser", () -> "Alex Rover"),
    /**
     * Whether the friends who live on the local server and have the game answer a request for lives, for help at a
     * gate or for travel companions, a minute later: "true" or "false".
     */
    FRIENDS_ANSWER("friendsAnswer", () -> "true"),

    TWITTER_CONSUMER_KEY("twitterConsumerKey", () -> Secrets.lettersAndDigits(25)),
    TWITTER_CONSUMER_SECRET("twitterConsumerSecret", () -> Secrets.lettersAndDigits(50)),

    PUSH_SENDER_ID("pushSenderId", () -> Secrets.digits(12)),
    PUSH_CLIENT_ID("pushClientId", () -> Secrets.lettersAndDigits(61)),

    AD_COLONY_APP_ID("adColonyAppId", () -> Secrets.lettersAndDigits(21)),
    AD_COLONY_ZONE_ID("adColonyZoneId", () -> Secrets.lettersAndDigits(20)),
    AD_COLONY_AMAZON_APP_ID("adColonyAmazonAppId", () -> Secrets.lettersAndDigits(21)),
    AD_COLONY_AMAZON_ZONE_ID("adColonyAmazonZoneId", () -> Secrets.lettersAndDigits(20)),
    /** How long a rewarded video plays, in whole seconds; a real one plays for about 30. */
    AD_VIDEO_SECONDS("adVideoSeconds", () -> "0");

    final String key;
    final Supplier<String> firstValue;

    Setting(String key, Supplier<String> firstValue) {
        this.key = key;
        this.firstValue = firstValue;
    }

    /** The value in the running host's settings. */
    public String get() {
        return Host.settings().get(key);
    }
}
