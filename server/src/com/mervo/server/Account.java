package com.mervo.server;

/**
 * Someone's identity on one network.
 *
 * @param qid the id under which all services know the account
 * @param userId the network's own id for it
 */
public record Account(String qid, Network network, String userId, String name) {
    public enum Network { ANONYMOUS, FACEBOOK }
}
