package com.mervo.server;

import com.mervo.server.Account.Network;
import com.mervo.server.http.HttpError;

/** Checks the credentials of {@link Access}. */
final class Gatekeeper {
    private static final String SESSION_PREFIX = "token ";

    private final Credentials credentials;
    private final Accounts accounts;

    Gatekeeper(Credentials credentials, Accounts accounts) {
        this.credentials = credentials;
        this.accounts = accounts;
    }

    /** The caller's account, or null where the access involves none. */
    Account admit(Access access, String authorization, String queryToken) {
        return switch (access) {
            case PUBLIC -> null;
            case GRAPH -> sessionOf(Network.FACEBOOK, queryToken == null ? "" : queryToken);
            case PLAYER, APP -> {
                Account caller = identify(authorization);
                if ((caller == null) != (access == Access.APP)) {
                    throw HttpError.forbidden();
                }
                yield caller;
            }
        };
    }

    void checkAppId(String appId) {
        if (!credentials.appId().equals(appId)) {
            throw HttpError.forbidden();
        }
    }

    /** Null stands for the application itself. */
    private Account identify(String authorization) {
        String facebookPrefix = "nat|1|" + credentials.appId() + "|";
        if (authorization.startsWith(SESSION_PREFIX)) {
            return sessionOf(Network.ANONYMOUS, authorization.substring(SESSION_PREFIX.length()));
        }
        if (authorization.startsWith(facebookPrefix)) {
            return sessionOf(Network.FACEBOOK, authorization.substring(facebookPrefix.length()));
        }
        if (Secrets.same(authorization, credentials.appAuthorization())) {
            return null;
        }
        throw HttpError.unauthorized();
    }

    private Account sessionOf(Network network, String token) {
        return accounts.byToken(token)
            .filter(account -> account.network() == network)
            .orElseThrow(HttpError::unauthorized);
    }
}
