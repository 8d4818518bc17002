package com.mervo.sdk.economy.model;

import com.mervo.sdk.economy.Economy.Snid;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;

/** Adjustments that are applied to an account together, and once. */
public final class TransactionRecord {
    public enum Status { PENDING, PROCESSED, FINISHED, FAILED, INCURRED, RECONCILED }

    /** What brought the transaction about. */
    public enum Origin { GAME, GIFT, MIGRATION, SYNC }

    private final String transactionIdentifier;
    private final String reason;
    private final Origin origin;
    private final long time;
    private final List<AccountAdjustmentRecord> adjustmentRecords = new ArrayList<>();
    private volatile Status status = Status.PENDING;
    private int checkpoint;
    private int track;
    private Snid receiverSnid;
    private String receiverQid;
    private RealMoneyPurchase realMoneyPurchase;
    private VirtualPurchase virtualPurchase;

    /** The time is in seconds since the epoch. */
    public TransactionRecord(String transactionIdentifier, String reason, Origin origin, long time) {
        this.transactionIdentifier = transactionIdentifier;
        this.reason = reason;
        this.origin = origin;
        this.time = time;
    }

    public String getTransactionIdentifier() {
        return transactionIdentifier;
    }

    public String getReason() {
        return reason;
    }

    public long getTime() {
        return time;
    }

    public List<AccountAdjustmentRecord> getAdjustmentRecords() {
        return new ArrayList<>(adjustmentRecords);
    }

    public void add(AccountAdjustmentRecord adjustment) {
        adjustmentRecords.add(adjustment);
    }

    public String getEconomyDigest() {
        return digestOf(adjustmentRecords);
    }

    public Status getStatus() {
        return status;
    }

    public void setStatus(Status status) {
        this.status = status;
    }

    public int getCheckpoint() {
        return checkpoint;
    }

    public void setCheckpoint(int checkpoint) {
        this.checkpoint = checkpoint;
    }

    public int getTrack() {
        return track;
    }

    public void setTrack(int track) {
        this.track = track;
    }

    public Snid getReceiverSnid() {
        return receiverSnid;
    }

    public String getReceiverQid() {
        return receiverQid;
    }

    /** Makes this a transfer: whatever it takes goes to the receiver. */
    public void setReceiver(Snid snid, String qid) {
        receiverSnid = snid;
        receiverQid = qid;
    }

    public boolean isTransfer() {
        return receiverQid != null;
    }

    public Purchase getPurchase() {
        return realMoneyPurchase != null ? realMoneyPurchase : virtualPurchase;
    }

    public void setPurchase(RealMoneyPurchase purchase) {
        realMoneyPurchase = purchase;
    }

    public void setPurchase(VirtualPurchase purchase) {
        virtualPurchase = purchase;
    }

    public boolean isPurchase() {
        return getPurchase() != null;
    }

    public boolean isPaidWithRealMoney() {
        return realMoneyPurchase != null;
    }

    public boolean isGift() {
        return origin == Origin.GIFT;
    }

    public boolean isMigration() {
        return origin == Origin.MIGRATION;
    }

    public boolean isSync() {
        return origin == Origin.SYNC;
    }

    /** The adjustments in one line, for example "token:+50,hat:-1". */
    static String digestOf(List<AccountAdjustmentRecord> adjustments) {
        return adjustments.stream()
                .map(a -> a.getCode() + (a.isGrant() ? ":+" : ":-") + a.getAmount())
                .collect(Collectors.joining(","));
    }
}
