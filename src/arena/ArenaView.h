#pragma once

#include "arena/GameEntity.h"
#include "arena/WallSparks.h"

namespace quib {

/// The picture of the arena with its goal lights, and a sensor that counts what is on its square.
class ArenaView final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::arenaView;

    ArenaView(const MatchViews& views, b2World& world);

    /// Puts out the lights, unmarks the sides, and takes the colours of the current game type.
    void restartGame();
    void onPause() { setPaused(true); }
    void onResume() { setPaused(false); }
    /// Marks a side in its colour, until the next restart.
    void startShowTheSideId(int side);
    /// Shows and sounds that `side` has lost a ball at `point`.
    void launchGoalLight(int side, Vec2 point);

    // Those whose bounding boxes overlap the square.
    int getNumOfBallsInArene() const { return countOnSquare(gameEntityTypes::ball); }
    int getNumOfBoxesInArene() const { return countOnSquare(gameEntityTypes::box); }

private:
    static constexpr int piecesPerSide = 2;

    /// One side in one view.
    struct SideLook {
        const MatchView* view;
        WallSparks sparks;
        Sprite* marker = nullptr;
        std::array<Sprite*, piecesPerSide> plainPieces{};
        std::array<Sprite*, piecesPerSide> coloredPieces{};
        Sprite* glow = nullptr;
        Sprite* goalFlash = nullptr;

        void setMarked(bool marked) const;
    };

    void addSides(const MatchView& view);
    void setPaused(bool paused);
    int countOnSquare(gameEntityTypes type) const;

    b2Body* m_body;
    PerSide<std::vector<SideLook>> m_sides; // by side, then by view
    /// By side, and shared by the views: in a split screen a goal takes one slot in each.
    PerSide<int> m_lightSlots{};
    Ref<Action> m_goalPulses;
};

} // namespace quib
