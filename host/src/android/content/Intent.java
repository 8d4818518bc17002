package android.content;

/** Names an activity to be opened. */
public record Intent(Context context, Class<?> activity) {}
