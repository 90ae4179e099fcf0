package mevi.probe;

/** Loads a native library as the app's activity does, and calls into it. */
public final class NativeProbe {
    private NativeProbe() {}

    /** Empty text when the library loaded, else what went wrong. */
    public static String load(String path) {
        Thread thread = Thread.currentThread();
        ClassLoader before = thread.getContextClassLoader();
        // On Android the loading thread's context class loader is the app's.
        thread.setContextClassLoader(NativeProbe.class.getClassLoader());
        try {
            System.load(path);
            return "";
        } catch (Throwable e) {
            return e.toString();
        } finally {
            thread.setContextClassLoader(before);
        }
    }

    public static native int startHookCalls();
    public static native String echoThroughBridge(String text);
    public static native String callFromNativeThread(String text);

    /** Java to native to Java and back. */
    public static String roundTrip(String text) { return echoThroughBridge(text); }
}
