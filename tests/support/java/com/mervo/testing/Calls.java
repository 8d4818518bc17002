package com.mervo.testing;

import android.util.Log;
import com.google.gson.Gson;
import com.google.gson.JsonArray;
import com.google.gson.JsonParser;
import com.mervo.server.http.Json;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** Lets a C++ test call any static method by name, with arguments and result as JSON. */
final class Calls {
    private static final Gson GSON = new Gson();

    private Calls() {}

    /** Answers <code>{"result": …}</code> or <code>{"error": stack trace}</code>. */
    static String call(String name, String arguments) {
        try {
            return Json.object("result", invoke(name, JsonParser.parseString(arguments).getAsJsonArray())).toString();
        } catch (InvocationTargetException e) {
            return Json.object("error", Log.getStackTraceString(e.getCause())).toString();
        } catch (ReflectiveOperationException | RuntimeException | LinkageError e) {
            return Json.object("error", Log.getStackTraceString(e)).toString();
        }
    }

    private static Object invoke(String name, JsonArray arguments) throws ReflectiveOperationException {
        Method method = find(name, arguments.size());
        var values = new Object[arguments.size()];
        Arrays.setAll(values, i -> GSON.fromJson(arguments.get(i), method.getGenericParameterTypes()[i]));
        method.trySetAccessible();
        return method.invoke(null, values);
    }

    private static Method find(String name, int parameterCount) throws ReflectiveOperationException {
        int dot = name.lastIndexOf('.');
        String owner = name.substring(0, dot);
        Class<?> type = Class.forName(owner.contains(".") ? owner : Calls.class.getPackageName() + "." + owner);
        return Arrays.stream(type.getDeclaredMethods())
                .filter(method -> Modifier.isStatic(method.getModifiers()))
                .filter(method -> method.getName().equals(name.substring(dot + 1)))
                .filter(method -> method.getParameterCount() == parameterCount)
                .findFirst()
                .orElseThrow(() -> new NoSuchMethodException(name + " with " + parameterCount + " parameters"));
    }
}
