/*
 * Shows a picture and a word whose letters are animated one by one. The constructor leaves the
 * word hidden and its letters dimmed; startLoadingSceneAnimation types it out, and the two loading
 * steps then send light through it by way of runWave.
 */
#include "menus/MenuLogo.h"

#include "core/Fonts.h"
#include "core/SoundManager.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr Placement picture{{-89, -97}, anchor::lowerLeft};
constexpr Placement word{.position = {480, 50}, .scale = Vec2(0.35f), .z = 11};
constexpr float wordWidth = 200;
constexpr float restingOpacity = 175;

// Seconds.
constexpr float typingDelay = 0.2f;
constexpr float letterStep = 0.075f;
constexpr float waveRise = 0.035f;
constexpr float waveHold = 0.075f;
constexpr float waveFall = 0.04f;

} // namespace

MenuLogo::MenuLogo() {
    const UiLayout layout = UiLayout::withoutHeader();
    addAt<Sprite>(*this, layout.stretched(picture), pictureFile("logo.jpg"));
    m_label = addAt<BitmapLabel>(*this, layout.stretched(word), "LOADING", bitmapFont);
    m_label->setVisible(false);
    locateBMfontLable(*m_label, wordWidth, word.scale.x);
    // The level to which each wave of loadingStep falls back, so the word looks the same between
    // waves.
    for (const Ref<Node>& letter : m_label->children())
        letter->setOpacity(restingOpacity);
}

void MenuLogo::startLoadingSceneAnimation() {
    animateShowBMfontLable(*m_label, typingDelay, letterStep);
    m_label->setVisible(true);
    SoundManager::GetInstance()->onTextRetyped();
}

void MenuLogo::loadingStep() {
    runWave(act::sequence(
        {act::fadeIn(waveRise), act::delay(waveHold), act::fadeTo(waveFall, restingOpacity)}));
}

void MenuLogo::loadingFinalStep() {
    runWave(act::fadeIn(waveRise));
    SoundManager::GetInstance()->onTextRetyped();
}

void MenuLogo::runWave(const Ref<Action>& onEachLetter) {
    for (int i = 0; i < m_label->letterCount(); ++i) {
        Node& letter = m_label->letter(i);
        // Without this, what is left of an earlier animation would go on changing the letter
        // alongside the new one.
        letter.stopAllActions();
        // Each letter starts 0.075 seconds after its neighbour. The seventh starts at 0.45, and a
        // loadingStep wave of 0.15 ends there at 0.60.
        letter.runAction({act::delay(letterStep * static_cast<float>(i)), onEachLetter});
    }
}

} // namespace quib
