package com.zarvoworks.wrapper;

/** The tests' device wrapper: known answers, and a record of what native code asked. */
public final class VezoraruRuvezaz {
    private static int showMoreCalls;
    private static String lastOpened;
    private static Thread lastCaller;

    private VezoraruRuvezaz() {}

    public static String getPackageName() { return "com.zarvoworks.test"; }
    public static boolean isTablet() { return true; }
    public static boolean hasInternetAccess() { return false; }
    public static int getVersionSDK() { return 33; }
    public static float getAvailableMemory() { return 1.5f; }
    public static double ratio() { return 0.25; }
    public static String getCountry() { return null; }

    public static String getStringFromURL(String address) {
        lastCaller = Thread.currentThread();
        return "reply:" + address;
    }

    public static void showMore() { showMoreCalls++; }
    public static int showMoreCalls() { return showMoreCalls; }

    public static void openOtherApp(String packageName) { lastOpened = packageName; }
    public static String lastOpened() { return lastOpened; }

    public static void showToast(String text, int duration) { lastOpened = text + "/" + duration; }
    public static void showDialogUpdate(boolean force) { lastOpened = "update:" + force; }

    /** UTF-16 units, so native code can see a surrogate pair arrive as two. */
    public static int textLength(String text) { return text.length(); }
    public static String smile() { return "Mevi \uD83D\uDE00"; }

    public static boolean lastCallerAlive() { return lastCaller != null && lastCaller.isAlive(); }
    public static boolean lastCallerIsThisThread() { return lastCaller == Thread.currentThread(); }

    public static String getUUID() { throw new IllegalStateException("no device id"); }
    public static boolean isAppInstalled(String packageName) { throw new UnsupportedOperationException(packageName); }
}
