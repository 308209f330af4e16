package org.zarnu.quibtosk;

/**
 * The game as a Java host sees it. There is one game in a process, whichever instance is asked.
 *
 * <p>Except for {@link #nativeCallback}, call every method on the thread on which the host's OpenGL
 * ES 2.0 context is current, and never from inside a method of {@code QuibTosk}. That context must
 * live as long as the game. While no game runs the methods do nothing; a failure inside the library
 * arrives as an {@link IllegalStateException}.
 */
public final class QuibToskRenderer {
    static {
        System.loadLibrary("quibtosk");
    }

    /**
     * Launches the game on a surface of this many pixels. Does nothing while it is running.
     *
     * @param assetFolder the folder with the game's pictures and sounds
     * @param storePath the file for the player's progress, or null to keep none
     */
    public native void nativeInit(int width, int height, String assetFolder, String storePath);

    /**
     * Advances the game and draws it. Call it for every picture, at whatever rate the display has.
     *
     * @param nanoTime now, by a clock like {@link System#nanoTime}
     * @return false once the player has left the game, which has then released everything
     */
    public native boolean nativeDrawFrame(long nanoTime);

    /** A finger lands, in pixels from the upper-left corner. It keeps its id until it lifts. */
    public native void nativeTouchBegan(int id, float x, float y);

    public native void nativeTouchMoved(int id, float x, float y);

    public native void nativeTouchEnded(int id, float x, float y);

    public native void nativeTouchCancelled(int id, float x, float y);

    public native void nativeBackKey();

    public native void nativeMenuKey();

    /** Stops the game and its music. The player's progress is already saved. */
    public native void nativeEnterBackground();

    /** Resumes the game. A match that was running comes back paused. */
    public native void nativeEnterForeground();

    /** Ends the game at once and releases everything. It can be launched again. */
    public native void nativeDestroy();

    /**
     * Opens a world of the adventure with the next frame. Any thread may call it, at any time.
     *
     * @return 1
     */
    public native int nativeCallback(int world);
}
