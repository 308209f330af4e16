package org.zarnu.quibtosk;

import java.util.Arrays;
import java.util.function.Consumer;

/**
 * A model of the host's class: every method that the game calls, each of which only logs the call.
 *
 * <p>A real host brings its own class of this name, with as many of the methods as it likes. They
 * are called on the thread that draws, so they should return quickly. What they throw is dropped.
 */
public final class QuibTosk {
    private static volatile Consumer<String> log = System.out::println;

    private QuibTosk() {}

    /** Where the calls go, each as a line like {@code setCurrentBalance[250]}. */
    public static void setLog(Consumer<String> newLog) {
        log = newLog;
    }

    /** Opens a web page. */
    public static void openURL(String link) {
        logCall("openURL", link);
    }

    /** Starts a mail to a mailto link. */
    public static void openMAIL(String link) {
        logCall("openMAIL", link);
    }

    /** The three ad units are named once, at launch. */
    public static void initGooglePlayAdsBanner(String adUnit) {
        logCall("initGooglePlayAdsBanner", adUnit);
    }

    public static void initGooglePlayAdsLongBanner(String adUnit) {
        logCall("initGooglePlayAdsLongBanner", adUnit);
    }

    public static void initGooglePlayAdsFullScreen(String adUnit) {
        logCall("initGooglePlayAdsFullScreen", adUnit);
    }

    /** Shows the banner. The text of this and the next three is always "ads". */
    public static void showADS(String text) {
        logCall("showADS", text);
    }

    public static void hideADS(String text) {
        logCall("hideADS", text);
    }

    public static void hideAllADS(String text) {
        logCall("hideAllADS", text);
    }

    public static void showFullScreenADS(String text) {
        logCall("showFullScreenADS", text);
    }

    /** Places the banner: 1 for the logo, the paddle chooser and dialogs, else 0. */
    public static void showADSonPosition(int position) {
        logCall("showADSonPosition", position);
    }

    /** Named once, at launch. The rest are the events to report. */
    public static void initGoogleAnalytics(String trackingId) {
        logCall("initGoogleAnalytics", trackingId);
    }

    public static void setCurrentScreen(String screen) {
        logCall("setCurrentScreen", screen);
    }

    public static void setCurrentUiInteraction(String interaction) {
        logCall("setCurrentUiInteraction", interaction);
    }

    public static void setCurrentFreeGamesStartConfig(String setUp) {
        logCall("setCurrentFreeGamesStartConfig", setUp);
    }

    public static void setCurrentGameConfigResult(String result, int livesLeft) {
        logCall("setCurrentGameConfigResult", result, livesLeft);
    }

    public static void setCurrentChosenPaddleId(String paddle) {
        logCall("setCurrentChosenPaddleId", paddle);
    }

    public static void setCurrentBalance(int coins) {
        logCall("setCurrentBalance", coins);
    }

    public static void setCurrentLevelCoinsEarned(String level, int coins) {
        logCall("setCurrentLevelCoinsEarned", level, coins);
    }

    public static void setSkippedLevelNum(String level) {
        logCall("setSkippedLevelNum", level);
    }

    private static void logCall(String method, Object... arguments) {
        log.accept(method + Arrays.toString(arguments));
    }
}
