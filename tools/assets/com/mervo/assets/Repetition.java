package com.mervo.assets;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The "each" attribute, which repeats an element once per row of a table. "x y: 1 2, 3 4" makes
 * two copies with $x and $y filled in; a row such as "A..Z" or "1..5" stands for its whole range.
 */
final class Repetition {
    private static final Pattern VARIABLE = Pattern.compile("\\$([a-z]+)");
    private static final Pattern RANGE = Pattern.compile("(\\w)\\.\\.(\\w)");

    private Repetition() {}

    /** The variables of each copy, on top of those of the enclosing elements. */
    static List<Map<String, String>> rows(String table, Map<String, String> outer) {
        String[] headAndBody = substitute(table, outer).split(":", 2);
        if (headAndBody.length != 2) {
            throw new ContentException("each=\"" + table + "\" does not name its variables");
        }
        String[] names = headAndBody[0].trim().split("\\s+");
        List<Map<String, String>> rows = new ArrayList<>();
        for (String row : expandRanges(headAndBody[1].split(","))) {
            String[] values = row.split("\\s+");
            if (values.length != names.length) {
                throw new ContentException("the row \"" + row + "\" does not fit " + List.of(names));
            }
            Map<String, String> variables = new HashMap<>(outer);
            for (int i = 0; i < names.length; i++) {
                variables.put(names[i], values[i]);
            }
            rows.add(variables);
        }
        return rows;
    }

    static String substitute(String text, Map<String, String> variables) {
        if (text.indexOf('$') < 0) {
            return text;
        }
        return VARIABLE.matcher(text).replaceAll(use -> {
            String value = variables.get(use.group(1));
            if (value == null) {
                throw new ContentException("no \"each\" defines " + use.group());
            }
            return Matcher.quoteReplacement(value);
        });
    }

    private static List<String> expandRanges(String[] rows) {
        List<String> expanded = new ArrayList<>();
        for (String row : rows) {
            Matcher range = RANGE.matcher(row.trim());
            if (!range.matches()) {
                expanded.add(row.trim());
                continue;
            }
            for (char c = range.group(1).charAt(0); c <= range.group(2).charAt(0); c++) {
                expanded.add(String.valueOf(c));
            }
        }
        return expanded;
    }
}
