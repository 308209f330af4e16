package org.zarnu.quibtosk;

import java.util.function.Consumer;

/** A host with one method that the game can call, and two that only have the right name. */
public final class QuibTosk {
    private static Consumer<String> log;

    public static void setLog(Consumer<String> newLog) {
        log = newLog;
    }

    public static void hideADS(String text) {
        log.accept("hideADS[" + text + "]");
    }

    public static void showADS(int notAText) {
        log.accept("showADS");
    }

    public void openURL(String link) {
        log.accept("openURL, which is not static");
    }
}
