package com.mervo.sdk.push;

import org.json.JSONObject;

/** A push message. Its type is the event id that recipients subscribe to. */
public final class PushNotificationMessage {
    private int messageType;
    private String message;
    private int badgeCount;
    private boolean useSandbox;
    private long expiry;
    private String userData;
    private String udIdFilter;
    private String clientIdFilter;
    private String collapseKey;
    private String packageNameFilter;
    private boolean usesGCM = true;
    private String sound;
    private String iOSBundleIdFilter;
    private String templateVariables;

    public int getMessageType() {
        return messageType;
    }

    public void setMessageType(int messageType) {
        this.messageType = messageType;
    }

    public String getMessage() {
        return message;
    }

    public void setMessage(String message) {
        this.message = message;
    }

    public int getBadgeCount() {
        return badgeCount;
    }

    public void setBadgeCount(int badgeCount) {
        this.badgeCount = badgeCount;
    }

    public boolean isUseSandbox() {
        return useSandbox;
    }

    public void setUseSandbox(boolean useSandbox) {
        this.useSandbox = useSandbox;
    }

    public long getExpiry() {
        return expiry;
    }

    public void setExpiry(long expiry) {
        this.expiry = expiry;
    }

    public String getUserData() {
        return userData;
    }

    public void setUserData(String userData) {
        this.userData = userData;
    }

    public String getUdIdFilter() {
        return udIdFilter;
    }

    public void setUdIdFilter(String udIdFilter) {
        this.udIdFilter = udIdFilter;
    }

    public String getClientIdFilter() {
        return clientIdFilter;
    }

    public void setClientIdFilter(String clientIdFilter) {
        this.clientIdFilter = clientIdFilter;
    }

    public String getCollapseKey() {
        return collapseKey;
    }

    public void setCollapseKey(String collapseKey) {
        this.collapseKey = collapseKey;
    }

    public String getPackageNameFilter() {
        return packageNameFilter;
    }

    public void setPackageNameFilter(String packageNameFilter) {
        this.packageNameFilter = packageNameFilter;
    }

    public boolean isUsesGCM() {
        return usesGCM;
    }

    public void setUsesGCM(boolean usesGCM) {
        this.usesGCM = usesGCM;
    }

    public String getSound() {
        return sound;
    }

    public void setSound(String sound) {
        this.sound = sound;
    }

    public String getIOSBundleIdFilter() {
        return iOSBundleIdFilter;
    }

    public void setIOSBundleIdFilter(String iOSBundleIdFilter) {
        this.iOSBundleIdFilter = iOSBundleIdFilter;
    }

    public JSONObject getTemplateVariables() {
        return templateVariables == null ? null : new JSONObject(templateVariables);
    }

    public void setTemplateVariables(JSONObject variables) {
        templateVariables = variables == null ? null : variables.toString();
    }
}
