package android;

/** The ids of the system's own resources. */
public final class R {
    public static final class drawable {
        public static final int sym_def_app_icon = 1;

        private drawable() {}
    }

    private R() {}
}
