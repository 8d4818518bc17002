package com.mervo.server;

import com.mervo.server.Account.Network;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.util.List;
import java.util.Optional;

/**
 * Accounts, their sessions, and the player ids that they may act for. A player id names one saved game and one
 * wallet; several accounts share it once a Facebook login has tied their devices together.
 */
public final class Accounts {
    private static final int QID_DIGITS = 11;
    private static final int FACEBOOK_ID_DIGITS = 15;
    private static final int TOKEN_LENGTH = 40;

    private final Database database;

    Accounts(Database database) {
        this.database = database;
        database.update("CREATE TABLE IF NOT EXISTS accounts (qid TEXT PRIMARY KEY, network TEXT, "
                + "user_id TEXT UNIQUE, name TEXT, player_id TEXT)");
        database.update("CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, qid TEXT)");
        database.update("CREATE TABLE IF NOT EXISTS players (qid TEXT, player_id TEXT, PRIMARY KEY (qid, player_id))");
    }

    public Account createAnonymous() {
        String qid = Secrets.digits(QID_DIGITS);
        return insert(new Account(qid, Network.ANONYMOUS, qid, ""));
    }

    /** The Facebook account of that name, created on first use. */
    public Account facebookAccount(String name) {
        return find("network = ? AND name = ?", Network.FACEBOOK, name).orElseGet(() -> createFacebook(name));
    }

    /** In order of creation. */
    public List<Account> facebookAccounts() {
        return select("network = ? ORDER BY rowid", Network.FACEBOOK);
    }

    public Optional<Account> byQid(String qid) {
        return find("qid = ?", qid);
    }

    public Optional<Account> byFacebookId(String id) {
        return find("network = ? AND user_id = ?", Network.FACEBOOK, id);
    }

    public Optional<Account> byToken(String token) {
        return find("qid = (SELECT qid FROM sessions WHERE token_hash = ?)", Secrets.sha256(token));
    }

    /** Gives a new session's token. Only its hash is kept. */
    public String openSession(Account account) {
        String token = Secrets.lettersAndDigits(TOKEN_LENGTH);
        database.update("INSERT INTO sessions VALUES (?, ?)", Secrets.sha256(token), account.qid());
        return token;
    }

    /** The player id that the account was given last. */
    public Optional<String> playerIdOf(Account account) {
        return database.text("SELECT player_id FROM accounts WHERE qid = ?", account.qid());
    }

    /** Earlier ids stay usable: a device goes on with its saved game after a logout, and merges its old wallet. */
    public void assignPlayerId(Account account, String playerId) {
        database.update("UPDATE accounts SET player_id = ? WHERE qid = ?", playerId, account.qid());
        database.update("INSERT OR IGNORE INTO players VALUES (?, ?)", account.qid(), playerId);
    }

    /** Whether the account may act for the player. A new player's id is its first account's Qid. */
    public boolean owns(Account account, String playerId) {
        return account.qid().equals(playerId)
                || database.exists("SELECT 1 FROM players WHERE qid = ? AND player_id = ?", account.qid(), playerId);
    }

    /** The accounts whose current player id this is. */
    public List<Account> ofPlayer(String playerId) {
        return select("player_id = ?", playerId);
    }

    private Account createFacebook(String name) {
        String qid = Secrets.digits(QID_DIGITS);
        return insert(new Account(qid, Network.FACEBOOK, Secrets.digits(FACEBOOK_ID_DIGITS), name));
    }

    private Account insert(Account account) {
        database.update("INSERT INTO accounts VALUES (?, ?, ?, ?, NULL)", account.qid(), account.network(),
                account.userId(), account.name());
        return account;
    }

    private Optional<Account> find(String condition, Object... arguments) {
        return select(condition, arguments).stream().findFirst();
    }

    private List<Account> select(String condition, Object... arguments) {
        return database.list("SELECT * FROM accounts WHERE " + condition, Accounts::read, arguments);
    }

    private static Account read(ResultSet row) throws SQLException {
        return new Account(row.getString("qid"), Network.valueOf(row.getString("network")), row.getString("user_id"),
                row.getString("name"));
    }
}
