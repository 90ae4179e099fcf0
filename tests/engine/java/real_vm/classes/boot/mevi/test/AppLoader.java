package mevi.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** The only class on the VM's class path: makes the loader of the app's classes, as Android's is. */
public final class AppLoader {
    private AppLoader() {}

    public static ClassLoader make(String folder) throws Exception {
        return new URLClassLoader(new URL[] {new File(folder).toURI().toURL()}, AppLoader.class.getClassLoader());
    }
}
