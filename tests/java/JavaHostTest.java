import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.zarnu.quibtosk.QuibTosk;
import org.zarnu.quibtosk.QuibToskRenderer;

/** Plays the host in a real JVM. Arguments: the scenario's method and the asset folder. */
public final class JavaHostTest {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final long FRAME_NANOS = 16_666_667;

    private static final List<String> EVERY_CALL = List.of(
            "openURL[link]",
            "openMAIL[mail]",
            "initGooglePlayAdsBanner[banner]",
            "initGooglePlayAdsLongBanner[long]",
            "initGooglePlayAdsFullScreen[full]",
            "showADS[ads]",
            "hideADS[ads]",
            "hideAllADS[ads]",
            "showFullScreenADS[ads]",
            "showADSonPosition[1]",
            "initGoogleAnalytics[id]",
            "setCurrentScreen[screen]",
            "setCurrentUiInteraction[button]",
            "setCurrentFreeGamesStartConfig[set-up]",
            "setCurrentGameConfigResult[result, 3]",
            "setCurrentChosenPaddleId[paddle]",
            "setCurrentBalance[2147483647]",
            "setCurrentLevelCoinsEarned[level, -40]",
            "setSkippedLevelNum[skipped]");

    private final QuibToskRenderer game = new QuibToskRenderer();
    private final List<String> calls = new ArrayList<>();
    private final String assets;
    private final Path store;
    private long now = 0;

    private JavaHostTest(String assets, Path store) {
        this.assets = assets;
        this.store = store;
    }

    public static void main(String[] arguments) throws Exception {
        Path store = Files.createTempFile("quibtosk", ".save");
        Probe.openContext(WIDTH, HEIGHT);
        JavaHostTest test = new JavaHostTest(arguments[1], store);
        try {
            JavaHostTest.class.getDeclaredMethod(arguments[0]).invoke(test);
        } finally {
            test.game.nativeDestroy();
            Probe.closeContext();
            Files.delete(store);
        }
    }

    void thousandsOfCallsArriveWithTheirArguments() {
        QuibTosk.setLog(calls::add);
        int rounds = 300;
        Probe.callHost(rounds);
        checkEqual(calls.size(), rounds * EVERY_CALL.size());
        checkEqual(calls.subList(0, EVERY_CALL.size()), EVERY_CALL);
    }

    void aHostThatThrowsDoesNoHarm() {
        QuibTosk.setLog(call -> {
            calls.add(call);
            throw new UnsupportedOperationException(call);
        });
        Probe.callHost(1);
        checkEqual(calls, EVERY_CALL);
    }

    void aHostHearsOnlyTheMethodsThatItHas() {
        QuibTosk.setLog(calls::add);
        Probe.callHost(2);
        checkEqual(calls, List.of("hideADS[ads]", "hideADS[ads]"));
    }

    /** Run without the host's class on the class path. */
    void theGameRunsWithoutAHostClass() {
        checkThrows(ClassNotFoundException.class,
                () -> Class.forName("org.zarnu.quibtosk.QuibTosk"));
        launch();
        runFrames(30);
    }

    void theGameIsLaunchedOnceAndDraws() {
        QuibTosk.setLog(calls::add);
        game.nativeTouchBegan(0, 1, 1);
        game.nativeBackKey();
        checkEqual(game.nativeDrawFrame(now), false);
        checkThrows(IllegalStateException.class, () -> game.nativeInit(0, 0, assets, null));

        launch();
        game.nativeInit(0, 0, assets, null); // ignored, or it would be refused as above
        runFrames(30);
        checkEqual(drawsAFrame(), true);

        game.nativeEnterBackground();
        checkEqual(drawsAFrame(), false);
        game.nativeEnterForeground();
        checkEqual(drawsAFrame(), true);

        game.nativeDestroy();
        checkEqual(game.nativeDrawFrame(now), false);
        launch();
        checkEqual(drawsAFrame(), true);
    }

    void anotherThreadOpensTheWorldBeforeTheLaunch() throws Exception {
        Files.writeString(store, "key1=78\nkey5_1=0\n");
        int[] answers = new int[2];
        Thread other = new Thread(() -> {
            answers[0] = game.nativeCallback(1);
            answers[1] = game.nativeCallback(2);
        });
        other.start();
        other.join();
        checkEqual(List.of(answers[0], answers[1]), List.of(1, 1));

        launch();
        checkEqual(Files.readAllLines(store), List.of("key1=78", "key5_1=0"));
        runFrames(1);
        checkEqual(Files.readAllLines(store), List.of("key1=78", "key5_1=1"));
    }

    void playsFromTheLogoIntoAMatchAndPausesIt() {
        QuibTosk.setLog(calls::add);
        launch();
        runSeconds(8);
        tap(700, 350); // free games
        runSeconds(1);
        tap(480, 149); // START
        runSeconds(4);
        checkEqual(calls.stream().anyMatch(call -> call.startsWith("setCurrentFreeGames")), true);

        // The banner is hidden for as long as the match is played.
        checkCalls(() -> tap(480, 400), "hideADS[ads]");
        runSeconds(6);
        checkCalls(game::nativeBackKey, "showADSonPosition[0]", "showADS[ads]");
        runSeconds(1);
        checkCalls(game::nativeBackKey, "hideADS[ads]");
    }

    /** The input must lead to calls that end with these. */
    private void checkCalls(Runnable input, String... expected) {
        calls.clear();
        input.run();
        runFrames(2);
        int first = Math.max(calls.size() - expected.length, 0);
        checkEqual(calls.subList(first, calls.size()), List.of(expected));
    }

    /** In design pixels from the lower-left corner. */
    private void tap(float x, float y) {
        float scale = WIDTH / 960f;
        game.nativeTouchBegan(0, x * scale, HEIGHT - y * scale);
        game.nativeTouchEnded(0, x * scale, HEIGHT - y * scale);
    }

    /** At twelve pictures a second, since each is drawn. */
    private void runSeconds(int seconds) {
        for (int picture = 0; picture < 12 * seconds; ++picture) {
            now += 4 * FRAME_NANOS;
            runFrames(1);
        }
    }

    private void launch() {
        game.nativeInit(WIDTH, HEIGHT, assets, store.toString());
    }

    private void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            now += FRAME_NANOS;
            checkEqual(game.nativeDrawFrame(now), true);
        }
    }

    private boolean drawsAFrame() {
        Probe.paintMagenta();
        runFrames(1);
        return !Probe.isMagenta();
    }

    private static void checkEqual(Object actual, Object expected) {
        if (!actual.equals(expected))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }

    private interface Attempt {
        void run() throws Exception;
    }

    private static void checkThrows(Class<? extends Exception> expected, Attempt attempt) {
        try {
            attempt.run();
        } catch (Exception failure) {
            checkEqual(failure.getClass(), expected);
            return;
        }
        throw new AssertionError("expected " + expected);
    }
}
