package com.mervo.sdk.economy.model;

import com.mervo.sdk.economy.Economy.Snid;
import java.util.ArrayList;
import java.util.List;

/** Tells the player of a change that somebody else made to the account. */
public final class PlayerMessage {
    public enum PlayerMessageType { GLOBAL_GRANT, PLAYER_TRANSFER, PLAYER_GIFT, MANUAL_ADJUSTMENT }

    private String code;
    private PlayerMessageType type;
    private String title;
    private String message;
    private Snid senderSnid;
    private String senderQid;
    private List<AccountAdjustmentRecord> adjustments = List.of();
    private volatile boolean acknowledged;

    public String getCode() {
        return code;
    }

    public PlayerMessageType getType() {
        return type;
    }

    public String getTitle() {
        return title;
    }

    public String getMessage() {
        return message;
    }

    public Snid getSenderSnid() {
        return senderSnid;
    }

    public String getSenderQid() {
        return senderQid;
    }

    public List<AccountAdjustmentRecord> getAllAdjustments() {
        return new ArrayList<>(adjustments);
    }

    public String getEconomyDigest() {
        return TransactionRecord.digestOf(adjustments);
    }

    public boolean isAcknowledged() {
        return acknowledged;
    }

    public void setAcknowledged(boolean acknowledged) {
        this.acknowledged = acknowledged;
    }
}
