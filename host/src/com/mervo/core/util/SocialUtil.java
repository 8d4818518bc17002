package com.mervo.core.util;

/** The types that the SDK's social, economy and push modules share. */
public final class SocialUtil {
    /** The social networks. */
    public enum SNID { Facebook, Mervo, Corvanet, Anonymous, MervoCVX, GooglePlay }

    /** Exactly one of these is called, once, for each call that it is given to. */
    public interface SocialResponseListener<T> {
        void onRequestComplete(T answer);

        void onError(int code, String message);
    }

    private SocialUtil() {}
}
