package com.mervo.server;

import java.time.Clock;
import java.time.Instant;
import java.util.List;

/**
 * The social network behind the Facebook accounts. It is a small town: everybody is everybody's friend. Those who
 * have granted the game a permission use it; the others can be invited.
 */
public final class SocialGraph {
    /** A message from one friend to another through the game; {@code data} is the game's own text. */
    public record AppRequest(String id, Account from, Account to, String message, String data, Instant created) {}

    private static final int REQUEST_ID_DIGITS = 16;

    private final Database database;
    private final Accounts accounts;
    private final Clock clock;

    SocialGraph(Database database, Accounts accounts, Clock clock) {
        this.database = database;
        this.accounts = accounts;
        this.clock = clock;
        database.update("CREATE TABLE IF NOT EXISTS permissions (qid TEXT, name TEXT, PRIMARY KEY (qid, name))");
        database.update("CREATE TABLE IF NOT EXISTS app_requests (id TEXT PRIMARY KEY, sender TEXT, recipient TEXT, "
                + "message TEXT, data TEXT, created INTEGER)");
    }

    public List<Account> friendsOf(Account account) {
        return accounts.facebookAccounts().stream().filter(other -> !other.equals(account)).toList();
    }

    public boolean usesApp(Account account) {
        return !permissionsOf(account).isEmpty();
    }

    public List<String> permissionsOf(Account account) {
        return database.list(
                "SELECT name FROM permissions WHERE qid = ? ORDER BY rowid", row -> row.getString(1), account.qid());
    }

    public void grant(Account account, List<String> permissions) {
        for (String permission : permissions) {
            database.update("INSERT OR IGNORE INTO permissions VALUES (?, ?)", account.qid(), permission);
        }
    }

    public void revoke(Account account, String permission) {
        database.update("DELETE FROM permissions WHERE qid = ? AND name = ?", account.qid(), permission);
    }

    /** Gives the new request's id. */
    public String sendRequest(Account from, Account to, String message, String data) {
        return sendRequest(from, to, message, data, clock.instant());
    }

    /** A request that reaches its recipient's inbox at {@code arrival}, and that nobody sees before. */
    public String sendRequest(Account from, Account to, String message, String data, Instant arrival) {
        String id = Secrets.digits(REQUEST_ID_DIGITS) + "_" + to.userId();
        database.update("INSERT INTO app_requests VALUES (?, ?, ?, ?, ?, ?)", id, from.qid(), to.qid(), message, data,
                arrival.toEpochMilli());
        return id;
    }

    /** Those that have arrived, newest first. */
    public List<AppRequest> requestsTo(Account to) {
        Database.RowReader<AppRequest> reader = row -> {
            Account from = accounts.byQid(row.getString("sender")).orElseThrow();
            return new AppRequest(row.getString("id"), from, to, row.getString("message"), row.getString("data"),
                    Instant.ofEpochMilli(row.getLong("created")));
        };
        return database.list(
                "SELECT * FROM app_requests WHERE recipient = ? AND created <= ? ORDER BY created DESC, rowid DESC",
                reader, to.qid(), clock.millis());
    }

    /** False when {@code recipient} has no such request. */
    public boolean deleteRequest(Account recipient, String id) {
        return database.update("DELETE FROM app_requests WHERE id = ? AND recipient = ?", id, recipient.qid()) > 0;
    }
}
