/*
 * Maps game events to sound effects and controls the one music track. Each event handler passes a
 * file name to one of two play functions: the plain one checks only the sound switch, while the
 * grouped one also drops the effect if its group sounded a moment ago. The cooldowns behind that
 * run down in tick, so they stand still while nobody calls it. The music does not look at the
 * sound switch.
 */
#include "core/SoundManager.h"

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace quib {
namespace {

constexpr float effectsVolume = 1.0f;
constexpr float musicVolume = 0.5f;
// Seconds. It keeps a burst of collisions from stacking dozens of the same effect.
constexpr float cooldown = 0.22f;

// Preloading and playing both use this constant, so the track that starts is the one already
// loaded.
constexpr std::string_view musicFile = "sfx_vunk.mp3";

// Loaded beforehand, so that no collision waits for the disk.
constexpr std::array effectFiles{
    "sfx_ball_ball.ogg",
    "sfx_ball_bonus.ogg",
    "sfx_ball_bonus_spawn.ogg",
    "sfx_ball_cube.ogg",
    "sfx_ball_goal.ogg",
    "sfx_ball_goal_miss.ogg",
    "sfx_ball_paddle.ogg",
    "sfx_ball_surface.ogg",
    "sfx_ball_wall.ogg",
    "sfx_bonus_frozenin.ogg",
    "sfx_bonus_frozenout.ogg",
    "sfx_button_1.ogg",
    "sfx_button_2.ogg",
    "sfx_button_purchase.ogg",
    "sfx_button_start.ogg",
    "sfx_cannon_rollback.ogg",
    "sfx_countdown.ogg",
    "sfx_feature_cubedestroeyr.ogg",
    "sfx_feature_impulsewave.ogg",
    "sfx_feature_start.ogg",
    "sfx_feature_stop.ogg",
    "sfx_menu_slide.ogg",
    "sfx_text_appear.ogg",
    "sfx_timer_2.ogg",
    "sfx_timer_final.ogg",
};

} // namespace

SoundManager* SoundManager::GetInstance() {
    return &Engine::get().singleton<SoundManager>();
}

SoundManager::SoundManager() : m_audio(Engine::get().audio()) {
    // An effect that a handler starts to use should also be added to the list, with exactly the
    // same spelling, or it is not loaded beforehand.
    for (const char* fileName : effectFiles)
        m_audio.preloadEffect(fileName);
    m_audio.preloadMusic(musicFile);
    m_audio.setEffectsVolume(effectsVolume);
    m_audio.setMusicVolume(musicVolume);
}

void SoundManager::startMusic() {
    if (m_musicStarted)
        m_audio.resumeMusic();
    else
        m_audio.playMusic(musicFile);
    // Nothing clears this flag, so from the second call on the music is resumed and not played
    // from its start.
    m_musicStarted = true;
}

// Pauses and does not end the track, which keeps the position that startMusic later resumes from.
void SoundManager::stopMusic() {
    if (m_audio.isMusicPlaying())
        m_audio.pauseMusic();
}

void SoundManager::stopSoundManager() {
    m_audio.shutDown();
}

// A value may end slightly below zero, which counts as run down. At 60 ticks a second, 0.22 is
// still just above zero after 13 ticks, so the group opens again after the 14th.
void SoundManager::tick(float dt) {
    for (float& left : m_cooldowns) {
        if (left > 0)
            left -= dt;
    }
}

void SoundManager::play(std::string_view fileName) {
    if (m_soundsOn)
        m_audio.playEffect(fileName);
}

// A blocked effect is dropped, not queued, and does not prolong the cooldown. With the sound off
// the method returns before setting one, so switching the sound on again does not meet a cooldown
// from a silent event.
void SoundManager::play(std::string_view fileName, Group group) {
    if (!m_soundsOn || m_cooldowns[group] > 0)
        return;
    m_cooldowns[group] = cooldown;
    play(fileName);
}

void SoundManager::onClickSound() {
    play("sfx_button_1.ogg");
}

void SoundManager::onClickShortSound() {
    play("sfx_button_2.ogg");
}

void SoundManager::onClickStartSound() {
    play("sfx_button_start.ogg");
}

void SoundManager::onPurchaseSound() {
    play("sfx_button_purchase.ogg");
}

void SoundManager::onTextRetyped() {
    play("sfx_text_appear.ogg");
}

void SoundManager::onCountDownStepGoSound() {
    play("sfx_countdown.ogg");
}

void SoundManager::onRemainingLeftSound() {
    play("sfx_timer_2.ogg");
}

void SoundManager::onRemainingFinalSound() {
    play("sfx_timer_final.ogg");
}

void SoundManager::onBallSpawned() {
    play("sfx_cannon_rollback.ogg");
}

void SoundManager::onBallsCollided() {
    play("sfx_ball_ball.ogg", balls);
}

void SoundManager::onBallAndWallCollided() {
    play("sfx_ball_wall.ogg", wall);
}

void SoundManager::onBallAndArenaCollided() {
    play("sfx_ball_surface.ogg");
}

// Uses the same file as a wall hit but a group of its own, so a ball that touches a wall and then
// a corner is heard twice. The two paddle handlers below are split in the same way.
void SoundManager::onBallAndTurelCollided() {
    play("sfx_ball_wall.ogg", corner);
}

void SoundManager::onBallAndPlayerCollided() {
    play("sfx_ball_paddle.ogg", playerPaddle);
}

void SoundManager::onBallAndEnemyCollided() {
    play("sfx_ball_paddle.ogg", enemyPaddle);
}

// Has no group, so each hit is heard, even when the same file has just been played for a destroyed
// cube.
void SoundManager::onBallHitCube() {
    play("sfx_ball_cube.ogg");
}

void SoundManager::onBoxDestroyed() {
    play("sfx_ball_cube.ogg", cube);
}

void SoundManager::onEnemyLostPoint() {
    play("sfx_ball_goal.ogg");
}

void SoundManager::onPlayerLostPoint() {
    play("sfx_ball_goal_miss.ogg");
}

void SoundManager::onPlayerFireImpulse() {
    play("sfx_feature_impulsewave.ogg");
}

void SoundManager::onPlayerFireCubesDestroyer() {
    play("sfx_feature_cubedestroeyr.ogg");
}

void SoundManager::onPlayerMagnetOn() {
    play("sfx_feature_start.ogg");
}

void SoundManager::onProtectionOn() {
    play("sfx_feature_start.ogg");
}

void SoundManager::onProtectionOff() {
    play("sfx_feature_stop.ogg");
}

void SoundManager::onBonusSpawn() {
    play("sfx_ball_bonus_spawn.ogg", bonusSpawn);
}

void SoundManager::onBallAndBonusContact() {
    play("sfx_ball_bonus.ogg");
}

// Shares its group with the thawing sound: several freezes at once are heard as one, and a thaw
// within the cooldown of a freeze stays silent.
void SoundManager::onBonusFrozenPlayersStart() {
    play("sfx_bonus_frozenin.ogg", ice);
}

void SoundManager::onBonusFrozenPlayersStops() {
    play("sfx_bonus_frozenout.ogg", ice);
}

} // namespace quib
