package com.mervo.sdk.economy;

import com.mervo.sdk.economy.Economy.Snid;

/** Whose account is meant, and the session that proves it. Only the player id selects the account. */
record Identity(Snid snid, String snuid, String accessToken, String qid, String playerId) {
    /** Leaves the token out. */
    @Override
    public String toString() {
        return "player " + playerId;
    }
}
