package com.mervo.sdk.economy;

import com.mervo.sdk.economy.Economy.Snid;
import com.mervo.sdk.economy.EconomyManager.InstallationSource;
import com.mervo.sdk.economy.EconomyManager.TestEnvironment;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** What the game has told the economy about itself. It accompanies every sync, for the server's records. */
final class ClientOptions {
    volatile String applicationVersion = "";
    volatile int gameId;
    volatile int gameSkuId;
    volatile InstallationSource installationSource;
    volatile TestEnvironment testEnvironment;
    volatile boolean developerMode;
    volatile String clientTime;
    volatile boolean useCurrentClientTime = true;
    volatile Snid trackSnid;
    volatile int trackClientId;
    volatile String pushContactToken;
    final Map<String, Integer> counters = new ConcurrentHashMap<>();
}
