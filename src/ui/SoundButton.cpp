/*
 * Keeps the two button pictures in step with the stored sound switch. A toggle writes the new
 * setting to the game state and to the sound manager, then redraws from the stored value.
 */
#include "ui/SoundButton.h"

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr Vec2 place{925, 598};

struct Frames {
    std::string_view normal;
    std::string_view pressed;
};

constexpr Frames onFrames{"soundOn.png", "soundPressedOn.png"};
constexpr Frames offFrames{"soundOff.png", "soundPressedOff.png"};

} // namespace

SoundButton::SoundButton(std::function<void()> onClick)
    : Button(onFrames.normal, onFrames.pressed, std::move(onClick)) {
    UiLayout().uniform({place}).applyTo(*this);
    // The base class got the frames for sound on, which may not match the stored switch.
    updateSoundState();
}

bool SoundButton::toggle() {
    const bool on = !GameState::GetInstance()->isSoundOn();
    GameState::GetInstance()->setSoundOn(on);
    SoundManager::GetInstance()->setSoundsOn(on);
    updateSoundState();
    // Has to follow the switch, so that the click is played under the new setting and not the old
    // one.
    SoundManager::GetInstance()->onClickSound();
    return on;
}

void SoundButton::updateSoundState() {
    const Frames& frames = GameState::GetInstance()->isSoundOn() ? onFrames : offFrames;
    normalPicture().setFrame(frames.normal);
    pressedPicture().setFrame(frames.pressed);
}

} // namespace quib
