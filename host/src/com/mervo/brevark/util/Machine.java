package com.mervo.brevark.util;

import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Optional;

/** Facts about the computer that the game runs on. */
public final class Machine {
    private static final Path FIRMWARE_FACTS = Path.of("/sys/class/dmi/id");
    private static final Path NETWORK_DEVICES = Path.of("/sys/class/net");

    /** The chassis types "tablet", "convertible" and "detachable" of the firmware's tables. */
    private static final String TABLET_CHASSIS_TYPES = "30|31|32";

    private Machine() {}

    /** The product name, or the system and processor where the firmware gives none. */
    public static String model() {
        return firmwareFact("product_name").orElse(System.getProperty("os.name") + " " + System.getProperty("os.arch"));
    }

    public static boolean isTablet() {
        return firmwareFact("chassis_type").orElse("").matches(TABLET_CHASSIS_TYPES);
    }

    /** "wifi" or "ethernet", or "loopback" when the machine can only reach itself. */
    public static String connectionKind() {
        try {
            String kind = "loopback";
            for (NetworkInterface device : NetworkInterface.networkInterfaces().toList()) {
                if (device.isUp() && !device.isLoopback()) {
                    if (Files.exists(NETWORK_DEVICES.resolve(device.getName()).resolve("wireless"))) {
                        return "wifi";
                    }
                    kind = "ethernet";
                }
            }
            return kind;
        } catch (SocketException unreadable) {
            return "unknown";
        }
    }

    private static Optional<String> firmwareFact(String name) {
        try {
            return Optional.of(Files.readString(FIRMWARE_FACTS.resolve(name)).strip()).filter(text -> !text.isEmpty());
        } catch (IOException absent) {
            return Optional.empty();
        }
    }
}
