package com.mervo.sdk.cxx;

import android.app.Activity;
import android.content.Context;
import com.mervo.host.Host;
import com.mervo.host.Shutdown;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Starts the SDK's native half, and makes the listeners through which Java answers it. */
public final class CXXContext {
    /** Forwards a listener's calls to the native object at the address {@code dispatcher}. */
    private record Forwarder(long id, long dispatcher) implements InvocationHandler {
        @Override
        public Object invoke(Object proxy, Method method, Object[] args) {
            // Forwarded, these would pass for the answer that the native side is waiting for.
            if (method.getDeclaringClass() == Object.class) {
                return answerItself(proxy, method.getName(), args);
            }
            Object result = notifyCXX(id, dispatcher, method.getName(), args);
            return result == null && method.getReturnType() == boolean.class ? Boolean.FALSE : result;
        }

        private Object answerItself(Object proxy, String name, Object[] args) {
            if (name.equals("equals")) {
                return proxy == args[0];
            }
            return name.equals("hashCode") ? System.identityHashCode(proxy) : "Native listener " + id;
        }
    }

    private CXXContext() {}

    /** Comes before every other use of the SDK. The context outlives the SDK's threads and the game's objects. */
    public static void start() {
        if (!createNativeContext(new Activity())) {
            throw new IllegalStateException("The SDK's native half does not start");
        }
        Host.onShutdown(Shutdown.Phase.CLOSE, CXXContext::destroyNativeContext);
    }

    public static Object createProxiedCallback(long id, long dispatcher, Class<?> listener) {
        return Proxy.newProxyInstance(
                listener.getClassLoader(), new Class<?>[] {listener}, new Forwarder(id, dispatcher));
    }

    public static native boolean createNativeContext(Context context);

    public static native void destroyNativeContext();

    public static native void setAndroidContext(Context context);

    private static native Object notifyCXX(long id, long dispatcher, String methodName, Object[] args);
}
