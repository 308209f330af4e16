// The stored half of GameState: settings, coins, paddles and the adventure's progress.

#include "core/GameState.h"
#include "core/PaddlesSettings.h"
#include "engine/Storage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

namespace quib {
namespace {

// These names are in the players' files, and must never change.
constexpr std::string_view SETTINGS_ARE_STORED = "key1";
constexpr std::string_view CURRENT_COIN_BALLANCE = "key2";
constexpr std::string_view PLAYER_ONE_PADDLE_ID = "key3";
constexpr std::string_view PLAYER_TWO_PADDLE_ID = "key4";
constexpr std::string_view IS_WORLD_NUM_OPEN = "key5";
constexpr std::string_view IS_WORLD_NUM_LEVEL_NUM_SKIPPED = "key6";
constexpr std::string_view LAST_OPENED_LEVEL_IN_WORLD_NUM = "key7";
constexpr std::string_view IS_LEVEL_OPEN_IN_WORLD_NUM = "key8";
constexpr std::string_view BEST_LIFES_LEFT_FOR_WORLD_NUM_LEVEL_NUM = "key9";
constexpr std::string_view SCORE_FOR_WORLD_NUM = "key10";
constexpr std::string_view SCORE_FOR_WORLD_NUM_LEVEL_NUM = "key11";
constexpr std::string_view HIGH_SCORE_FOR_WORLD_NUM_LEVEL_NUM = "key12";
constexpr std::string_view IS_PADDLE_NUM_OPEN = "key13";
constexpr std::string_view IS_SOUNDS_ON = "key15";
constexpr std::string_view IS_MUSIC_ON = "key16";
constexpr std::string_view IS_RATE_PAGE_VISITED = "key17";
constexpr std::string_view IS_FACEBOOK_PAGE_VISITED = "key18";
constexpr std::string_view IS_TUTORIAL_PAGE_SHOWN = "key21";
constexpr std::string_view IS_TUTORIAL_FEATURE_PAGE_SHOWN = "key22";

// Far more than there are paddles, so that a reset also locks those of any other edition.
constexpr int paddleKeyCount = 300;

// The least lives left for the medals 1, 2 and 3.
constexpr std::array medalLives{4, 7, 9};

std::string key(std::string_view prefix, int number) {
    return std::string(prefix) + '_' + std::to_string(number);
}

std::string key(std::string_view prefix, int world, int level) {
    return key(key(prefix, world), level);
}

std::string_view paddleKey(int player) {
    return player == playerOne ? PLAYER_ONE_PADDLE_ID : PLAYER_TWO_PADDLE_ID;
}

int readLevel(const Storage& storage, std::string_view prefix, int world, int level) {
    return GameState::isLevelAvailable(world, level) ? storage.getInteger(key(prefix, world, level))
                                                     : 0;
}

/// Writes a number or a flag, and takes it to the disk.
void save(Storage& storage, std::string_view name, int value) {
    storage.setInteger(name, value);
    storage.flush();
}

/// Returns whether the stored value was lower.
bool raise(Storage& storage, std::string_view name, int value) {
    if (storage.getInteger(name) >= value)
        return false;
    storage.setInteger(name, value);
    return true;
}

/// The sum stops at the limits of an int.
void add(Storage& storage, std::string_view name, std::int64_t amount) {
    const auto sum = std::clamp<std::int64_t>(storage.getInteger(name) + amount, INT_MIN, INT_MAX);
    storage.setInteger(name, static_cast<int>(sum));
}

void resetWorld(Storage& storage, int world) {
    storage.setBool(key(IS_WORLD_NUM_OPEN, world), true);
    storage.setInteger(key(SCORE_FOR_WORLD_NUM, world), 0);
    storage.setInteger(key(LAST_OPENED_LEVEL_IN_WORLD_NUM, world), 1);
    for (int level = 1; level <= levelCount; ++level) {
        storage.setInteger(key(SCORE_FOR_WORLD_NUM_LEVEL_NUM, world, level), 0);
        storage.setInteger(key(BEST_LIFES_LEFT_FOR_WORLD_NUM_LEVEL_NUM, world, level), 0);
        storage.setInteger(key(HIGH_SCORE_FOR_WORLD_NUM_LEVEL_NUM, world, level), 0);
        storage.setBool(key(IS_LEVEL_OPEN_IN_WORLD_NUM, world, level), level == 1);
        storage.setBool(key(IS_WORLD_NUM_LEVEL_NUM_SKIPPED, world, level), false);
    }
}

} // namespace

void GameState::resetStorageUnlessStamped() {
    const std::optional<int> stamp = m_storage.find(SETTINGS_ARE_STORED);
    if (stamp == m_edition.settingsStamp)
        return;
    if (stamp) {
        m_storage.keepDamagedCopy("it does not bear this edition's stamp");
        initStorageWithDeafults();
    } else if (m_storage.empty()) {
        initStorageWithDeafults(); // a first start
    } else {
        // A lost or garbled stamp among good lines is damage, not another edition: the progress
        // stays. A garbled one has already been reported with the other damaged lines.
        m_storage.keepDamagedCopy("its stamp line is missing and is written anew");
    }
    save(m_storage, SETTINGS_ARE_STORED, m_edition.settingsStamp);
}

void GameState::initStorageWithDeafults() {
    resetWorld(m_storage, adventureWorld);
    for (int id = 0; id < paddleKeyCount; ++id)
        m_storage.setBool(key(IS_PADDLE_NUM_OPEN, id), id == basicPaddle);
    m_storage.setInteger(PLAYER_ONE_PADDLE_ID, basicPaddle);
    m_storage.setInteger(PLAYER_TWO_PADDLE_ID, basicPaddle);
    m_storage.setInteger(CURRENT_COIN_BALLANCE, m_edition.startingCoins);
    m_storage.setBool(IS_SOUNDS_ON, true);
    m_storage.setBool(IS_MUSIC_ON, true);
    // A page that the edition does not offer counts as visited, so nobody is asked to go there.
    m_storage.setBool(IS_RATE_PAGE_VISITED, !m_edition.rate.shown);
    m_storage.setBool(IS_FACEBOOK_PAGE_VISITED, !m_edition.social.shown);
    m_storage.setBool(IS_TUTORIAL_PAGE_SHOWN, false);
    m_storage.setBool(IS_TUTORIAL_FEATURE_PAGE_SHOWN, false);
}

bool GameState::isLevelAvailable(int world, int level) {
    return world == adventureWorld && level >= 1 && level <= levelCount;
}

bool GameState::isLevelOpen(int world, int level) const {
    // No win opens the first level, so a store that lost that line would bar the whole adventure.
    const bool isFirst = world == adventureWorld && level == 1;
    return isFirst || readLevel(m_storage, IS_LEVEL_OPEN_IN_WORLD_NUM, world, level) != 0;
}

bool GameState::isLevelSkipped(int world, int level) const {
    return readLevel(m_storage, IS_WORLD_NUM_LEVEL_NUM_SKIPPED, world, level) != 0;
}

int GameState::getLevelLifesLeft(int world, int level) const {
    return readLevel(m_storage, BEST_LIFES_LEFT_FOR_WORLD_NUM_LEVEL_NUM, world, level);
}

int GameState::getLevelScore(int world, int level) const {
    return readLevel(m_storage, SCORE_FOR_WORLD_NUM_LEVEL_NUM, world, level);
}

int GameState::getLastLevelOpened(int world) const {
    if (world != adventureWorld)
        return 0;
    const int stored = m_storage.getInteger(key(LAST_OPENED_LEVEL_IN_WORLD_NUM, world));
    return std::clamp(stored, 1, levelCount);
}

void GameState::setLevelOpen(int world, int level) {
    if (!isLevelAvailable(world, level))
        return;
    raise(m_storage, key(LAST_OPENED_LEVEL_IN_WORLD_NUM, world), level);
    save(m_storage, key(IS_LEVEL_OPEN_IN_WORLD_NUM, world, level), true);
}

void GameState::setLevelSkip(int world, int level) {
    if (isLevelAvailable(world, level))
        save(m_storage, key(IS_WORLD_NUM_LEVEL_NUM_SKIPPED, world, level), true);
}

void GameState::setLevelLifesLefy(int world, int level, int lives) {
    if (!isLevelAvailable(world, level) || lives <= 0)
        return;
    raise(m_storage, key(BEST_LIFES_LEFT_FOR_WORLD_NUM_LEVEL_NUM, world, level), lives);
    m_storage.flush();
}

bool GameState::setLevleScoreIsHightScore(int world, int level, int score) {
    if (!isLevelAvailable(world, level) || score <= 0)
        return false;
    const bool isHighScore =
        raise(m_storage, key(HIGH_SCORE_FOR_WORLD_NUM_LEVEL_NUM, world, level), score);
    add(m_storage, key(SCORE_FOR_WORLD_NUM_LEVEL_NUM, world, level), score);
    add(m_storage, key(SCORE_FOR_WORLD_NUM, world), score);
    save(m_storage, key(IS_WORLD_NUM_LEVEL_NUM_SKIPPED, world, level), false);
    return isHighScore;
}

void GameState::openWorld(int world) {
    if (world == adventureWorld)
        save(m_storage, key(IS_WORLD_NUM_OPEN, world), true);
}

int GameState::getMedalTypeForLifesLeft(int lives) {
    return static_cast<int>(std::ranges::upper_bound(medalLives, lives) - medalLives.begin());
}

std::vector<int> GameState::livesOfLevelsWon() const {
    std::vector<int> won;
    for (int level = 1; isLevelOpen(adventureWorld, level); ++level) {
        if (const int lives = getLevelLifesLeft(adventureWorld, level); lives > 0)
            won.push_back(lives);
    }
    return won;
}

int GameState::getAllWorldsMedal() const {
    const std::vector<int> won = livesOfLevelsWon();
    if (won.empty())
        return 0;
    const auto sum = std::accumulate(won.begin(), won.end(), std::int64_t{0});
    const auto meanRoundedUp = (sum + std::ssize(won) - 1) / std::ssize(won);
    return getMedalTypeForLifesLeft(static_cast<int>(meanRoundedUp));
}

int GameState::getGameProgress() const {
    constexpr int perCent = 100;
    return static_cast<int>(livesOfLevelsWon().size()) * perCent / levelCount;
}

int GameState::getBalance() const {
    return m_storage.getInteger(CURRENT_COIN_BALLANCE);
}

void GameState::addToBalance(int coins) {
    add(m_storage, CURRENT_COIN_BALLANCE, coins);
    m_storage.flush();
}

bool GameState::spendBalance(int price) {
    if (getBalance() < price)
        return false;
    // Negated as a wider number: the negative of the least int is no int.
    add(m_storage, CURRENT_COIN_BALLANCE, -std::int64_t{price});
    m_storage.flush();
    return true;
}

int GameState::getPlayerShip(int player) const {
    // A paddle that is not in the catalogue would have no size, which the physics cannot take.
    const int id = m_storage.getInteger(paddleKey(player));
    return id >= 0 && id < paddleKindCount ? id : basicPaddle;
}

void GameState::setPlayerShip(int player, int paddleId) {
    save(m_storage, paddleKey(player), paddleId);
}

bool GameState::isShipUnlocked(int paddleId) const {
    // Nobody buys the basic paddle, so a store that lost its line would offer it for 0 coins.
    return paddleId == basicPaddle || m_storage.getBool(key(IS_PADDLE_NUM_OPEN, paddleId));
}

void GameState::unlockShip(int paddleId) {
    m_storage.setBool(key(IS_PADDLE_NUM_OPEN, paddleId), true);
}

bool GameState::isSoundOn() const {
    return m_storage.getBool(IS_SOUNDS_ON);
}

void GameState::setSoundOn(bool on) {
    save(m_storage, IS_SOUNDS_ON, on);
}

bool GameState::isMusicOn() const {
    return m_storage.getBool(IS_MUSIC_ON);
}

void GameState::setMusicOn(bool on) {
    save(m_storage, IS_MUSIC_ON, on);
}

bool GameState::isRatePageVisited() const {
    return m_storage.getBool(IS_RATE_PAGE_VISITED);
}

void GameState::setRatePageVisited() {
    save(m_storage, IS_RATE_PAGE_VISITED, true);
}

bool GameState::isTutorialPageShown() const {
    return m_storage.getBool(IS_TUTORIAL_PAGE_SHOWN);
}

void GameState::setTutorialPageShown() {
    save(m_storage, IS_TUTORIAL_PAGE_SHOWN, true);
}

} // namespace quib
