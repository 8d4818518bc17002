package com.mervo.server.services;

import com.google.gson.JsonObject;
import com.mervo.server.Database;
import com.mervo.server.http.Fields;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Json;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** What each player holds. Nothing goes below 0, and the bought part of a balance is spent last. */
final class Wallets {
    /** One change to a wallet. A duration above 0 lends the good for that many seconds. */
    record Adjustment(Kind type, String code, long amount, long duration) {
        enum Kind { GRANT_GOOD, REMOVE_GOOD, GRANT_CURRENCY, REDUCE_CURRENCY }

        private static final long MAX_AMOUNT = 1_000_000_000_000L;

        static Adjustment read(Fields fields) {
            try {
                return new Adjustment(Kind.valueOf(fields.text("type")), fields.text("code"),
                        inRange(fields.number("amount")), inRange(fields.number("duration", 0)));
            } catch (IllegalArgumentException e) {
                throw HttpError.badRequest("unknown adjustment type");
            }
        }

        boolean isGrant() {
            return type == Kind.GRANT_GOOD || type == Kind.GRANT_CURRENCY;
        }

        boolean isCurrency() {
            return type == Kind.GRANT_CURRENCY || type == Kind.REDUCE_CURRENCY;
        }

        /** A grant of the same currency or good. */
        Adjustment grantOf(long amount) {
            return new Adjustment(isCurrency() ? Kind.GRANT_CURRENCY : Kind.GRANT_GOOD, code, amount, 0);
        }

        private static long inRange(long amount) {
            if (amount < 0 || amount > MAX_AMOUNT) {
                throw HttpError.badRequest("an amount is out of range");
            }
            return amount;
        }
    }

    /** The sums of a wallet, named as its statement names them. */
    private static final String BALANCES = "balances";
    private static final String PAID_BALANCES = "paidBalances";
    private static final String GOODS = "goods";
    private static final String EXPIRIES = "expiries";
    private static final List<String> SUMS = List.of(BALANCES, PAID_BALANCES, GOODS, EXPIRIES);

    private final Database database;

    Wallets(Database database) {
        this.database = database;
        database.update("CREATE TABLE IF NOT EXISTS wallets (player_id TEXT, sum TEXT, code TEXT, amount INTEGER, "
                + "PRIMARY KEY (player_id, sum, code))");
    }

    /** Answers how much was really taken, which is less than asked when another device spent it first. */
    long apply(String player, Adjustment adjustment, long time, boolean paid) {
        String code = adjustment.code();
        if (adjustment.duration() > 0) {
            set(player, EXPIRIES, code, Math.max(time, get(player, EXPIRIES, code)) + adjustment.duration());
            return 0;
        }
        String sum = adjustment.isCurrency() ? BALANCES : GOODS;
        long change = adjustment.isGrant() ? adjustment.amount() : -adjustment.amount();
        long before = get(player, sum, code);
        long after = Math.max(0, before + change);
        set(player, sum, code, after);
        if (adjustment.isCurrency()) {
            set(player, PAID_BALANCES, code, Math.min(after, get(player, PAID_BALANCES, code) + (paid ? change : 0)));
        }
        return Math.max(0, before - after);
    }

    /** Leaves the source empty. */
    void move(String source, String target) {
        for (String sum : SUMS) {
            amounts(source, sum).forEach((code, amount) -> {
                long held = get(target, sum, code);
                set(target, sum, code, sum.equals(EXPIRIES) ? Math.max(held, amount) : held + amount);
            });
        }
        database.update("DELETE FROM wallets WHERE player_id = ?", source);
    }

    long balance(String player, String currency) {
        return get(player, BALANCES, currency);
    }

    JsonObject statement(String player) {
        var statement = new JsonObject();
        SUMS.forEach(sum -> statement.add(sum, Json.of(amounts(player, sum))));
        return statement;
    }

    private Map<String, Long> amounts(String player, String sum) {
        var amounts = new TreeMap<String, Long>();
        database.list("SELECT code, amount FROM wallets WHERE player_id = ? AND sum = ?",
                row -> amounts.put(row.getString(1), row.getLong(2)), player, sum);
        return amounts;
    }

    private long get(String player, String sum, String code) {
        return amounts(player, sum).getOrDefault(code, 0L);
    }

    private void set(String player, String sum, String code, long amount) {
        database.update("INSERT OR REPLACE INTO wallets VALUES (?, ?, ?, ?)", player, sum, code, amount);
    }
}
