package com.mervo.assets;

import java.util.Arrays;
import java.util.Locale;

/** The instruments. A tone is a sum of partials; a timbre without any is noise around its pitch. */
enum Timbre {
    MARIMBA(0.002, 0.5, partial(1, 1, 8), partial(4, 0.3, 30), partial(9.2, 0.06, 70)),
    BELL(0.002, 0.9, partial(1, 1, 4), partial(2, 0.3, 6), partial(3, 0.12, 9), partial(5.4, 0.06, 16)),
    PIANO(0.004, 0.25, partial(1, 1, 2.2), partial(2, 0.35, 3.5), partial(3, 0.12, 6), partial(4, 0.05, 10)),
    PLUCK(0.002, 0.6, partial(1, 1, 3.5), partial(2, 0.6, 5), partial(3, 0.4, 8), partial(4, 0.22, 12),
            partial(5, 0.14, 17), partial(7, 0.07, 26)),
    /** Two reeds tuned slightly apart, as in an accordion. */
    REED(0.035, 0.08, partial(1, 0.6, 0.4), partial(1.004, 0.35, 0.4), partial(2, 0.25, 0.5), partial(2.008, 0.15, 0.5),
            partial(3, 0.2, 0.6), partial(4.016, 0.07, 0.8), partial(5, 0.05, 1)),
    FLUTE(0.06, 0.15, partial(1, 1, 0.5), partial(2, 0.18, 0.9), partial(3, 0.06, 1.5)),
    PAD(0.5, 0.9, partial(0.998, 0.4, 0.1), partial(1.001, 0.7, 0.1), partial(2.003, 0.15, 0.2)),
    BASS(0.008, 0.12, partial(1, 1, 2.5), partial(2, 0.45, 4), partial(3, 0.15, 7)),
    /** A plain tone that dies quickly: glide it for pops, chirps and drums. */
    POP(0.002, 0.04, partial(1, 1, 12)),
    HIT(0.001, 0.03),
    WHOOSH(0.12, 0.15);

    /** {@code decay} is the rate at which the level falls, in e-foldings per second. */
    record Partial(double ratio, double level, double decay) {}

    final double attackSeconds;
    final double releaseSeconds;
    final Partial[] partials;

    Timbre(double attackSeconds, double releaseSeconds, Partial... partials) {
        this.attackSeconds = attackSeconds;
        this.releaseSeconds = releaseSeconds;
        this.partials = partials;
    }

    static Timbre named(String name) {
        return Arrays.stream(values())
                .filter(timbre -> timbre.name().toLowerCase(Locale.ROOT).equals(name))
                .findFirst()
                .orElseThrow(() -> new ContentException("there is no timbre \"" + name + "\""));
    }

    private static Partial partial(double ratio, double level, double decay) {
        return new Partial(ratio, level, decay);
    }
}
