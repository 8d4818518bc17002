package android.app;

import android.content.Context;

/** The context of the screen in front, over which a phone would show the SDK's dialogs. */
public class Activity extends Context {}
