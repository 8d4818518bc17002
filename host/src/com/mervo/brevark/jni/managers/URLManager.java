package com.mervo.brevark.jni.managers;

import android.util.Log;
import com.mervo.brevark.util.Journal;
import com.mervo.host.Setting;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.Map;

/** Opens links: each is noted in the outbox, and handed to a browser if the settings name one. */
public final class URLManager {
    private static final Journal LINKS = new Journal("links");

    /** Keeps local files, and texts that a browser would read as options, off its command line. */
    private static final String OPENABLE = "(?i)(https?://|mailto:).+";

    private URLManager() {}

    public static boolean openURL(String url) {
        if (!url.matches(OPENABLE)) {
            return false;
        }
        boolean noted = LINKS.record("open", Map.of("url", url));
        String browser = Setting.BROWSER.get();
        return browser.isEmpty() ? noted : launch(browser, url);
    }

    private static boolean launch(String browser, String url) {
        try {
            new ProcessBuilder(browser, url).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
            return true;
        } catch (IOException failure) {
            Log.e("URLManager", "Cannot start the browser", failure);
            return false;
        }
    }
}
