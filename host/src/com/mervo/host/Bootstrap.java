package com.mervo.host;

import com.mervo.brevark.NotificationClicks;
import com.mervo.brevark.jni.managers.Managers;
import com.mervo.core.net.request.RequestQueue;
import com.mervo.sdk.cxx.CXXContext;
import com.mervo.sdk.economy.EconomyManager;
import com.mervo.sdk.kinloop.Kinloop;
import com.mervo.sdk.notifications.NotificationCenter;
import com.mervo.sdk.push.PushNotificationManager;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Map;

/** Joins the native library to a started {@link Host}, and starts the Java classes that it will call. */
public final class Bootstrap {
    private Bootstrap() {}

    public static void start(Path library) throws IOException {
        System.load(library.toAbsolutePath().toString());
        configureLibrary();
        Host.onShutdown(Shutdown.Phase.CLOSE, Stage::release);
        startSdk();
        startManagers();
    }

    private static void configureLibrary() throws IOException {
        Map<String, String> settings = Host.settings().all();
        Path writableFolder = PrivateFiles.createFolder(Host.dataFolder().resolve("files"));
        Stage.configure(settings.keySet().toArray(String[] ::new), settings.values().toArray(String[] ::new),
                Host.options().resourceFolder.toAbsolutePath().toString(), writableFolder.toString(),
                Host.logFile().toString());
    }

    /** Each class registers its own end with {@link Host#onShutdown}. */
    private static void startSdk() {
        CXXContext.start();
        RequestQueue.start();
        Kinloop.start();
        EconomyManager.start();
        NotificationCenter.start(new NotificationClicks());
        PushNotificationManager.start();
    }

    /** The game's managers come second, because their exports may call the SDK. */
    private static void startManagers() {
        Managers.start();
    }
}
