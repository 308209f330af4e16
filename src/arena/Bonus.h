#pragma once

#include "arena/MatchViews.h"
#include "arena/ProximityCircle.h"
#include "core/BonusSettings.h"

#include <optional>

namespace quib {

/// A bonus that hovers over the field until it is taken or its time is up.
class Bonus final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::bonus;

    enum class Category { taker, splitter, field };

    /// Only a bonus that a cannon launched holds a landing place.
    Bonus(const bonusParam& parameters, const MatchViews& views, b2World& world, Vec2 point,
          std::optional<int> landingPlace);
    /// Takes the body, if it is left, and the sprites away.
    ~Bonus();

    const bonusParam& getAppliedOptions() const { return m_parameters; }
    Category getBonusType() const;
    std::optional<int> landingPlace() const { return m_landingPlace; }
    /// For as long as it has its body.
    Vec2 position() const { return fromBox2d(m_body->GetPosition()); }

    /// Counts the lifetime down.
    void bonusUpdate(float dt);
    // Only the first taker counts.
    void bonusIsTakenByPlayerID(int side);
    void bonusIsTakenByBall();
    bool isBonusOutOfGame() const { return m_state != State::onField; }
    /// `noSide` unless a side has taken it.
    int bonusTakenBy() const { return m_bonusTakenBy; }

    /// Plays the end that fits the way it left the game.
    void startEndAnimation();
    /// Not from inside the physics step.
    void destroyBody();
    /// Neither body nor animation is left.
    bool isGone() const { return !m_body && m_looks.empty(); }
    void onPause() { setPaused(true); }
    void onResume() { setPaused(false); }

private:
    enum class State { onField, takenBySide, takenByBall, expired };

    /// The bonus in one view. Icon and badge are children of the back.
    struct Look {
        Ref<Sprite> base;
        Ref<Sprite> back;
        Sprite* icon = nullptr;
        const MatchView* view = nullptr;
    };

    Look makeLook(const MatchView& view, Vec2 point) const;
    void setPaused(bool paused);
    void startMasterMove(const Look& look);
    void startBonusTakenWithoutMaster(const Look& look);
    void bonusTimeElapsed(const Look& look);
    Ref<Action> actionCleanUp();
    void removeBonusFromArena();

    bonusParam m_parameters;
    std::optional<int> m_landingPlace;
    b2Body* m_body;
    BonusSensor m_sensor;
    std::vector<Look> m_looks;
    float m_lifetimeLeft;
    State m_state = State::onField;
    int m_bonusTakenBy = noSide;
};

} // namespace quib
