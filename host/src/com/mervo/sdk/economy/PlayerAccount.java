package com.mervo.sdk.economy;

import com.mervo.sdk.economy.model.TransactionRecord;
import java.util.List;

/** One player's ledger on this device, together with the means to bring it in step with the server. */
record PlayerAccount(Identity identity, Ledger ledger, EconomyClient client) {
    /** Keeps a request within the server's size limit after a long time offline. */
    private static final int BATCH_SIZE = 50;

    /** Sends what is unsent and takes the server's wallet. Blocks; tells whether a balance changed. */
    boolean sync(ClientOptions options) throws EconomyException {
        boolean changed = false;
        List<TransactionRecord> batch;
        do {
            batch = ledger.shownUnsent().stream().limit(BATCH_SIZE).toList();
            EconomyClient.Statement statement = client.sync(batch, ledger.acknowledgedMessages(), options);
            changed |= ledger.confirm(batch, statement.wallet(), statement.messages());
        } while (batch.size() == BATCH_SIZE);
        return changed;
    }
}
