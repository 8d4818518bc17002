package com.mervo.assets;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.Arrays;
import java.util.Random;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;

/** Plays a recipe into a WAV file. The sound is mono, because only mono sources can be panned. */
final class Synthesiser {
    private static final int RATE = 32000;
    private static final double ROOM_TAIL_SECONDS = 1.5;
    /** Echo spacings with no common factor, so that the room has no pitch of its own. */
    private static final int[] ROOM_DELAYS = {1009, 1187, 1361, 1567, 1747, 1999};
    private static final double ROOM_FEEDBACK = 0.76;
    private static final double ROOM_BRIGHTNESS = 0.55;
    private static final double NOISE_DAMPING = 0.9;
    private static final double NOISE_DECAY_PER_NOTE = 4;
    private static final double INAUDIBLE = 0.002;

    private Synthesiser() {}

    static byte[] render(Recipe recipe) throws IOException {
        double end = recipe.notes()
                             .stream()
                             .mapToDouble(note -> note.start() + duration(note))
                             .max()
                             .orElseThrow(() -> new ContentException("the sound has no notes"));
        double[] mix = new double[samples(end + ROOM_TAIL_SECONDS)];
        Random noise = new Random(1);
        for (Recipe.Note note : recipe.notes()) {
            add(note, note.timbre().partials.length == 0 ? noise(note, noise) : tone(note), mix);
        }
        addRoom(mix, recipe.room());
        double loop = recipe.loopSeconds();
        return wave(loop > 0 ? wrap(mix, samples(loop)) : trim(mix), recipe.peak());
    }

    private static double[] tone(Recipe.Note note) {
        double[] sound = new double[samples(duration(note))];
        double glide = glidePerSample(note);
        int held = samples(note.length());
        for (Timbre.Partial partial : note.timbre().partials) {
            if (partial.ratio() * Math.max(note.fromHz(), note.toHz()) >= RATE / 2.0) {
                continue;
            }
            double turn = 2 * Math.PI * note.fromHz() * partial.ratio() / RATE;
            double fade = Math.exp(-partial.decay() / RATE);
            double level = partial.level();
            double phase = 0;
            for (int i = 0; i < sound.length && level > INAUDIBLE; i++) {
                sound[i] += level * Math.sin(phase);
                phase += turn;
                level *= fade;
                turn *= i < held ? glide : 1;
            }
        }
        return sound;
    }

    /** White noise through a band-pass filter that follows the note's pitch. */
    private static double[] noise(Recipe.Note note, Random random) {
        double[] sound = new double[samples(duration(note))];
        double glide = glidePerSample(note);
        int held = samples(note.length());
        double hertz = note.fromHz();
        double low = 0;
        double band = 0;
        for (int i = 0; i < sound.length; i++) {
            // The filter is stable only while its coefficient stays at or below 1.
            double coefficient = Math.min(1, 2 * Math.PI * hertz / RATE);
            low += coefficient * band;
            band += coefficient * (random.nextDouble(-1, 1) - low - NOISE_DAMPING * band);
            double decay = Math.exp(-NOISE_DECAY_PER_NOTE * i / sound.length);
            sound[i] = band * decay / Math.sqrt(coefficient);
            hertz *= i < held ? glide : 1;
        }
        return sound;
    }

    private static void add(Recipe.Note note, double[] sound, double[] mix) {
        int start = samples(note.start());
        double attack = samples(note.timbre().attackSeconds);
        double release = samples(note.timbre().releaseSeconds);
        for (int i = 0; i < sound.length; i++) {
            double envelope = Math.min(1, i / attack) * Math.min(1, (sound.length - i) / release);
            mix[start + i] += note.gain() * envelope * sound[i];
        }
    }

    private static void addRoom(double[] mix, double amount) {
        double[] dry = mix.clone();
        for (int delay : ROOM_DELAYS) {
            double[] line = new double[delay];
            double dulled = 0;
            for (int i = 0; i < mix.length; i++) {
                dulled += ROOM_BRIGHTNESS * (line[i % delay] - dulled);
                line[i % delay] = dry[i] + ROOM_FEEDBACK * dulled;
                mix[i] += amount * dulled / Math.sqrt(ROOM_DELAYS.length);
            }
        }
    }

    /** Lays whatever rings on past the end over the beginning, so that the loop has no seam. */
    private static double[] wrap(double[] mix, int length) {
        double[] loop = new double[length];
        for (int i = 0; i < mix.length; i++) {
            loop[i % length] += mix[i];
        }
        return loop;
    }

    private static double[] trim(double[] mix) {
        double floor = INAUDIBLE * loudest(mix);
        int length = mix.length;
        while (length > 1 && Math.abs(mix[length - 1]) < floor) {
            length--;
        }
        return Arrays.copyOf(mix, length);
    }

    private static byte[] wave(double[] mix, double peak) throws IOException {
        double scale = peak * Short.MAX_VALUE / loudest(mix);
        ByteBuffer pcm = ByteBuffer.allocate(Short.BYTES * mix.length);
        pcm.order(ByteOrder.LITTLE_ENDIAN);
        for (double sample : mix) {
            pcm.putShort((short) Math.round(sample * scale));
        }
        AudioFormat format = new AudioFormat(RATE, Short.SIZE, 1, true, false);
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        AudioSystem.write(new AudioInputStream(new ByteArrayInputStream(pcm.array()), format, mix.length),
                AudioFileFormat.Type.WAVE, file);
        return file.toByteArray();
    }

    private static double loudest(double[] mix) {
        return Arrays.stream(mix).map(Math::abs).max().orElse(0);
    }

    private static double glidePerSample(Recipe.Note note) {
        return Math.pow(note.toHz() / note.fromHz(), 1.0 / samples(note.length()));
    }

    private static double duration(Recipe.Note note) {
        return note.length() + note.timbre().releaseSeconds;
    }

    private static int samples(double seconds) {
        return (int) Math.round(seconds * RATE);
    }
}
