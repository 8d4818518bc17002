package android.util;

import com.mervo.host.LogFile;
import java.io.PrintWriter;
import java.io.StringWriter;

/** The system log. No token, key or query string may be passed to it, not even inside an exception's message. */
public final class Log {
    private Log() {}

    public static int d(String tag, String message) {
        return write('D', tag, message);
    }

    public static int i(String tag, String message) {
        return write('I', tag, message);
    }

    public static int w(String tag, String message) {
        return write('W', tag, message);
    }

    public static int w(String tag, String message, Throwable error) {
        return w(tag, withTrace(message, error));
    }

    public static int e(String tag, String message) {
        return write('E', tag, message);
    }

    public static int e(String tag, String message, Throwable error) {
        return e(tag, withTrace(message, error));
    }

    public static String getStackTraceString(Throwable error) {
        var trace = new StringWriter();
        error.printStackTrace(new PrintWriter(trace));
        return trace.toString().stripTrailing();
    }

    private static String withTrace(String message, Throwable error) {
        return message + ": " + getStackTraceString(error);
    }

    private static int write(char priority, String tag, String message) {
        String line = priority + "/" + tag + ": " + message;
        LogFile.write(line);
        return line.length();
    }
}
