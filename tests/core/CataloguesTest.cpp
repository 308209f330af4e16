/*
 * Feeds the paddle, bonus and box tables ids they do not hold and checks what comes back. Paddles
 * and bonuses answer with an empty record, while tile lookups fall back to coins or to white.
 */
#include "core/BonusSettings.h"
#include "core/BoxSettings.h"
#include "core/PaddlesSettings.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

// An id that no table knows must not build a paddle or bonus that half works.
TEST(Catalogues, AnUnknownIdGivesAnEmptyRecordOrTheCommonestKind) {
    // These are the nearest misses, one below the first id and one past the last.
    for (const int id : {-1, paddleKindCount}) {
        const shipParameters paddle = PaddlesSettings::getShipParameters(id);
        EXPECT_TRUE(paddle.title.empty()) << id;
        EXPECT_EQ(paddle.price, 0) << id;
        EXPECT_EQ(paddle.paddleRadius, 0) << id;
    }
    for (const int kind : {-1, 0, 17}) {
        const bonusParam bonus = BonusSettings::getBonusParameters(static_cast<bonusType>(kind));
        EXPECT_EQ(bonus.type, bonusType::none) << kind;
        EXPECT_TRUE(bonus.iconName.empty()) << kind;
        EXPECT_EQ(bonus.radius + bonus.lifetime + bonus.iconScale, 0) << kind;
    }
    for (const int tile : {0, 1, 65, 70})
        EXPECT_EQ(BonusSettings::getBonusTypeByTileId(tile), bonusType::coins) << tile;
    constexpr Color white{255, 255, 255};
    for (const int tile : {0, 1, 25})
        EXPECT_EQ(BoxSettings::getBoxColorByTileId(tile), white) << tile;
    // One coloured tile shows that white above is a fallback and not the answer to everything.
    EXPECT_NE(BoxSettings::getBoxColorByTileId(24), white);
}

} // namespace
} // namespace quib
