package com.mervo.brevark.jni.managers;

/**
 * Calls back into the native game. A handle stands for a native delegate; it is opaque, is never
 * freed from here, and may be used on any thread. The delegate runs in the game's next frame.
 */
public final class DelegateManager {
    private DelegateManager() {}

    public static void invoke(long handle, int value) {
        nativeInvokeDelegateJI(handle, value);
    }

    public static void invoke(long handle, long value) {
        nativeInvokeDelegateJJ(handle, value);
    }

    public static void invoke(long handle, int value, String text) {
        nativeInvokeDelegateJILString(handle, value, text);
    }

    private static native void nativeInvokeDelegateJI(long handle, int value);

    private static native void nativeInvokeDelegateJJ(long handle, long value);

    private static native void nativeInvokeDelegateJILString(long handle, int value, String text);
}
