/*
 * Brings an arena into steady play for callers that step the world themselves: the scene's own
 * stepping is stopped, so each frame takes prepareStep and then Step.
 */
#include "support/BusyArena.h"

namespace quib {

namespace {

std::vector<boxSpawnTicket> largeCubeMap() {
    std::vector<boxSpawnTicket> largest;
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<boxSpawnTicket> map = prepareBoxMap({getRandomFullBoxMap(), 0});
        if (map.size() > largest.size())
            largest = std::move(map);
    }
    return largest;
}

} // namespace

BusyArena::BusyArena(int ballCount, bool withCubes) : m_ballCount(ballCount) {
    if (withCubes)
        world().spawnBoxes(largeCubeMap());
    start();
    stopStepping();
    constexpr int warmUpFrames = 600;
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        prepareStep();
        world().Step(frameInterval);
    }
}

void BusyArena::prepareStep() {
    // Launches at most one ball per call, from the corners in turn, so four missing balls take
    // four frames.
    if (std::ssize(world().balls()) < m_ballCount)
        world().spawnBall(BallSpawn(settings()).getCornerSpawnOpt(m_launches++ % sideCount, {}),
                          {});
    frames(1);
}

} // namespace quib
