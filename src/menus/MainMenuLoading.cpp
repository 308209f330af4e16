/*
 * Builds the main menu piece by piece while the logo animates. The constructor holds the input
 * lock and schedules step 0; each step runs one entry of a table and schedules the next after that
 * entry's pause. Sprite sheets come first, then the backdrop and header, then the dialog and the
 * panels. After the last entry loadResourcesDone() frees the input and pushes the type screen.
 * Until its step has run, a part is an empty optional or Ref, so no screen may change before the
 * end.
 */
#include "bridge/MyAdsController.h"
#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "engine/SpriteFrame.h"
#include "menus/MainMenu.h"
#include "menus/MenuAdventureSelect.h"
#include "menus/MenuArenaSelect.h"
#include "menus/MenuChoseType.h"
#include "menus/MenuLogo.h"
#include "ui/ContextMenuPaddles.h"
#include "ui/UIDialog.h"

namespace quib {
namespace {

// Seconds.
constexpr float afterWork = 0.06f;
constexpr float afterAnimation = 1.0f; // lets the logo's letters finish
constexpr float afterLastStep = 1.4f;

struct LoadingStep {
    // A plain function pointer keeps the table constexpr. The lambdas convert to it because they
    // capture nothing and get the menu as an argument.
    void (*run)(MainMenu&);
    float pause;
};

void loadSheets(std::initializer_list<std::string_view> fileNames) {
    for (const std::string_view fileName : fileNames)
        loadSpriteSheet(fileName);
}

} // namespace

Ref<Scene> MainMenu::scene() {
    Ref<Scene> scene = make<Scene>();
    scene->add<MainMenu>(0);
    return scene;
}

MainMenu::MainMenu() : m_logo(add<MenuLogo>(logoZ)) {
    // The screens and their controls do not exist yet, so input stays shut until
    // loadResourcesDone().
    m_lock.hold();
    SoundManager::GetInstance()->setSoundsOn(GameState::GetInstance()->isSoundOn());
    // The first use of each controller sets it up with the host.
    MyAdsController::GetInstance()->hideAllAds();
    MyAnalyticsController::GetInstance();
    runAfter(afterWork, [this] { loadResourcesStep(0); });
}

// Defined here because the header only declares UIDialog, ContextMenuPaddles and MenuPanel, whose
// Ref members are destroyed with the menu.
MainMenu::~MainMenu() = default;

/// Each step has a frame of its own, and the heavy ones fall between the logo's animations.
void MainMenu::loadResourcesStep(std::size_t index) {
    using M = MainMenu&;
    static constexpr LoadingStep wave{[](M menu) { menu.m_logo->loadingStep(); }, afterAnimation};
    // The pauses add up to 7 seconds: five of 1.0 for the logo, ten of 0.06 after work and a last
    // one of 1.4. The sheets stand ahead of the steps that build the interface, so a new sheet
    // that a panel draws from belongs before that panel's step.
    static constexpr LoadingStep steps[] = {
        {[](M menu) { menu.m_logo->startLoadingSceneAnimation(); }, afterAnimation},
        {[](M) {
             loadSheets({"menu.plist", "paddlesFeatures.plist"});
         },
         afterWork},
        {[](M) { loadSheets({"arena_paddles_DM1.plist"}); }, afterWork},
        wave,
        {[](M) {
             loadSheets({"arena_top_top.plist", "cannons_bottom.plist"});
         },
         afterWork},
        {[](M) {
             loadSheets({"cannons_top.plist", "countdwn.plist", "arena_DM1.plist"});
         },
         afterWork},
        wave,
        {[](M) { loadSheets({"boxes_DM1.plist"}); }, afterWork},
        {[](M menu) {
             menu.initLocalInfoElements();
             menu.initLocaMenulItems();
         },
         afterWork},
        wave,
        {[](M menu) { menu.createDialog(); }, afterWork},
        {[](M menu) { menu.createPaddleChooser(); }, afterWork},
        {[](M menu) { menu.createTypeChooser(); }, afterWork},
        {[](M menu) { menu.createAdventure(); }, afterWork},
        {[](M menu) { menu.m_logo->loadingFinalStep(); }, afterAnimation},
        {[](M menu) { menu.createFreeGames(); }, afterLastStep},
    };

    // The table has 16 entries, so index 15 is the last to run and the call with 16 finishes the
    // loading.
    if (index == std::size(steps)) {
        loadResourcesDone();
        return;
    }
    steps[index].run(*this);
    runAfter(steps[index].pause, [this, index] { loadResourcesStep(index + 1); });
}

void MainMenu::initLocalInfoElements() {
    m_backdrop.emplace(*this, MenuBackdrop::ZOrders{backgroundZ, coverZ, glowZ, flashZ});
}

void MainMenu::initLocaMenulItems() {
    // These callbacks test the input lock themselves, so the header can be wired up while the lock
    // is still held.
    m_header.emplace(*this, MenuHeader::ZOrders{headerZ, raisedHeaderZ},
                     MenuHeader::Events{
                         .back = [this] { exitCallback(); },
                         .sound = [this] { soundSelectCallback(); },
                         .paddle = [this](int player) { openPaddleSelectCallback(player); },
                         .contact = [this](contactOption option) { contactChosenCallback(option); },
                     });
}

void MainMenu::createDialog() {
    m_dialog = make<UIDialog>(
        *this, [this] { dialogPositiveCallback(); }, [this] { dialogNegativeCallback(); });
}

void MainMenu::createPaddleChooser() {
    m_paddleChooser = make<ContextMenuPaddles>(
        *this, [this](int player, int paddle) { paddleChosenCallback(player, paddle); },
        [this] { paddleChoseCancellCallback(); });
}

void MainMenu::createTypeChooser() {
    m_typeChooser = make<MenuChoseType>(
        *this, [this] { typeSelectAdventureCallback(); },
        [this] { typeSelectFreeGamesCallback(); });
}

void MainMenu::createAdventure() {
    m_adventure = make<MenuAdventureSelect>(
        *this, [this](int level) { adventureStartCallback(level); },
        [this] { adventureLockedCallback(); }, [this] { adventureAnnounceCallback(); });
}

void MainMenu::createFreeGames() {
    m_freeGames = make<MenuArenaSelect>(
        *this, [this] { freeGamesStartCallback(); }, [this] { numOfPlayersChangedCallback(); });
}

void MainMenu::loadResourcesDone() {
    m_lock.release();
    setKeypadEnabled(true);
    // The member becomes null before the node is removed, so it never points at a removed logo.
    std::exchange(m_logo, nullptr)->removeFromParent();
    // The stack becomes loading, chooseType. Leaving loading closes no panel, but the change does
    // use the header and the backdrop, so both must exist by now.
    pushScreen(mainMenuState::chooseType);
    MyAdsController::GetInstance()->showAds();
    MyAdsController::GetInstance()->showAdsOnPosition(e_AdsPositions::ordinary);
    m_header->refresh();
}

} // namespace quib
