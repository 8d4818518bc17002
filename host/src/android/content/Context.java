package android.content;

/** The application's environment. The native library asks it only where classes come from. */
public class Context {
    public ClassLoader getClassLoader() {
        return getClass().getClassLoader();
    }
}
