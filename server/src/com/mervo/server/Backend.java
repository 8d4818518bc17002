package com.mervo.server;

import java.nio.file.Path;
import java.time.Clock;

/** What every service is built on. {@code folder} holds the database and any files that are served. */
public record Backend(Path folder, Credentials credentials, Clock clock, Database database, Accounts accounts,
        SocialGraph socialGraph) {
    static Backend open(Path folder, Credentials credentials, Clock clock) {
        var database = new Database(folder.resolve("server.db"));
        var accounts = new Accounts(database);
        return new Backend(folder, credentials, clock, database, accounts, new SocialGraph(database, accounts, clock));
    }
}
