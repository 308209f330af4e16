/*
 * Builds a screen with two picture buttons, a description under each, and two text readings with a
 * gauge. The constructor creates all of it once; the values stay empty until onEnterAlt reads them
 * from GameState and starts the descriptions unrolling. addCard stores each description with its
 * delay in m_descriptions, which onEnterAlt then walks. A click goes through an OwnerCallback to
 * the owner, so the panel itself changes no screen.
 */
#include "menus/MenuChoseType.h"

#include "core/Fonts.h"
#include "core/GameState.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/TextLabel.h"
#include "ui/OwnerCallback.h"
#include "ui/SegmentGauge.h"
#include "ui/UiLayout.h"

namespace quib {

/// A mode's button, with the description below it.
struct MenuChoseType::Card {
    float x;
    std::string_view back;
    std::string_view glow;
    std::string_view face;
    std::string_view description;
    float descriptionDelay;
};

namespace {

// Counts up from 1, so buttons lie at 1, pictures at 2 and text at 3, which puts the readings
// above the gauge.
enum Z { buttonsZ = 1, picturesZ, textZ };

constexpr float buttonY = 225;
constexpr float descriptionY = 165;
constexpr float pressedGlowOpacity = 125;
constexpr float unrollTime = 0.55f; // seconds
constexpr float fullyUnrolled = 100;

// The two readings on the adventure's button.
constexpr float progressY = 302;
constexpr float medalY = 234;
constexpr float captionX = 125;
constexpr float captionLift = 3;
constexpr float separatorX = 345;
constexpr float valueX = 375;
constexpr float captionSize = 24;
constexpr float valueSize = 38;

constexpr Placement gauge{.position = {112, 281}, .anchor = anchor::lowerLeft, .z = picturesZ};
constexpr int percentPerSegment = 10;
constexpr Color medalColor{1, 255, 85};
// Indexed by getAllWorldsMedal, so the order matters: 0 gives the first word and 3 the last.
constexpr std::array medalWords{"NOOB", "ROOKIE", "WARIOR", "EXPERT"};

/// Returns the label for the value.
TextLabel* addReading(Node& panel, std::string_view caption, float y) {
    const auto addText = [&panel](std::string_view text, Vec2 corner, float size) {
        const Placement place{.position = corner, .anchor = anchor::lowerLeft, .z = textZ};
        return addAt<TextLabel>(panel, UiLayout().uniform(place), text, textFont, size);
    };
    addText(caption, {captionX, y + captionLift}, captionSize);
    addText("_", {separatorX, y}, valueSize);
    // Only the value label is returned, since the caption and the separator keep their text. It
    // stays empty until updateAdventureValues fills it.
    return addText("", {valueX, y}, valueSize);
}

} // namespace

MenuChoseType::MenuChoseType(Node& owner, std::function<void()> onAdventure,
                             std::function<void()> onFreeGames)
    : m_buttons(add<Menu>(buttonsZ)) {
    constexpr Card adventure{
        100,  "mMenuTypeAdventure.png", "advButtonGlow.png", "advButton.png", "advDescription.png",
        0.25f};
    constexpr Card freeGames{
        529,  "mMenuTypeFreeGames.png", "fgButtonGlow.png", "fgButton.png", "fgDescription.png",
        0.55f};

    const OwnerCallback<> adventureCallback(owner, std::move(onAdventure));
    const OwnerCallback<> freGamesCallback(owner, std::move(onFreeGames));
    addCard(adventure, adventureCallback);
    addCard(freeGames, freGamesCallback);

    m_progress = addReading(*this, "OVERALL PROGRESS", progressY);
    m_medal = addReading(*this, "PERFORMANCE", medalY);
    m_medal->setColor(medalColor);
    m_gauge = addAt<SegmentGauge>(*this, UiLayout().stretched(gauge), SegmentGauge::wide);
}

void MenuChoseType::addCard(const Card& card, std::function<void()> onClick) {
    constexpr Placement overlay{.anchor = anchor::lowerLeft};
    const UiLayout layout;

    // Both states get the same back picture, so the look of a press comes from the extra glow
    // added in the loop below.
    auto* button =
        addAt<Button>(*m_buttons, layout.stretched({{card.x, buttonY}, anchor::lowerLeft}),
                      card.back, card.back, std::move(onClick));
    // The overlays become children of each state's picture, so they appear and vanish together
    // with it.
    for (Sprite* picture : button->pictures()) {
        addAt<Sprite>(*picture, overlay, card.glow);
        if (picture == &button->pressedPicture())
            addAt<Sprite>(*picture, overlay, card.glow)->setOpacity(pressedGlowOpacity);
        addAt<Sprite>(*picture, overlay, card.face);
    }

    const Placement below{
        .position = {card.x, descriptionY}, .anchor = anchor::lowerLeft, .z = picturesZ};
    auto* description = addAt<ProgressTimer>(*this, layout.stretched(below), card.description,
                                             ProgressTimer::Shape::barFromTop);
    m_descriptions.push_back({description, card.descriptionDelay});
}

void MenuChoseType::onEnterAlt() {
    updateAdventureValues();
    for (const Description& description : m_descriptions) {
        // The unrolling begins only after the delay, so without this reset a description could
        // stand in view before its turn. The first unrolls from 0.25 to 0.80 seconds and the
        // second from 0.55 to 1.10, so they overlap.
        description.picture->setPercentage(0);
        description.picture->runAction(
            {act::delay(description.delay), act::progressFromTo(unrollTime, 0, fullyUnrolled)});
    }
}

void MenuChoseType::setMenuEnabled(bool enabled) {
    // Only the buttons go out of sight: the descriptions, readings and gauge are children of the
    // panel, not of this menu.
    m_buttons->setVisible(enabled);
}

void MenuChoseType::updateAdventureValues() {
    const GameState& game = *GameState::GetInstance();
    const int percent = game.getGameProgress();
    m_progress->setText(std::to_string(percent) + '%');
    // Integer division: 0 to 9 per cent give 1, and 57 gives 5 + 1 = 6.
    m_gauge->setGaugeValue(percent / percentPerSegment + 1);
    // The array's operator[] checks no bounds, so the medal must lie between 0 and 3.
    m_medal->setText(medalWords[game.getAllWorldsMedal()]);
}

} // namespace quib
