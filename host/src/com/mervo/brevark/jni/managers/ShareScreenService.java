package com.mervo.brevark.jni.managers;

import com.mervo.brevark.jni.Globals;
import com.mervo.brevark.util.Journal;
import com.mervo.host.Dialog;
import java.util.Map;

/** Stands in for the share sheet, whose only option here is the outbox. */
public final class ShareScreenService {
    private static final String OPTION = "outbox";
    private static final Journal SHARES = new Journal("shares");

    private ShareScreenService() {}

    public static void surfaceShareScreen(String text, String imagePath) {
        if (Dialog.SHARE.answer() == Dialog.Answer.ACCEPT) {
            SHARES.record("share", Map.of("text", text, "image", imagePath));
            Globals.Track.logShareClick(OPTION);
        }
    }
}
