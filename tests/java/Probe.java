/** What the test needs from native code. It is a library apart from the game's. */
final class Probe {
    static {
        System.loadLibrary("quibtosk-probe");
    }

    private Probe() {}

    /** Makes an offscreen OpenGL ES context current on this thread. */
    static native void openContext(int width, int height);

    static native void closeContext();

    /** Fills the surface, so that {@link #isMagenta} tells whether anybody has drawn since. */
    static native void paintMagenta();

    static native boolean isMagenta();

    /** In each round: three calls that no method answers, then each of the bridge's calls. */
    static native void callHost(int rounds);
}
