#pragma once

#include <array>
#include <string_view>

namespace quib {

class Audio;
class Engine;

/// Plays the music, and one effect for each event of the game.
class SoundManager {
public:
    static SoundManager* GetInstance();

    void setSoundsOn(bool on) { m_soundsOn = on; }
    /// From its start the first time, and afterwards from where it stopped. The music has no
    /// switch here: callers ask `GameState::isMusicOn`.
    void startMusic();
    void stopMusic();
    /// Closes the sound device, for the end of the game.
    void stopSoundManager();
    /// Counts the cooldowns down. Only a running match calls it.
    void tick(float dt);

    // Menus and displays.
    void onClickSound();
    void onClickShortSound();
    void onClickStartSound();
    void onPurchaseSound();
    void onTextRetyped();
    void onCountDownStepGoSound();
    void onRemainingLeftSound();
    void onRemainingFinalSound();

    // Balls.
    void onBallSpawned();
    void onBallsCollided();
    void onBallAndWallCollided();
    void onBallAndArenaCollided();
    void onBallAndTurelCollided();
    void onBallAndPlayerCollided();
    void onBallAndEnemyCollided();
    void onBallHitCube();
    void onBoxDestroyed();
    void onEnemyLostPoint();
    void onPlayerLostPoint();

    // Paddle features.
    void onPlayerFireImpulse();
    void onPlayerFireCubesDestroyer();
    void onPlayerMagnetOn();
    void onProtectionOn();
    void onProtectionOff();

    // Bonuses.
    void onBonusSpawn();
    void onBallAndBonusContact();
    void onBonusFrozenPlayersStart();
    void onBonusFrozenPlayersStops();

private:
    friend class Engine;

    /// The events that come in bursts. Each group has a cooldown of its own.
    enum Group {
        balls,
        wall,
        corner,
        playerPaddle,
        enemyPaddle,
        ice,
        bonusSpawn,
        cube,
        groupCount
    };

    SoundManager();

    void play(std::string_view fileName);
    void play(std::string_view fileName, Group group);

    Audio& m_audio;
    bool m_soundsOn = true;
    bool m_musicStarted = false;
    std::array<float, groupCount> m_cooldowns{}; // seconds
};

} // namespace quib
