package com.mervo.assets;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * One sound of a ".sounds" file: a heading, and under it an indented line for each voice.
 *
 * <pre>
 * sfx_chime.wav step=0.1 room=0.2
 *     bell gain=0.5: C5 - E5+G5*2 C5>C6
 * </pre>
 *
 * docs/art.md describes the notation.
 */
record Recipe(String name, Map<String, Double> options, List<Note> notes) {
    /** Times are in seconds; the pitch glides from one frequency to the other. */
    record Note(Timbre timbre, double start, double length, double fromHz, double toHz, double gain) {}

    private static final Map<String, Double> SOUND_DEFAULTS =
            Map.of("step", 0.1, "peak", 0.6, "room", 0.1, "loop", 0.0);
    private static final Map<String, Double> VOICE_DEFAULTS =
            Map.of("gain", 1.0, "at", 0.0, "times", 1.0, "shift", 0.0);
    private static final Pattern PITCH = Pattern.compile("([A-G])([#b]?)(\\d)");
    private static final String SEMITONES = "C.D.EF.G.A.B";
    private static final int CONCERT_A = 57;
    private static final double CONCERT_A_HZ = 440;

    static List<Recipe> readAll(Path file) throws IOException {
        List<Recipe> recipes = new ArrayList<>();
        List<String> lines = Files.readAllLines(file);
        for (int i = 0; i < lines.size(); i++) {
            try {
                readLine(lines.get(i), recipes);
            } catch (ContentException | IllegalArgumentException error) {
                throw new ContentException(error.getMessage()).at(file + ":" + (i + 1));
            }
        }
        return recipes;
    }

    /** The level of the loudest sample, from 0 to 1. */
    double peak() {
        return options.get("peak");
    }

    /** How much reverberation is mixed in. */
    double room() {
        return options.get("room");
    }

    /** The length after which the sound starts over, or 0 when it plays once. */
    double loopSeconds() {
        return options.get("loop") * options.get("step");
    }

    private static void readLine(String line, List<Recipe> recipes) {
        if (line.isBlank() || line.trim().startsWith("#")) {
            return;
        }
        if (!Character.isWhitespace(line.charAt(0))) {
            String[] words = words(line);
            recipes.add(new Recipe(words[0], options(words, SOUND_DEFAULTS), new ArrayList<>()));
            return;
        }
        String[] voiceAndScore = line.split(":", 2);
        if (recipes.isEmpty() || voiceAndScore.length != 2) {
            throw new ContentException("expected \"timbre options: notes\" under a file name");
        }
        recipes.get(recipes.size() - 1).addVoice(words(voiceAndScore[0]), words(voiceAndScore[1].replace('|', ' ')));
    }

    private void addVoice(String[] voice, String[] score) {
        Timbre timbre = Timbre.named(voice[0]);
        Map<String, Double> settings = options(voice, VOICE_DEFAULTS);
        double step = options.get("step");
        double time = settings.get("at") * step;
        for (int pass = 0; pass < settings.get("times"); pass++) {
            for (String event : score) {
                String[] chordAndSteps = event.split("\\*", 2);
                double length = step * (chordAndSteps.length == 2 ? Double.parseDouble(chordAndSteps[1]) : 1);
                if (!chordAndSteps[0].equals("-")) {
                    addChord(chordAndSteps[0], timbre, time, length, settings);
                }
                time += length;
            }
        }
    }

    private void addChord(String chord, Timbre timbre, double start, double length, Map<String, Double> settings) {
        double shift = settings.get("shift");
        for (String note : chord.split("\\+")) {
            String[] glide = note.split(">", 2);
            notes.add(new Note(timbre, start, length, hertz(glide[0], shift), hertz(glide[glide.length - 1], shift),
                    settings.get("gain")));
        }
    }

    private static double hertz(String name, double shift) {
        Matcher pitch = PITCH.matcher(name);
        if (!pitch.matches()) {
            throw new ContentException("\"" + name + "\" is not a note");
        }
        int accidental = switch (pitch.group(2)) {
            case "#" -> 1;
            case "b" -> -1;
            default -> 0;
        };
        int semitone =
            12 * Integer.parseInt(pitch.group(3)) + SEMITONES.indexOf(pitch.group(1)) + accidental;
        return CONCERT_A_HZ * Math.pow(2, (semitone + shift - CONCERT_A) / 12);
    }

    /** Reads the name=number words that follow the first word. */
    private static Map<String, Double> options(String[] words, Map<String, Double> defaults) {
        Map<String, Double> options = new TreeMap<>(defaults);
        for (String word : List.of(words).subList(1, words.length)) {
                    String[] nameAndValue = word.split("=", 2);
                    if (nameAndValue.length != 2 || !defaults.containsKey(nameAndValue[0])) {
                        throw new ContentException("\"" + word + "\" sets none of " + options.keySet());
                    }
                    options.put(nameAndValue[0], Double.parseDouble(nameAndValue[1]));
                }
                return options;
        }

        private static String[] words(String text) {
            return text.trim().split("\\s+");
        }
    }
