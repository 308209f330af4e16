#pragma once

namespace quib {

struct deployOptions;

enum class gameScreensEnum { mainScreen, freeGames, adventureGames };

enum class uiInteractionsEnum {
    about,
    rate,
    mail,
    moreGames,
    social,
    secondSocial,
    musicOff,
    musicOn,
    soundOff,
    soundOn,
    paddleOne,
    paddleTwo,
    chosePlayers, ///< The adventure was chosen on the first screen.
};

enum class gameResultEnum { adventureLost, adventureWin };

/// Reports events to the host as short texts, in the editions that have analytics.
class MyAnalyticsController {
public:
    static MyAnalyticsController* GetInstance();

    /// Sets up the tracking of the edition, which is this build's unless one is given.
    MyAnalyticsController();
    explicit MyAnalyticsController(const deployOptions& edition);

    void setCurrentScreen(gameScreensEnum screen) const;
    void setUiInteraction(uiInteractionsEnum interaction) const;
    /// Reports the current game type, and whether the screen is split.
    void setFreeGamesStarted() const;
    void setGameEndResult(gameResultEnum result, int level, int lives) const;
    void setLevelCoinsEarn(int level, int coins) const;
    void setCurrentBalanceReport(int balance) const;
    void setPaddleChosen(int paddle) const;
    void setLevelSkipped(int level) const;

private:
    bool m_enabled;
};

} // namespace quib
