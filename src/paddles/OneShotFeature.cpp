#include "paddles/OneShotFeature.h"

#include "arena/Ball.h"
#include "paddles/MyBallsQueryCallback.h"

namespace quib {

namespace {

constexpr int ringZOrder = 1;

} // namespace

OneShotFeature::OneShotFeature(const FeatureContext& context, const shipParameters& parameters,
                               float energy)
    : PaddleFeature(context, parameters, energy, Use::oneShot) {
    for (const MatchView& view : views()) {
        m_rings.push_back({&view});
        // The last ring comes first, so that the one that sets off first is drawn in front.
        auto& sprites = m_rings.back().sprites;
        for (std::size_t ring = sprites.size(); ring-- > 0;)
            sprites[ring] = addFloorSprite(view, ringZOrder, "imp");
    }
}

void OneShotFeature::impulseFire(Vec2 halfExtents) const {
    const FeatureReach reach{position(), halfExtents, parameters().featureRadius};
    forEachWithin<Ball>(*body().GetWorld(), reach, [this](Ball& ball) {
        if (!ball.inLaunchArc() && applyBlastImpulse(ball))
            ball.touchedBy(side());
    });
}

} // namespace quib
